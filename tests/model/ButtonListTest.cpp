/*
 * Exercises CButtonList through its index-based calls and checks return values, stored fields and
 * the slot bookkeeping behind them. Tests start from an empty list or from one whose first slots
 * hold known buttons, then free, edit, copy or highlight slots by index. Several read a record
 * directly where the guarded getters would answer with a failure value instead of what is stored.
 * The last test runs random changes and compares the list's searches with plain loops over the
 * slots.
 */
#include "CButtonList.h"
#include "IInvalidateTarget.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace
{

// Stands in for the window and keeps its redraw requests. Both vectors grow together, so entry n
// of each belongs to the same call.
class RecordingWindow : public IInvalidateTarget
{
public:
    void InvalidateRect(const ButtonRect& rect, bool erase) override
    {
        rects.push_back(rect);
        erases.push_back(erase);
    }
    std::vector<ButtonRect> rects;
    std::vector<bool> erases;
};

// Fills slots 0 to count - 1. The left edge equals the slot index, so a rectangle tells which
// button was read: button 1 has {1, 0, 11, 10}. The three colours differ so that a swapped
// argument shows up.
CButtonList ListWithButtons(int count)
{
    CButtonList list;
    for (int i = 0; i < count; ++i)
        list.AddButton({i, 0, i + 10, 10}, "L1", "L2", 0x0000FF, 0x00FF00, 0xFF0000);
    return list;
}

} // namespace

TEST(ButtonList, StartsWithEightySlotsAndGrowsByFifty)
{
    CButtonList list = ListWithButtons(80);
    EXPECT_EQ(list.GetSlotCount(), 80);
    // All 80 slots are taken, so this add has to grow the list by 50 to 130 and take the first new
    // slot, 80.
    EXPECT_EQ(list.AddButton({}, "", "", 0, 0, 0), 80);
    EXPECT_EQ(list.GetSlotCount(), 130);
    EXPECT_EQ(list.GetButtonCount(), 81);
    // Slots 81 to 129 are free as well, so getting 3 shows that the lowest free slot wins.
    list.SetButtonUsed(3, 0);
    EXPECT_EQ(list.GetFreeSlot(), 3);
}

TEST(ButtonList, AddButtonStoresWhatTheKeyShows)
{
    CButtonList list = ListWithButtons(2);
    EXPECT_EQ(list.GetButtonRect(1), (ButtonRect{1, 0, 11, 10}));
    EXPECT_EQ(list.GetButtonLabel1(1), "L1");
    EXPECT_EQ(list.GetButtonLabel2(1), "L2");
    EXPECT_EQ(list.GetButtonColor(1), 0x0000FFu);
    EXPECT_EQ(list.GetButtonTextColor(1), 0xFF0000u);
    EXPECT_EQ(list.GetButtonAt(1)->altColor, 0x00FF00u);
}

