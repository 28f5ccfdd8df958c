#pragma once

#include "CKorEditor.h"
#include "FakeEditorStore.h"
#include "KorGoldenText.h"
#include "KorModelFixture.h"
#include "ScriptedMessageBoxResponder.h"
#include "SilentView.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

// A panel editor of type Editor opened on an empty stored text over the
// small installation, with the helpers that compare its written and stored
// texts with a golden text.
template <class Editor>
class KorEditorFixture : public ::testing::Test
{
protected:
    static constexpr const char* kDate = "12/13/2026";

    // Texts are written on 13 December 2026.
    KorEditorFixture()
    {
        CKorEditor::SetDateClock([] { return std::time_t(1797163200); });
    }
    ~KorEditorFixture() override { CKorEditor::SetDateClock(nullptr); }

    // Catalogues the device with its stored text and opens it.
    void Open(const std::string& name, const std::string& model, const std::string& text = "")
    {
        if (store.records.count(name) == 0)
            store.Catalogue(name, FakeEditorStore::Record{model, 4, 1});
        store.records[name].model = model;
        store.Put(name, text, CVarcEditor::ModelToPluginName(model));
        editor.OpenDeviceWithModel(name, CVarcEditor::kReadStoredEntry, false, &installation.model);
    }

    // The written file and the stored entry hold the text with CR LF line
    // ends.
    void ExpectText(const std::string& golden)
    {
        const std::string path = dir.File("written.txt");
        ASSERT_EQ(editor.WriteConfigFile(path, editor.EditedDeviceName()), 1);
        std::string crlf;
        for (const char c : golden)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        EXPECT_EQ(ReadFile(path), crlf);
        ASSERT_NE(editor.StoreDevice(editor.EditedDeviceName()), 0);
        EXPECT_EQ(store.Text(editor.EditedDeviceName()), crlf);
    }

    // Stored, opened again in a new editor and written: the same text.
    void ExpectRoundTrip()
    {
        const std::string name = editor.EditedDeviceName();
        ASSERT_NE(editor.StoreDevice(name), 0);
        const std::string stored = store.Text(name);
        Editor reopened;
        reopened.OpenDeviceWithModel(name, CVarcEditor::kReadStoredEntry, false, &installation.model);
        ASSERT_NE(reopened.StoreDevice(name), 0);
        EXPECT_EQ(store.Text(name), stored);
    }

    // The text stored and read back with a working view attached is the
    // text written without one.
    void ExpectSameTextWithView()
    {
        const std::string name = editor.EditedDeviceName();
        ASSERT_NE(editor.StoreDevice(name), 0);
        const std::string withoutView = store.Text(name);
        SilentView view;
        Editor shown;
        shown.AttachWorkingView(&view);
        shown.OpenDeviceWithModel(name, CVarcEditor::kReadStoredEntry, false, &installation.model);
        ASSERT_NE(shown.StoreDevice(name), 0);
        EXPECT_EQ(store.Text(name), withoutView);
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    TestTempDir dir;
    FakeEditorStore store;
    ScriptedMessageBoxResponder messages;
    KorModelFixture installation;
    Editor editor;
};
