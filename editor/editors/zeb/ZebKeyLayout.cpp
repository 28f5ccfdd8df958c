/*
 * Expands a table of runs into the keys of a button list. Build empties the list, then AddKey
 * appends one key for each offset of each run, so the order of the runs decides the list index of
 * every key. Labels, colours, group and assignment kind are the same throughout a run.
 */
#include "ZebKeyLayout.h"

#include "CButtonList.h"

namespace
{
constexpr uint32_t kGreyFill = 0x808080;
constexpr uint32_t kWhiteFill = 0xFFFFFF;
constexpr uint32_t kSilverFill = 0xC0C0C0;
constexpr uint32_t kBlueFill = 0xC8C8FF;

void AddKey(CButtonList& keys, const ZebKeyLayout::Run& run, int offset, bool keypadIsKeyNumber)
{
    const uint32_t fill = ZebKeyLayout::FillColour(run.colour);
    const int index = keys.AddButton({}, run.label1, run.label2, fill, fill, ZebKeyLayout::TextColour(run.colour));
    // A run with firstKey 11, count 3 and firstFunction 5 gives keys 11, 12, 13 with functions 5,
    // 6, 7.
    const int keyNumber = run.count > 1 ? run.firstKey + offset : run.firstKey;
    keys.SetKeyNumber(index, keyNumber);
    keys.SetFunctionGroup(index, run.group);
    keys.SetFunctionNumber(index, run.count > 1 ? run.firstFunction + offset : run.firstFunction);
    keys.SetKeypadIndex(index, keypadIsKeyNumber ? keyNumber : run.keypad);
    keys.SetAssignmentKind(index, run.assignmentKind);
    keys.SetRoleCode(index, -1);
    keys.SetReference(index, -1);
    keys.SetButtonText(index, 3, "");
    // An assignment of -1 means that no device is on the key.
    keys.SetAssignment1(index, -1);
    keys.SetAssignment2(index, -1);
    keys.SetAltAssignment(index, -1);
}
} // namespace

void ZebKeyLayout::Build(CButtonList& keys, std::span<const Run> runs, bool keypadIsKeyNumber)
{
    keys.ClearAll();
    for (const Run& run : runs)
    {
        // A run with a count of 0 adds no key.
        for (int offset = 0; offset < run.count; ++offset)
        {
            AddKey(keys, run, offset, keypadIsKeyNumber);
        }
    }
}

uint32_t ZebKeyLayout::FillColour(Colour colour)
{
    switch (colour)
    {
    case kGrey:
        return kGreyFill;
    case kSilver:
        return kSilverFill;
    case kBlue:
        return kBlueFill;
    // White leaves the switch for the final return, which also serves a value outside the enum.
    case kWhite:
        break;
    }
    return kWhiteFill;
}

uint32_t ZebKeyLayout::TextColour(Colour colour)
{
    // Grey is the darkest fill and takes white text; the others take black, which is 0.
    return colour == kGrey ? kWhiteFill : 0;
}