// Every guarded operation fails the same way for an index outside the slots
// and for a free slot, and leaves the slot alone.
TEST(ButtonList, GuardedOperationsGiveTheirFailureValues)
{
    // Wrapping each operation as an int call on a list and an index lets setters and getters with
    // different arguments share one table.
    struct Case
    {
        const char* name;
        std::function<int(CButtonList&, int)> call;
        int failure;
    };
    const Case cases[] = {
        {"SetButtonRect",
         [](CButtonList& l, int i) {
             return l.SetButtonRect(i, {1, 1, 2, 2});
         },
         0},
        {"SetButtonLabel1", [](CButtonList& l, int i) { return l.SetButtonLabel1(i, "x"); }, 0},
        {"SetButtonLabel2", [](CButtonList& l, int i) { return l.SetButtonLabel2(i, "x"); }, 0},
        {"SetExtraText", [](CButtonList& l, int i) { return l.SetExtraText(i, 1, "x"); }, -1},
        {"SetKeyNumber", [](CButtonList& l, int i) { return l.SetKeyNumber(i, 4); }, -1},
        {"GetKeyNumber", [](CButtonList& l, int i) { return l.GetKeyNumber(i); }, -1},
        {"SetFixedAssignment", [](CButtonList& l, int i) { return l.SetFixedAssignment(i, 1); }, -1},
        {"SetAssignmentKind", [](CButtonList& l, int i) { return l.SetAssignmentKind(i, 2); }, -1},
        {"GetAssignmentKind", [](CButtonList& l, int i) { return l.GetAssignmentKind(i); }, -1},
        {"SetRoleCode", [](CButtonList& l, int i) { return l.SetRoleCode(i, 23); }, -1},
        {"GetRoleCode", [](CButtonList& l, int i) { return l.GetRoleCode(i); }, -1},
        {"SetKeypadIndex", [](CButtonList& l, int i) { return l.SetKeypadIndex(i, 3); }, 0},
        {"SetReference", [](CButtonList& l, int i) { return l.SetReference(i, 3); }, 0},
        {"SetAssignment1", [](CButtonList& l, int i) { return l.SetAssignment1(i, 9); }, -1},
        {"GetAssignment1", [](CButtonList& l, int i) { return l.GetAssignment1(i); }, -1},
        {"SetAssignment2", [](CButtonList& l, int i) { return l.SetAssignment2(i, 9); }, -1},
        {"SetAltAssignment", [](CButtonList& l, int i) { return l.SetAltAssignment(i, 9); }, -1},
        {"GetAltAssignment", [](CButtonList& l, int i) { return l.GetAltAssignment(i); }, -1},
        {"SetFunctionNumber", [](CButtonList& l, int i) { return l.SetFunctionNumber(i, 9); }, -1},
        {"SetFunctionGroup", [](CButtonList& l, int i) { return l.SetFunctionGroup(i, 9); }, -1},
        {"GetFunctionGroup", [](CButtonList& l, int i) { return l.GetFunctionGroup(i); }, -1},
        {"GetButtonColor", [](CButtonList& l, int i) { return static_cast<int>(l.GetButtonColor(i)); }, 0},
    };
    for (const Case& c : cases)
    {
        CButtonList list = ListWithButtons(2);
        // Freeing the slot leaves its rectangle and labels in place, which is what the checks on
        // the copy below rely on.
        list.SetButtonUsed(1, 0);
        // Just below the range, the freed slot, the first index past the 80 slots, and one far
        // past them.
        for (int index : {-1, 1, 80, 500})
            EXPECT_EQ(c.call(list, index), c.failure) << c.name << " at " << index;
        // CopyButtonTo also reads a free slot, so it reveals a setter that wrote before refusing.
        // Such a write would leave key number 4, label "x" or assignment 9 here.
        CButtonDef untouched;
        list.CopyButtonTo(1, untouched);
        EXPECT_EQ(untouched.keyNumber, -1) << c.name;
        EXPECT_EQ(untouched.rect, (ButtonRect{1, 0, 11, 10})) << c.name;
        EXPECT_EQ(untouched.label1, "L1") << c.name;
        EXPECT_EQ(untouched.assignment1, -1) << c.name;
    }
    // Getters that return text or a rectangle don't fit the int table; they fail with an empty
    // value.
    CButtonList list = ListWithButtons(1);
    EXPECT_EQ(list.GetButtonLabel1(1), "");
    EXPECT_EQ(list.GetButtonRect(-1), ButtonRect{});
    EXPECT_EQ(list.GetExtraText(1, 1), "");
}

