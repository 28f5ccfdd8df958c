/*
 * Writes and reads the custom status texts of sources and destinations, where an entry holds an
 * index, a device index and pairs of a long and a short text, one pair per slot. Sources have a
 * pair for each level slot, destinations use the first slot. Both readers share ReadCustomStatus,
 * which marks the slots whose level exists; the source writer looks at these marks and leaves the
 * texts of other slots empty. The level table therefore has to be in the model before the sources
 * are read.
 */
#include "CJR4CustomStatusSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"

#include <cstdlib>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

constexpr int kSourceKind = CJR4Editor::kCustomStatusSources;
constexpr int kDestKind = CJR4Editor::kCustomStatusDestinations;

std::string Quoted(std::string text)
{
    CConfNameFormatter().Quote(text);
    return text;
}

// With checkFlag set, a slot whose flag is not 1 gives two quoted empty texts instead of being
// left out, because the reader finds the slot of a text by counting fields.
std::string SlotPair(const CustomStatus& entry, size_t slot, bool checkFlag)
{
    const bool inUse = !checkFlag || entry.slotFlags[slot] == 1;
    return "  " + Quoted(inUse ? entry.texts8[slot] : std::string()) + " , " +
           Quoted(inUse ? entry.texts4[slot] : std::string());
}

// Bit n-1 for every level number n of the level table (sources), or 1
// (destinations use slot 1 only).
unsigned LevelMask(const CJR4Editor& model, int kind)
{
    if (kind != kSourceKind)
    {
        return 1U;
    }
    unsigned mask = 0;
    LevelConfigData level;
    for (int position = 0; model.GetLevel(position, level) != 0; ++position)
    {
        if (level.number >= 1 && level.number <= CJR4Editor::kLevelSlots)
        {
            // Level number 1 is bit 0, so levels 1 and 3 give 1 | 4 = 5. The range check above
            // keeps the shift within the slots.
            mask |= 1U << (level.number - 1);
        }
    }
    return mask;
}

// The quotes go first, so that blanks that stood inside them at the end are trimmed too.
std::string UnquotedRightTrimmed(std::string text)
{
    CConfNameFormatter().Unquote(text);
    return Reader::TrimRight(text);
}
} // namespace

void CJR4CustomStatusSections::WriteSourceCustomStatus(CJR4Editor& model, CBufferMgr& buffer)
{
    // This prunes the destination entries as well; WriteDestCustomStatus does no pruning of its
    // own.
    model.PruneCustomStatus();
    Line::Rule(buffer);
    Line::Line(buffer, "# Sources Custom Status");
    Line::Line(buffer, "[SRC_CUSTOM_STATUS]");
    std::string names = "#               ";
    std::string titles = "# INDEX  DEV_INDEX   ";
    std::string rules = "# -----  ----------  ";
    for (int position = 0; position < model.GetLevelCount(); ++position)
    {
        names += "         " + model.GetLevelName(position) + "   ";
        titles += "    8 CHAR, 4 CHAR  ";
        rules += "    ------- ------- ";
    }
    Line::Line(buffer, names);
    Line::Line(buffer, titles);
    Line::Line(buffer, rules);
    for (const CustomStatus& entry : model.CustomStatusTable(CJR4Editor::kCustomStatusSources).Records())
    {
        if (entry.index == -1)
        {
            continue;
        }
        std::string slots;
        for (size_t slot = 0; slot < CustomStatus::kSlotCount; ++slot)
        {
            slots += SlotPair(entry, slot, true) + (slot + 1 < CustomStatus::kSlotCount ? "  , " : "  ");
        }
        Line::Line(buffer, Format("  %4d, %4d,       %3s", entry.index, entry.deviceIndex, slots.c_str()));
    }
    Line::EmptyLines(buffer);
}

void CJR4CustomStatusSections::WriteDestCustomStatus(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer);
    Line::Line(buffer, "# Destinations Custom Status");
    Line::Line(buffer, "[DST_CUSTOM_STATUS]");
    Line::Line(buffer, "#" + std::string(28, ' ') + "   Level   ");
    Line::Line(buffer, "# INDEX  DEV_INDEX   8 CHAR, 4 CHAR  ");
    Line::Line(buffer, "# -----  ----------  ------- -------  ");
    for (const CustomStatus& entry : model.CustomStatusTable(CJR4Editor::kCustomStatusDestinations).Records())
    {
        if (entry.index == -1)
        {
            continue;
        }
        // Slot 0 is written whatever its flag says, as checkFlag is false.
        Line::Line(buffer, Format("  %4d, %4d, %3s", entry.index, entry.deviceIndex,
                                  (SlotPair(entry, 0, false) + "  ").c_str()));
    }
    Line::EmptyLines(buffer);
}

void CJR4CustomStatusSections::ReadSourceCustomStatus(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadCustomStatus(model, buffer, kSourceKind);
}

void CJR4CustomStatusSections::ReadDestCustomStatus(CJR4Editor& model, CBufferMgr& buffer)
{
    ReadCustomStatus(model, buffer, kDestKind);
}

void CJR4CustomStatusSections::ReadCustomStatus(CJR4Editor& model, CBufferMgr& buffer, int kind)
{
    model.ResetCustomStatusRecords(kind);
    model.ClearCustomStatusCount(kind);
    // Taken once from the levels as they are now; levels added later do not change the flags set
    // below.
    const unsigned mask = LevelMask(model, kind);
    Reader reader(buffer);
    std::string lead[2];
    while (reader.NextRecord(lead, 2))
    {
        // Each line is an entry of its own: slots the line does not reach
        // stay empty.
        CustomStatus entry;
        entry.index = std::atoi(lead[0].c_str());
        entry.deviceIndex = std::atoi(lead[1].c_str());
        std::string text;
        for (size_t field = 0; reader.Field(text) == Reader::kField; ++field)
        {
            // Two fields make a slot: fields 0 and 1 are the long and short text of slot 0, field
            // 5 is the short text of slot 2.
            const size_t slot = field / 2;
            if (slot >= CustomStatus::kSlotCount)
            {
                // Goes on instead of leaving the loop, so the surplus fields are still consumed up
                // to the end of the line.
                continue;
            }
            (field % 2 == 0 ? entry.texts8 : entry.texts4)[slot] = UnquotedRightTrimmed(text);
            // A text for a level that does not exist is kept in the entry, but its flag of -1
            // makes WriteSourceCustomStatus write it as empty.
            entry.slotFlags[slot] = (mask >> slot & 1U) != 0 ? 1 : -1;
        }
        if (entry.index >= 0)
        {
            model.AddCustomStatus(entry, kind);
        }
    }
}
