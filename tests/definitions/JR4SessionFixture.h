#pragma once

#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "CVarcAppData.h"
#include "CVarcEditor.h"
#include "FakeEditorStore.h"

#include <gtest/gtest.h>

#include <string>

// A controller "JR4" in a fake store, with routers MAIN (index 1, level 0)
// and AUX (index 3, level 2) and levels 1 VIDEO (MAIN), 2 AUDIO (AUX,
// following 1) and 3 DATA (router index 7, which no router has), stored under
// its name and under its edit-session key.
class JR4SessionFixture : public testing::Test
{
protected:
    JR4SessionFixture()
    {
        TheAppData().srcDestChangedSinceExport = 0;
        model.SetMxMaxInputs(64);
        model.SetMxMaxOutputs(32);
        model.AddRouter({1, "MAIN", "HD Video", "Quorvale 400", 0, 0, 1, -1});
        model.AddRouter({3, "AUX", "Analog Audio", "Quorvale 300", 2, 1, 0, -1});
        model.AddLevel({1, "VIDEO", "HD Video", 5, "1", "", -1});
        model.AddLevel({2, "AUDIO", "AES Audio", 6, "3", "1", 12});
        model.AddLevel({3, "DATA", "Data (Auto-disconnect)", 7, "7", "1,2", -1});
        Store();
    }

    void Store()
    {
        store.Put("JR4", "", "jr4");
        store.Put(SessionKey(), "", "jr4");
        model.SaveToStore("JR4");
        model.SaveToStore(SessionKey());
    }

    static std::string SessionKey()
    {
        std::string key = "JR4";
        CVarcEditor::MakeStoreKey(key);
        return key;
    }

    // The model as stored under the name now.
    CJR4Editor& Stored(const std::string& name)
    {
        stored.LoadByName(name);
        return stored;
    }

    FakeEditorStore store;
    CQvlDataStore dataStore;
    CJR4Editor model;
    CJR4Editor stored;
};