TEST(ButtonList, GuardedSettersAndGettersAgreeOnAUsedKey)
{
    CButtonList list = ListWithButtons(1);
    EXPECT_EQ(list.SetKeyNumber(0, 12), 1);
    EXPECT_EQ(list.SetRoleCode(0, 23), 1);
    EXPECT_EQ(list.SetAssignmentKind(0, 2), 1);
    EXPECT_EQ(list.SetAssignment1(0, 5), 1);
    EXPECT_EQ(list.SetAssignment2(0, 6), 1);
    EXPECT_EQ(list.SetAltAssignment(0, 7), 1);
    EXPECT_EQ(list.SetFunctionNumber(0, 8), 1);
    EXPECT_EQ(list.SetFunctionGroup(0, 9), 1);
    EXPECT_EQ(list.SetExtraText(0, 2, "VTR 1"), 1);
    // Only the text number is wrong here: the key is in use, yet text 3 is refused with -1.
    EXPECT_EQ(list.SetExtraText(0, 3, "VTR 1"), -1);
    EXPECT_EQ(list.GetKeyNumber(0), 12);
    EXPECT_EQ(list.GetRoleCode(0), 23);
    EXPECT_EQ(list.GetAssignmentKind(0), 2);
    EXPECT_EQ(list.GetAssignment1(0), 5);
    EXPECT_EQ(list.GetAssignment2(0), 6);
    EXPECT_EQ(list.GetAltAssignment(0), 7);
    EXPECT_EQ(list.GetFunctionNumber(0), 8);
    EXPECT_EQ(list.GetFunctionGroup(0), 9);
    EXPECT_EQ(list.GetExtraText(0, 2), "VTR 1");
    EXPECT_EQ(list.GetExtraText(0, 1), "");
}

// Unlike the guarded setters, SetButtonText accepts a free slot and puts it in use. Only an index
// outside the slots fails.
TEST(ButtonList, ButtonTextsByWhich)
{
    CButtonList list;
    EXPECT_EQ(list.SetButtonText(80, 1, "x"), -1);
    EXPECT_EQ(list.IsButtonUsed(5), 0);
    EXPECT_EQ(list.SetButtonText(5, 3, "third"), 1);
    EXPECT_EQ(list.IsButtonUsed(5), 1);
    // Text number 4 reads back as empty, but the call still returns 1 and puts the slot in use.
    EXPECT_EQ(list.SetButtonText(6, 4, "nothing"), 1);
    EXPECT_EQ(list.IsButtonUsed(6), 1);
    list.SetButtonText(5, 1, "one");
    list.SetButtonText(5, 2, "two");
    EXPECT_EQ(list.GetButtonText(5, 1), "one");
    EXPECT_EQ(list.GetButtonText(5, 2), "two");
    EXPECT_EQ(list.GetButtonText(5, 3), "third");
    EXPECT_EQ(list.GetButtonText(5, 4), "");
    EXPECT_EQ(list.GetButtonText(5, 0), "");
    list.SetButtonUsed(5, 0);
    EXPECT_EQ(list.GetButtonText(5, 1), "");
}

TEST(ButtonList, FindersAndTheirMinusOneConventions)
{
    CButtonList list = ListWithButtons(4);
    list.SetKeyNumber(2, 30);
    list.SetRoleCode(3, 23);
    // Device 44 sits on slot 1 as second assignment and on slot 3 as first. FindButtonByDevice
    // matches either and returns the lower slot, 1, while FindButtonByAssignment compares the
    // first assignment and the function group, so it finds 3.
    list.SetAssignment2(1, 44);
    list.SetAssignment1(3, 44);
    list.SetFunctionGroup(3, 2);

    EXPECT_EQ(list.FindButtonByKeyNumber(30), 2);
    EXPECT_EQ(list.FindButtonByKeyNumber(31), -1);
    EXPECT_EQ(list.FindButtonByRoleCode(23), 3);
    EXPECT_EQ(list.FindButtonByDevice(44), 1);
    EXPECT_EQ(list.FindButtonByAssignment(44, 2), 3);
    EXPECT_EQ(list.FindButtonByAssignment(44, 7), -1);
    // A free slot reads -1 everywhere, so -1 finds the first free slot.
    EXPECT_EQ(list.FindButtonByDevice(-1), 0);
    // Slot 0 was found although it is in use, because its unset assignments also read -1. Once
    // both assignments are set on slots 0 to 3, the first match is free slot 4.
    list.SetAssignment1(0, 1);
    list.SetAssignment2(0, 1);
    for (int i = 1; i < 4; ++i)
    {
        list.SetAssignment1(i, 1);
        list.SetAssignment2(i, 1);
    }
    EXPECT_EQ(list.FindButtonByDevice(-1), 4);
    EXPECT_EQ(list.FindButtonByAssignment(-1, -1), 4);

    // The counted finders look only at the first GetButtonCount slots.
    list.SetButtonUsed(0, 0);
    // Freeing slot 0 lowers the count to 3, so the search covers slots 0 to 2 and misses the role
    // code on slot 3, which is still in use.
    EXPECT_EQ(list.FindButtonByRoleCode(23), -1);
    EXPECT_EQ(list.GetAssignmentKind(3), -1);
}

