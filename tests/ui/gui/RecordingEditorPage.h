#pragma once

#include "CVarcEditor.h"
#include "CWorkingViewPage.h"
#include "CWorkingViewTable.h"

#include <memory>
#include <string>
#include <vector>

// A device editor that records what the working view hands it.
class RecordingEditor : public CVarcEditor
{
public:
    bool Save() override
    {
        calls.push_back("Save");
        return saveSucceeds;
    }
    void EndEdit() override { calls.push_back("EndEdit"); }
    void OnPanelMouseMove(unsigned, int, int) override { calls.push_back("MouseMove"); }
    void OnPanelLButtonDblClk(unsigned, int, int) override { calls.push_back("DoubleClick"); }
    void OnPanelRButtonDown(unsigned, int, int) override { calls.push_back("RightClick"); }
    void ToggleInheritDefaultDestination() override { calls.push_back("ToggleInherit"); }

    bool saveSucceeds = true;
    std::vector<std::string> calls;
};

// A page around a recording editor, or a dialog page whose leave check
// answers as told.
class RecordingPage : public CWorkingViewPage
{
public:
    explicit RecordingPage(bool hasEditor) : hasEditor_(hasEditor) {}
    CVarcEditor* Editor() override { return hasEditor_ ? &editor : nullptr; }
    void Open(const OpenRequest& request) override { opened.push_back(request.caption); }
    int Leave() override { return leaveResult; }
    void OnButtonUp(unsigned, QPoint) override { editor.calls.push_back("ButtonUp"); }
    void ClearDefaultDestination() override { editor.calls.push_back("ClearDefault"); }

    RecordingEditor editor;
    int leaveResult = 1;
    std::vector<std::string> opened;

private:
    bool hasEditor_;
};

// Registers a recording page under each key and keeps pointers to them.
class RecordingPages
{
public:
    RecordingPage& Add(const std::string& key, bool hasEditor = true)
    {
        auto page = std::make_unique<RecordingPage>(hasEditor);
        RecordingPage& kept = *page;
        pending_.push_back(std::move(page));
        table.Register(key, [this, index = pending_.size() - 1](CWorkingView&) { return std::move(pending_[index]); });
        return kept;
    }

    CWorkingViewTable table;

private:
    std::vector<std::unique_ptr<CWorkingViewPage>> pending_;
};
