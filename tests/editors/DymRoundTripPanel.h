#pragma once

#include "CDymEditor.h"
#include "FakeEditorStore.h"
#include "RoundTripChoices.h"
#include "RoundTripInstallation.h"
#include "RoundTripPanel.h"
#include "RoundTripView.h"

#include <sstream>

// A DYM-family panel in the round trip: its four lists filled as a user
// fills them, by names dragged from the trees onto a row of a list and by
// names picked in the trees after it; now and then a name is of a device
// in no group of the group table.
class DymRoundTripPanel : public RoundTripPanel
{
public:
    explicit DymRoundTripPanel(FakeEditorStore& store) : store_(store) {}

    void Open(const std::string& device) override
    {
        editor_.AttachWorkingView(&view_);
        editor_.OpenDeviceWithModel(device, CVarcEditor::kReadStoredEntry, false,
                                    &RoundTripInstallation::Instance().model);
    }

    void Fill(RoundTripChoices& choices) override
    {
        for (int step = 1 + choices.Below(kMostSteps); step > 0; --step)
        {
            const bool sources = choices.Coin();
            if (choices.Below(3) == 0)
            {
                const auto list = static_cast<CDymEditor::ListId>(choices.Below(CDymEditor::kListCount));
                const int row = choices.Below(editor_.List(list).EntryCount() + 1);
                editor_.DropOnList(list, row, sources ? 1 : 2, choices.KeypadNames(sources, kMostDragged));
            }
            else if (sources)
                editor_.AssignSource(choices.KeypadName(true));
            else
                editor_.AssignDestination(choices.KeypadName(false));
        }
    }

    std::string Store() override
    {
        editor_.StoreDevice(editor_.EditedDeviceName());
        return store_.Text(editor_.EditedDeviceName());
    }

    // A blank cell and an empty one look alike in the grids and are written
    // alike; the keypad layout is part of what the panel shows only on the
    // models with the layout pictures (the others write "CALC" whatever is
    // set).
    std::string State() const override
    {
        std::ostringstream state;
        for (int list = 0; list < CDymEditor::kListCount; ++list)
        {
            const CDymList& rows = editor_.List(static_cast<CDymEditor::ListId>(list));
            for (int row = 1; row <= rows.EntryCount(); ++row)
                state << "list " << list << " row " << row << " '" << rows.RowLabel(row) << "': '"
                      << Shown(rows.Text(row, 1)) << "' '" << Shown(rows.Text(row, 2)) << "'\n";
        }
        state << "pass code '" << editor_.passcode << "' " << editor_.passcodeEnabled << '\n';
        if (editor_.ModelParams()->keypadPictures)
            state << "keypad " << editor_.keypadOrientation << '\n';
        return state.str();
    }

private:
    static constexpr int kMostSteps = 60;

    static std::string Shown(const std::string& cell) { return cell == " " ? std::string() : cell; }
    static constexpr int kMostDragged = 8;

    FakeEditorStore& store_;
    RoundTripView view_;
    CDymEditor editor_;
};