TEST(ButtonList, ClearAllAndResetAllLinksKeepLabelsAndNumbers)
{
    CButtonList list = ListWithButtons(2);
    list.SetKeyNumber(0, 7);
    list.SetAssignment1(0, 3);
    list.SetExtraText(0, 1, "SRC");
    list.SetFunctionNumber(0, 4);
    list.SetKeypadIndex(0, 5);
    list.SetReference(0, 6);
    // A null window is accepted: the highlight is set and nothing is redrawn.
    list.InvalidateButton(0, 1, nullptr, {});

    list.ResetAllLinks();
    // The pointer is kept across ClearAll, since afterwards the slot is free and the guarded
    // getters would return failure values instead of the stored fields.
    CButtonDef* button = list.GetButtonAt(0);
    EXPECT_EQ(button->keypadIndex, -1);
    EXPECT_EQ(button->reference, -1);
    EXPECT_EQ(button->functionNumber, -1);
    EXPECT_EQ(button->assignment1, 3);

    list.ClearAll();
    EXPECT_EQ(list.GetButtonCount(), 0);
    EXPECT_EQ(button->assignment1, -1);
    EXPECT_EQ(button->extraText1, "");
    EXPECT_EQ(button->highlight, 0);
    EXPECT_EQ(button->keyNumber, 7);
    EXPECT_EQ(button->label1, "L1");
}

TEST(ButtonList, CopiesLeaveHighlightAndInUseAlone)
{
    CButtonList list = ListWithButtons(1);
    list.SetKeyNumber(0, 9);
    // Highlighted first, so that the 0 in the copy proves the flag was not carried over.
    list.InvalidateButton(0, 1, nullptr, {});
    CButtonDef copy;
    EXPECT_EQ(list.CopyButtonTo(0, copy), 1);
    EXPECT_EQ(copy.keyNumber, 9);
    EXPECT_EQ(copy.label1, "L1");
    EXPECT_EQ(copy.highlight, 0);
    EXPECT_EQ(copy.inUse, 0);
    EXPECT_EQ(list.CopyButtonTo(80, copy), 0);

    copy.label1 = "NEW";
    // Writing into free slot 5 succeeds but leaves it free, so the label has to be read through
    // GetButtonAt.
    EXPECT_EQ(list.CopyButtonFrom(5, copy), 1);
    EXPECT_EQ(list.IsButtonUsed(5), 0);
    EXPECT_EQ(list.GetButtonAt(5)->label1, "NEW");
    EXPECT_EQ(list.CopyButtonFrom(-1, copy), 0);
    EXPECT_EQ(list.GetButtonAt(80), nullptr);
}

