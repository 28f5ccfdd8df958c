/*
 * Writes and reads the tie line parameters, the tie pool table and the tie line table of the
 * controller text. The pools are stored in the order of their lines, but a tie line goes to the
 * array position its index asks for, with PlaceTieLine settling clashes and growing the array.
 * ReadTieTable then fills that position, using ReadTieLevels for the rest of the line. It accepts
 * two layouts, one with a quoted name in the third field and one where the level values start
 * there.
 */
#include "CJR4TieSections.h"

#include "CBufferMgr.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"

#include <cstdio>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

constexpr int kPoolRuleLength = 73;
constexpr int kTiePoolFields = 7;

std::string InQuotes(const std::string& name)
{
    return '"' + name + '"';
}

// The name between its quotes: trimmed, then its first and last character
// removed, whatever they are.
std::string WithoutEnds(const std::string& field)
{
    const std::string trimmed = Reader::Trim(field);
    return trimmed.size() < 2 ? std::string() : trimmed.substr(1, trimmed.size() - 2);
}

// At most four characters are read, as the writer prints masks of up to four digits with "%04x":
// "00ff" gives 255. Text that does not start with a hex number gives the default.
int ParseHex(const std::string& text, int defaultValue)
{
    unsigned value = 0;
    return std::sscanf(text.c_str(), "%04x", &value) == 1 ? static_cast<int>(value) : defaultValue;
}

// Builds the tail of a tie line record from its source and destination pairs, in the alternating
// order ReadTieLevels expects. A comma follows each pair but the last, so the record does not end
// in an empty field. A level count of 0 gives an empty text.
std::string LevelText(const CTieLineDef& tieLines, const tieline& line, int position)
{
    std::string text;
    for (int slot = 0; slot < line.levelCount; ++slot)
    {
        text += Format("  %d,  %d", tieLines.GetLevel(CTieLineDef::kSourceInput, slot, position),
                       tieLines.GetLevel(CTieLineDef::kDestinationOutput, slot, position));
        text += slot + 1 < line.levelCount ? ", " : " ";
    }
    return text;
}

// Reads the level values of a tie line: source input and destination output
// alternate, each pair in the next level slot; values past the last slot
// are dropped.
void ReadTieLevels(Reader& reader, CTieLineDef& tieLines, int position, std::string firstValue, bool haveFirst)
{
    tieline& line = tieLines.lines[static_cast<size_t>(position)];
    line.levelCount = 0;
    std::string field = std::move(firstValue);
    bool source = true;
    bool pairStored = false;
    // The caller may already have taken the first value off the line while finding out the layout;
    // it is then used before the reader is asked for more. The values 5, 6, 7 give slot 0 source 5
    // and destination 6, and slot 1 source 7 with no destination set here; the level count is 2.
    for (bool more = haveFirst || reader.Field(field) == Reader::kField; more;
         more = reader.Field(field) == Reader::kField)
    {
        const int value = Reader::ParseInt(field, -1);
        if (source)
        {
            // Decided at the source and remembered for the destination, so that a pair past the
            // last slot is dropped as a whole. Otherwise its destination would overwrite that of
            // the last stored pair.
            pairStored = line.levelCount <= CTieLineDef::kHighestLevelSlot;
            if (pairStored)
            {
                tieLines.SetLevel(CTieLineDef::kSourceInput, line.levelCount++, value, position);
            }
        }
        else if (pairStored)
        {
            // The count already went up when the source was stored, so the slot of this pair is
            // one below it.
            tieLines.SetLevel(CTieLineDef::kDestinationOutput, line.levelCount - 1, value, position);
        }
        source = !source;
    }
}
} // namespace

