#pragma once

#include "CKorEditor.h"
#include "CVarcAppData.h"
#include "FakeEditorStore.h"
#include "RoundTripChoices.h"
#include "RoundTripInstallation.h"
#include "RoundTripPanel.h"
#include "RoundTripView.h"

#include <functional>
#include <sstream>

// A KOR-family key panel in the round trip: the face is laid out in a view
// as the editor lays it out when drawn, and filled as a user fills it:
// names dragged from the trees onto keys, the default-destination box and
// the exclude grids, names picked in the trees, keys cleared by a right
// click. Names dropped on keys or picked now and then are of devices in no
// group of the group table.
template <class Editor>
class KorRoundTripPanel : public RoundTripPanel
{
public:
    // Lays the face out in the client rectangle; the bottom of the face
    // when the face shows the exclude grids below it, else -1.
    using LayOut = std::function<int(Editor&, const ButtonRect&)>;

    KorRoundTripPanel(FakeEditorStore& store, LayOut layOut) : store_(store), layOut_(std::move(layOut)) {}

    void Open(const std::string& device) override
    {
        editor_.AttachWorkingView(&view_);
        editor_.OpenDeviceWithModel(device, CVarcEditor::kReadStoredEntry, false,
                                    &RoundTripInstallation::Instance().model);
        const int faceBottom = layOut_(editor_, kClient);
        if (faceBottom >= 0)
            editor_.CreateExcludeListsBelow(kClient, faceBottom);
    }

    // The view draws the face again after each step.
    void Fill(RoundTripChoices& choices) override
    {
        for (int step = 1 + choices.Below(kMostSteps); step > 0; --step)
        {
            TakeStep(choices);
            layOut_(editor_, kClient);
        }
    }

    std::string Store() override
    {
        editor_.StoreDevice(editor_.EditedDeviceName());
        return store_.Text(editor_.EditedDeviceName());
    }

    std::string State() const override
    {
        std::ostringstream state;
        DescribeKeys(state, "key", editor_.keyList, true);
        // The second key list is never drawn: the kinds of its records show
        // nowhere.
        DescribeKeys(state, "second key", editor_.secondKeyList, false);
        DescribeExcludes(state, "source exclude", editor_.sourceExcludes);
        DescribeExcludes(state, "destination exclude", editor_.destExcludes);
        if constexpr (requires { editor_.DefaultDestination(); })
            state << "default destination '" << editor_.DefaultDestination() << "'\n";
        state << "level map";
        for (const int level : editor_.levelMap)
            state << ' ' << level;
        state << "\ntemplate '" << editor_.templatePanelName << "' custom status " << editor_.customStatusSource << ' '
              << editor_.customStatusDestination << "\npass code '" << editor_.passcode << "' "
              << editor_.passcodeEnabled << " keypad " << editor_.keypadOrientation << ' ' << editor_.digitStyle
              << '\n';
        return state.str();
    }

private:
    static constexpr ButtonRect kClient{0, 0, 1000, 4000};
    static constexpr int kMostSteps = 60;
    static constexpr int kMostDragged = 6;

    void TakeStep(RoundTripChoices& choices)
    {
        const bool sources = choices.Coin();
        switch (choices.Below(6))
        {
        case 0:
        case 1:
            DropOnKey(choices, sources);
            break;
        case 2:
            RightClickKey(choices);
            break;
        case 3:
            Pick(choices, sources);
            break;
        case 4:
            DropOnDestinationBox(choices);
            break;
        default:
            DropOnExcludeGrid(choices, sources);
            break;
        }
    }

    // A point in the upper or the lower half of a key.
    std::pair<int, int> KeyPoint(RoundTripChoices& choices) const
    {
        const ButtonRect rect = editor_.keyList.GetButtonRect(choices.Below(editor_.keyList.GetButtonCount()));
        return {rect.left + 2, choices.Coin() ? rect.top + 2 : rect.bottom - 2};
    }

    void Drop(int x, int y, bool sources, const std::vector<std::string>& names)
    {
        CVarcAppData& drag = TheAppData();
        drag.dragKind = sources ? CVarcAppData::kDragSources : CVarcAppData::kDragDestinations;
        drag.draggedTexts = names;
        drag.dropPending = 1;
        editor_.OnPanelLButtonUp(0, x, y);
        drag.dropPending = 0;
        drag.draggedTexts.clear();
    }

    void DropOnKey(RoundTripChoices& choices, bool sources)
    {
        const auto [x, y] = KeyPoint(choices);
        Drop(x, y, sources, choices.KeypadNames(sources, kMostDragged));
    }

    void RightClickKey(RoundTripChoices& choices)
    {
        const auto [x, y] = KeyPoint(choices);
        editor_.OnPanelRButtonDown(0, x, y);
    }

    void Pick(RoundTripChoices& choices, bool sources)
    {
        if (sources)
            editor_.AssignSource(choices.KeypadName(true));
        else
            editor_.AssignDestination(choices.KeypadName(false));
    }

    void DropOnDestinationBox(RoundTripChoices& choices)
    {
        // The box sits in the standard buttons' left column, its third box.
        for (int y = kClient.top; y < kClient.top + 200; ++y)
            if (editor_.standardButtons.HitDestinationBox(kClient.left + 10, y))
            {
                Drop(kClient.left + 10, y, false, choices.Names(false, 2));
                return;
            }
    }

    void DropOnExcludeGrid(RoundTripChoices& choices, bool sources)
    {
        if (!view_.HasGrids())
            return;
        const int list = sources ? 0 : 1;
        const int row = choices.Below(view_.RowsShown(list));
        Drop(view_.GridX(list), view_.RowY(list, row), sources, choices.Names(sources, kMostDragged));
    }

    // The fix flag a text's key lines carry is kept on the key but neither
    // shown nor written back (every line is written fixed): it is left out.
    static void DescribeKeys(std::ostringstream& state, const char* what, const CButtonList& keys, bool kindsShown)
    {
        for (int index = 0; index < keys.GetSlotCount(); ++index)
        {
            CButtonDef key;
            keys.CopyButtonTo(index, key);
            state << what << ' ' << index << ": '" << key.label1 << "' '" << key.label2 << "' '" << key.thirdText
                  << "' '" << Shown(key.extraText1) << "' '" << Shown(key.extraText2) << "' " << key.assignment1 << ' '
                  << key.assignment2 << ' ' << key.altAssignment << " kind " << (kindsShown ? KindShown(key) : 0)
                  << " number " << key.keyNumber << " keypad " << key.keypadIndex << " function " << key.functionNumber
                  << ' ' << key.functionGroup << " colours " << key.fillColor << ' ' << key.altColor << ' '
                  << key.textColor << '\n';
        }
    }

    // A key's device name cleared to a blank shows as none.
    static std::string Shown(const std::string& name)
    {
        return name.find_first_not_of(' ') == std::string::npos ? std::string() : name;
    }

    // The kind of the device a key names; a key that names none shows no
    // kind.
    static int KindShown(const CButtonDef& key)
    {
        return Shown(key.extraText1).empty() && Shown(key.extraText2).empty() ? 0 : key.assignmentKind;
    }

    // Rows left empty between names carry nothing: the text keeps the
    // names in their order.
    static void DescribeExcludes(std::ostringstream& state, const char* what, const std::vector<std::string>& rows)
    {
        for (const std::string& row : rows)
            if (row.find_first_not_of(' ') != std::string::npos)
                state << what << " '" << row << "'\n";
    }

    FakeEditorStore& store_;
    LayOut layOut_;
    RoundTripView view_;
    Editor editor_;
};