TEST(ButtonList, HighlightsRedrawThroughTheWindowGiven)
{
    CButtonList list = ListWithButtons(3);
    RecordingWindow window;
    EXPECT_EQ(list.AnyHighlighted(0), 0);
    // The highlight passed as 5 reads back as 1.
    EXPECT_EQ(list.InvalidateButton(2, 5, &window, {1, 2, 3, 4}), 1);
    EXPECT_EQ(list.GetHighlight(2), 1);
    ASSERT_EQ(window.rects.size(), 1u);
    EXPECT_EQ(window.rects[0], (ButtonRect{1, 2, 3, 4}));
    EXPECT_TRUE(window.erases[0]);
    EXPECT_EQ(list.InvalidateButton(80, 1, &window, {}), 0);
    EXPECT_EQ(window.rects.size(), 1u);

    // The argument is how many slots to look at: 2 covers slots 0 and 1 and misses the lit slot 2,
    // while 3 includes it. A number beyond the slots is allowed.
    EXPECT_EQ(list.AnyHighlighted(2), 0);
    EXPECT_EQ(list.AnyHighlighted(3), 1);
    EXPECT_EQ(list.AnyHighlighted(1000), 1);
    EXPECT_EQ(list.GetHighlight(-1), 0);
    // The highlight is not tied to the slot being in use, so it survives freeing.
    list.SetButtonUsed(2, 0);
    EXPECT_EQ(list.GetHighlight(2), 1);
}

// Free slots and key look-ups answer as full scans of the slots do, however
// slots were taken out of use or given other key numbers (directly or
// through the record itself).
TEST(ButtonList, FreeSlotsAndLookUpsAnswerAsFullScansAfterAnyChanges)
{
    // The fixed seed repeats the same sequence on every run, so a step number in a failure can be
    // reached again.
    std::mt19937 random(48);
    CButtonList list;
    for (int step = 0; step < 3000; ++step)
    {
        // Reaches up to four past the last slot, 84 while there are 80, so that refused indexes
        // are mixed in. Key numbers run from -1 to 4, few enough that duplicates are common.
        const int slot = static_cast<int>(random() % static_cast<unsigned>(list.GetSlotCount() + 5));
        const int keyNumber = static_cast<int>(random() % 6) - 1;
        switch (random() % 9)
        {
        case 0:
        case 1:
        {
            // Worked out before the add, which changes the answer. With every slot taken it equals
            // the slot count, the index the grown list must hand out.
            int expected = 0;
            while (expected < list.GetSlotCount() && list.IsButtonUsed(expected) != 0)
                ++expected;
            ASSERT_EQ(list.AddButton({}, "", "", 0, 0, 0), expected) << "step " << step;
            list.SetKeyNumber(expected, keyNumber);
            break;
        }
        case 2:
            list.SetButtonUsed(slot, 0);
            break;
        case 3:
            // Writes to the record without calling a setter, so the list gets no notice and must
            // still find this slot free.
            if (CButtonDef* button = list.GetButtonAt(slot))
                button->inUse = 0;
            break;
        case 4:
            list.SetButtonText(slot, 3, "T");
            break;
        case 5:
            list.SetKeyNumber(slot, keyNumber);
            break;
        case 6:
            if (CButtonDef* button = list.GetButtonAt(slot))
                button->keyNumber = keyNumber;
            break;
        case 7:
        {
            CButtonDef copied;
            copied.keyNumber = keyNumber;
            list.CopyButtonFrom(slot, copied);
            break;
        }
        default:
            // Clears in about one step of 900; more often would keep the list too empty to test
            // much.
            if (random() % 100 == 0)
                list.ClearAll();
            break;
        }
        for (int number = -1; number < 5; ++number)
        {
            int expected = -1;
            // Stops at the lowest match. A free slot reads -1, so looking for -1 finds the first
            // free or unnumbered slot within the count, and a number held only beyond the count
            // stays unfound.
            for (int index = 0; index < list.GetButtonCount() && expected < 0; ++index)
                expected = list.GetKeyNumber(index) == number ? index : -1;
            ASSERT_EQ(list.FindButtonByKeyNumber(number), expected) << "step " << step << " key " << number;
        }
    }
}