void CJR4TieSections::WriteTieParamsAndPools(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer);
    Line::Line(buffer, "# Tieline parameters");
    Line::Line(buffer, "[TIE_PARAMS]");
    Line::Line(buffer, "#   MAX      MAX");
    Line::Line(buffer, "# TIELINES  SEARCH");
    Line::Line(buffer, "# --------  ------");
    Line::Line(buffer, Format("%4d,    %4d", model.GetMaxTieLines(), model.GetMaxTieSearch()));
    Line::Line(buffer, "");
    Line::Rule(buffer, kPoolRuleLength);
    Line::Line(buffer, "# Tieline pool table");
    Line::Line(buffer, "[TIE_POOL_TABLE]");
    Line::Line(buffer, "#                                    ALARM     PRI.     SEC.     ALARM");
    Line::Line(buffer, "# INDEX      NAME       CAPACITY   THRESHOLD  LEVELS   LEVELS   PERCENT");
    Line::Line(buffer, "# -----  ------------   --------   ---------  ------   ------   -------");
    for (const poolentry& pool : model.TiePools().pools)
    {
        // The first pool without a name ends the table, and pools behind it are not written. The
        // used pools must therefore stand at the front of the array.
        if (pool.name.empty())
        {
            break;
        }
        Line::Line(buffer, Format("  %4d,    %4s,      %4d,      %4d,     %04x,    %04x,    %2d", pool.index,
                                  InQuotes(pool.name).c_str(), pool.capacity, pool.alarmThreshold,
                                  static_cast<unsigned>(pool.toLevels), static_cast<unsigned>(pool.fromLevels),
                                  pool.alarmPercent));
    }
    Line::EmptyLines(buffer);
}

void CJR4TieSections::WriteTieTable(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer);
    Line::Line(buffer, "# Tieline table");
    Line::Line(buffer, "[TIE_TABLE]");
    std::string names = "#" + std::string(28, ' ');
    std::string titles = "# INDEX  POOL   TIE NAME  ";
    std::string rules = "# -----  ----  ---------- ";
    // The headings follow the number of levels in the model, while a record below carries as many
    // pairs as its own level count.
    for (int position = 0; position < model.GetLevelCount(); ++position)
    {
        names += model.GetLevelName(position) + "     ";
        titles += " SRC, DST  ";
        rules += " --------  ";
    }
    Line::Line(buffer, names);
    Line::Line(buffer, titles);
    Line::Line(buffer, rules);
    // Deleted tie lines leave free records between used ones: skip them, so
    // that the tie lines behind a gap are kept.
    const auto& lines = model.TieLines().lines;
    for (size_t position = 0; position < lines.size(); ++position)
    {
        const tieline& line = lines[position];
        if (line.name.empty())
        {
            continue;
        }
        // The index printed is the one stored in the record; the array position serves only to
        // look up its levels.
        Line::Line(buffer, Format("  %4d, %4d,  %2s, %3s", line.index, line.pool, InQuotes(line.name).c_str(),
                                  LevelText(model.TieLines(), line, static_cast<int>(position)).c_str()));
    }
    Line::EmptyLines(buffer);
}

void CJR4TieSections::ReadTieParams(CJR4Editor& model, CBufferMgr& buffer)
{
    Reader reader(buffer);
    std::string fields[2];
    while (reader.NextRecord(fields, 2))
    {
        reader.SkipRestOfLine();
        // Each record sets both limits, so the last one counts. There is no reset beforehand: a
        // section without records leaves the model's limits as they were.
        model.SetMaxTieLines(Reader::ParseInt(fields[0], 0));
        model.SetMaxTieSearch(Reader::ParseInt(fields[1], 1));
    }
}

