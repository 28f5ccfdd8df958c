#pragma once

#include "CJR4Editor.h"
#include "IDefinitionViewHost.h"

// The working view around a bins or categories view: its model and the
// flags and the return to the main view that the view asks for.
class RecordingViewHost : public IDefinitionViewHost
{
public:
    CJR4Editor& JR4Editor() override { return model; }
    void SetSourceDestChanged(bool changed) override { sourceDestChanged = changed; }
    void ReturnToMainView() override { ++returns; }

    CJR4Editor model;
    bool sourceDestChanged = false;
    int returns = 0;
};