void CJR4TieSections::ReadTiePools(CJR4Editor& model, CBufferMgr& buffer)
{
    model.TiePools().ResetAll();
    Reader reader(buffer);
    // Pools fill the array from the front in the order of their lines. The index column is stored
    // in the pool but does not choose its place.
    size_t next = 0;
    std::string fields[kTiePoolFields];
    while (reader.NextRecord(fields, 2))
    {
        reader.OptionalFields(fields + 2, kTiePoolFields - 2);
        // The table has 32 pools: further lines are dropped.
        if (next >= model.TiePools().pools.size())
        {
            // Going on instead of leaving the loop lets the reader consume the surplus records as
            // well.
            continue;
        }
        poolentry& pool = model.TiePools().pools[next++];
        pool.index = Reader::ParseInt(fields[0], 1);
        pool.name = WithoutEnds(fields[1]);
        pool.capacity = Reader::ParseInt(fields[2], 1);
        pool.alarmThreshold = Reader::ParseInt(fields[3], 1);
        pool.toLevels = ParseHex(fields[4], 0);
        pool.fromLevels = ParseHex(fields[5], 0);
        pool.alarmPercent = Reader::ParseInt(fields[6], -1);
    }
}

// An index of 1 to 16000 asks for position index - 1. If it is unreadable, out of range or already
// taken, the tie line goes to the first free position behind the last one placed. Two lines with
// index 5 are stored as numbers 5 and 6; a later line with index 6 then finds its place taken and
// becomes number 7. No tie line read earlier is overwritten.
int CJR4TieSections::PlaceTieLine(CJR4Editor& model, const std::string& indexText, std::vector<bool>& placed,
                                  int lastPlaced)
{
    int index = 0;
    const bool parsed = std::sscanf(indexText.c_str(), "%d", &index) == 1;
    const bool valid = parsed && index >= 1 && index <= kMaxTieLineIndex;
    int position = valid ? index - 1 : lastPlaced + 1;
    // A position past the end of the array counts as free, since the array is grown for it below.
    if (!valid || (static_cast<size_t>(position) < placed.size() && placed[static_cast<size_t>(position)]))
    {
        position = lastPlaced + 1;
        while (static_cast<size_t>(position) < placed.size() && placed[static_cast<size_t>(position)])
        {
            ++position;
        }
        std::fprintf(stderr, "Tie line index \"%s\" is not free: the tie line is stored as number %d\n",
                     indexText.c_str(), position + 1);
    }
    auto& lines = model.TieLines().lines;
    if (lines.size() <= static_cast<size_t>(position))
    {
        // Both arrays grow together, because placed is indexed by the same positions. Growing may
        // move the records, so a reference into the lines taken before this call must not be used
        // after it.
        lines.resize(static_cast<size_t>(position) + 1);
        placed.resize(lines.size(), false);
    }
    placed[static_cast<size_t>(position)] = true;
    return position;
}

void CJR4TieSections::ReadTieTable(CJR4Editor& model, CBufferMgr& buffer)
{
    model.TieLines().ResetAll();
    Reader reader(buffer);
    // Made after the reset, so that it has the size of the array PlaceTieLine starts with. It
    // records what this read has placed, which the records themselves do not show until their
    // names are set.
    std::vector<bool> placed(model.TieLines().lines.size(), false);
    int lastPlaced = -1;
    int generatedNames = 1;
    std::string fields[3];
    while (reader.NextRecord(fields, 2))
    {
        const bool hasThird = reader.Field(fields[2]) == Reader::kField;
        const int position = PlaceTieLine(model, fields[0], placed, lastPlaced);
        lastPlaced = position;
        // A number in the third field means that the levels start there and the record has no
        // name. That value is passed on to ReadTieLevels, or the pairs would be shifted by one and
        // sources taken for destinations.
        const bool olderLayout = hasThird && Reader::IsNumber(fields[2]);
        ReadTieLevels(reader, model.TieLines(), position, olderLayout ? fields[2] : std::string(), olderLayout);
        // Taken after PlaceTieLine, which may have resized the array.
        tieline& line = model.TieLines().lines[static_cast<size_t>(position)];
        // Set from the position, not from the text, so a tie line that had to move carries its new
        // number when written again.
        line.index = position + 1;
        // Generated names count the records without a name, not the positions: the first is "TIE
        // 1" even if its index is 20.
        line.name = olderLayout ? Format("TIE %d", generatedNames++) : WithoutEnds(fields[2]);
        line.pool = Reader::ParseInt(fields[1], 1);
    }
}
