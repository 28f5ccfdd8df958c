/*
 * Turns the text of the settings file into values in memory. Read loads the file, ReadText sets
 * the starting defaults and passes the text through a memory buffer, and ReadSections matches each
 * header it finds against kSections and calls the reader paired with it. The parser and the line
 * reader work on the same buffer, so what one consumes the other no longer meets. A section that
 * is absent leaves its value as it was, or at its default where ApplyBackupDefaults covers it.
 */
#include "CSettingsReader.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CConfParse.h"
#include "CJR4LineReader.h"
#include "CQuotedFields.h"
#include "DocumentAddresses.h"
#include "SettingsFileValues.h"
#include "TextFileReader.h"

#include <cstring>
#include <strings.h>

namespace
{

constexpr int kReadMode = 1;
constexpr int kWriteMode = 2;
constexpr int kSectionFound = 1;
constexpr const char* kEndHeader = "[END_INI]";
constexpr int kControllerFields = 9;
constexpr std::size_t kHotKeyLineLimit = 199;
constexpr int kMinPort = 2000;
constexpr int kMaxPort = 50000;
constexpr int kNotANumber = -1;

// The number given to ParseInt lies just below the range, so getting it back counts as a refusal.
// For 2000 to 50000 it is 1999; both ends of the range pass.
bool InRange(const std::string& text, int low, int high)
{
    const int value = CJR4LineReader::ParseInt(text, low - 1);
    return CJR4LineReader::IsNumber(text) && value >= low && value <= high;
}

bool IsByteId(const std::string& text)
{
    const int value = CJR4LineReader::ParseInt(text, kNotANumber);
    return CJR4LineReader::IsNumber(text) && value != kNotANumber && value < 256;
}

// Both ends count: 2 and 19 characters pass. The text must be trimmed first, because padding would
// count towards the length.
bool IsNameLength(const std::string& text)
{
    return text.size() >= 2 && text.size() <= 19;
}

// The data lines' label and active texts fill the rows in file order; a
// line whose first field is empty is passed over.
template <std::size_t N>
void ReadEventRows(CJR4LineReader& lines, std::array<CVarcSettings::EventRow, N>& rows)
{
    // Counts stored rows, not lines read, so a line passed over leaves no gap in the table. Rows
    // the file does not reach keep what they held before.
    std::size_t row = 0;
    while (lines.NextDataLine())
    {
        std::string label;
        std::string active;
        if (lines.Field(label) != CJR4LineReader::kLineEnd && row < N)
        {
            lines.Field(active);
            rows[row++] = {CJR4LineReader::Trim(label), CJR4LineReader::Trim(active)};
        }
        // Fields after the second are dropped here, and the next turn of the loop starts on a
        // fresh line.
        lines.SkipRestOfLine();
    }
}

// Trims after unquoting, so blanks just inside the opening quote go too, while blanks at the end
// stay. The text is taken by value because Unquote changes it in place.
std::string UnquotedLeftTrimmed(std::string text)
{
    CConfNameFormatter().Unquote(text);
    return CJR4LineReader::TrimLeft(text);
}

} // namespace

// Headers are compared whole and case counts, so each must be spelled as CSettingsWriter writes
// it. The file's order decides the order of calls, not this table's. A new section needs a row
// here, a reader method and its counterpart in the writer.
const CSettingsReader::Section CSettingsReader::kSections[] = {
    {"[BACKUP_DIRECTORY]", &CSettingsReader::ReadBackupDirectory},
    {"[BACKUP_EVENTS]", &CSettingsReader::ReadBackupEvents},
    {"[BACKUP_ALLOW_RENAME]", &CSettingsReader::ReadAllowRename},
    {"[EXPORT_DIRECTORY]", &CSettingsReader::ReadExportDirectory},
    {"[EXPORT_EVENTS]", &CSettingsReader::ReadExportEvents},
    {"[TEMPFILE_CLR_EVENTS]", &CSettingsReader::ReadTempFileEvents},
    {"[DATATEK_EXCLUDE_NAME8]", &CSettingsReader::ReadExcludeList},
    {"[VIEW_SMALL_ICONS]", &CSettingsReader::ReadSmallIcons},
    {"[CHECK_4_CHAR]", &CSettingsReader::ReadCheck4Char},
    {"[VIEW_DEVICE_TOOLTIP]", &CSettingsReader::ReadDeviceTooltip},
    {"[PRINT_DESTINATION_COLUMN_SIZE]", &CSettingsReader::ReadColumnSize},
    {"[VIEW_ENABLE_ADDNEWGROUP_MSG]", &CSettingsReader::ReadEnableAddNewGroupMsg},
    {"[PRE_CONFIGURED_CONTROLLERS]", &CSettingsReader::ReadPreConfiguredControllers},
    {"[SUB_NET_BROADCAST_IP]", &CSettingsReader::ReadBroadcastAddress},
    {"[MOUNTPOINT_IP]", &CSettingsReader::ReadMountPointAddress},
    {"[VIEW_DEVICE_DESC_TOOLTIP]", &CSettingsReader::ReadDeviceDescTooltip},
    {"[RESTORE_TIELINES]", &CSettingsReader::ReadRestoreTieLines},
    {"[HOTKEY_ENABLES]", &CSettingsReader::ReadHotKeys},
    {"[FILTER_DEVNAME_BY_ABS_ANY]", &CSettingsReader::ReadFilterByAbs},
};

// smallIcons_ stays null here, which is what makes ReadSmallIcons turn to the program's view.
CSettingsReader::CSettingsReader(CVarcSettings& settings, DocumentAddresses* document)
    : settings_(settings), document_(document)
{
}

// Keeps references and pointers into values, so values must outlive the reader.
CSettingsReader::CSettingsReader(SettingsFileValues& values)
    : settings_(values.settings), document_(&values.addresses), smallIcons_(&values.smallIcons)
{
}

// When the file does not open, ReadText is not reached and the settings stay untouched, without
// even the defaults being applied.
int CSettingsReader::Read(const std::string& path)
{
    TextFileReader file;
    if (!file.Open(path))
        return 0;
    ReadText(file.ReadAll());
    return 1;
}

// The defaults go in before any section is read, so a backup folder from an earlier read does not
// survive a file that lacks that section. The buffer is filled in one transfer and read back in a
// second one; if the second cannot begin, the defaults are all that was applied.
void CSettingsReader::ReadText(const std::string& text)
{
    ApplyBackupDefaults(settings_);
    CBufferMgr buffer;
    buffer.BeginTransfer(kWriteMode);
    buffer.WriteString(text);
    buffer.EndTransfer(0);
    if (buffer.BeginTransfer(kReadMode) != 0)
        ReadSections(buffer);
    buffer.EndTransfer(1);
}

void CSettingsReader::ReadSections(CBufferMgr& buffer)
{
    CConfParse parser;
    CJR4LineReader lines(buffer);
    std::string header;
    while (parser.ReadSectionFromBuffer(buffer, header) == kSectionFound && header != kEndHeader)
    {
        // The headers in the table differ from one another, so at most one reader runs for a
        // header, and an unknown one runs none.
        for (const Section& section : kSections)
            if (header == section.header)
                (this->*section.read)(lines);
        header.clear();
    }
}

// Takes the values from a freshly built CVarcSettings, so the defaults are kept in that type
// alone. Settings not listed here, such as check4Char or the export folder, keep their current
// value through a read unless their section is present.
void CSettingsReader::ApplyBackupDefaults(CVarcSettings& settings)
{
    const CVarcSettings defaults;
    settings.backupEvents = defaults.backupEvents;
    settings.backupDirectory = defaults.backupDirectory;
    settings.printDestinationColumnSize = defaults.printDestinationColumnSize;
    settings.enableAddNewGroupMsg = defaults.enableAddNewGroupMsg;
    settings.hotKeyEnables = defaults.hotKeyEnables;
}

// Goes further than the defaults ReadText applies: a caller that wants the export and temp-file
// settings reset before a read has to call this itself.
void CSettingsReader::ApplyLoadDefaults(CVarcSettings& settings)
{
    const CVarcSettings defaults;
    ApplyBackupDefaults(settings);
    settings.exportEvents = defaults.exportEvents;
    settings.exportDirectory = defaults.exportDirectory;
    settings.tempFileEvents = defaults.tempFileEvents;
    settings.excludeList.clear();
}

// An entry with an empty name also marks the end of the table for CSettingsWriter, so a cleared
// table is written as having no entries.
void CSettingsReader::ResetPreConfiguredControllers(CVarcSettings& settings)
{
    settings.preConfiguredControllers.fill(PreConfiguredController{});
}

// Uses up one data line per call and ignores its other fields. Calling it once takes the first
// line of a section, calling it until it fails takes the last. Without a data line, value is left
// unchanged.
bool CSettingsReader::FirstValue(CJR4LineReader& lines, std::string& value)
{
    if (!lines.NextDataLine())
        return false;
    lines.Field(value);
    value = CJR4LineReader::Trim(value);
    lines.SkipRestOfLine();
    return true;
}

// Only the exact word YES gives 1; "yes" or "1" gives 0. A section without a data line returns
// current, so the setting is kept.
int CSettingsReader::YesFlag(CJR4LineReader& lines, int current)
{
    std::string value;
    return FirstValue(lines, value) ? (value == "YES" ? 1 : 0) : current;
}

void CSettingsReader::ReadBackupDirectory(CJR4LineReader& lines)
{
    std::string value;
    // The last data line wins: with "/a," followed by "/b," the folder becomes "/b".
    while (FirstValue(lines, value))
        settings_.backupDirectory = value;
}

void CSettingsReader::ReadExportDirectory(CJR4LineReader& lines)
{
    std::string value;
    while (FirstValue(lines, value))
        settings_.exportDirectory = value;
}

void CSettingsReader::ReadBackupEvents(CJR4LineReader& lines)
{
    ReadEventRows(lines, settings_.backupEvents);
}

void CSettingsReader::ReadExportEvents(CJR4LineReader& lines)
{
    // ReadText does not reset these rows first, so with fewer lines than rows the remaining rows
    // keep their current texts.
    ReadEventRows(lines, settings_.exportEvents);
}

void CSettingsReader::ReadTempFileEvents(CJR4LineReader& lines)
{
    ReadEventRows(lines, settings_.tempFileEvents);
}

void CSettingsReader::ReadAllowRename(CJR4LineReader& lines)
{
    settings_.allowRenameBackup = YesFlag(lines, settings_.allowRenameBackup);
}

void CSettingsReader::ReadSmallIcons(CJR4LineReader& lines)
{
    // With a target of its own the flag goes there and the method returns before it touches the
    // view.
    if (smallIcons_ != nullptr)
    {
        *smallIcons_ = YesFlag(lines, *smallIcons_);
        return;
    }
    const int flag = YesFlag(lines, CConfNameFormatter::GetSmallIcons());
    // The view is set only when the flag really differs, so reading an unchanged file does not
    // call the setter.
    if (flag != CConfNameFormatter::GetSmallIcons())
        CConfNameFormatter::SetSmallIcons(flag);
}

void CSettingsReader::ReadCheck4Char(CJR4LineReader& lines)
{
    settings_.check4Char = YesFlag(lines, settings_.check4Char);
}

void CSettingsReader::ReadDeviceTooltip(CJR4LineReader& lines)
{
    settings_.deviceTooltip = YesFlag(lines, settings_.deviceTooltip);
}

void CSettingsReader::ReadDeviceDescTooltip(CJR4LineReader& lines)
{
    settings_.deviceDescTooltip = YesFlag(lines, settings_.deviceDescTooltip);
}

void CSettingsReader::ReadEnableAddNewGroupMsg(CJR4LineReader& lines)
{
    settings_.enableAddNewGroupMsg = YesFlag(lines, settings_.enableAddNewGroupMsg);
}

void CSettingsReader::ReadRestoreTieLines(CJR4LineReader& lines)
{
    settings_.restoreTieLines = YesFlag(lines, settings_.restoreTieLines);
}

void CSettingsReader::ReadFilterByAbs(CJR4LineReader& lines)
{
    std::string value;
    // Every word other than ABS counts as 0, which the writer puts out as ANY.
    if (FirstValue(lines, value))
        settings_.filterByAbs = value == "ABS" ? 1 : 0;
}

// Stored as read; the printout keeps the column within its bounds.
void CSettingsReader::ReadColumnSize(CJR4LineReader& lines)
{
    std::string value;
    if (FirstValue(lines, value))
        settings_.printDestinationColumnSize = CJR4LineReader::ParseInt(value, 0);
}

void CSettingsReader::ReadBroadcastAddress(CJR4LineReader& lines)
{
    // Without a document the section's lines are left unread in the buffer.
    if (document_ == nullptr)
        return;
    // The presence of the section is enough to replace the old address: with no data line the
    // document ends up with this one. If the section is absent, the old address stays.
    document_->broadcastAddress = "255.255.255.255";
    std::string value;
    if (FirstValue(lines, value))
        document_->broadcastAddress = value;
}

void CSettingsReader::ReadMountPointAddress(CJR4LineReader& lines)
{
    std::string value;
    // The null test comes first, so no line is consumed without a document. Unlike the broadcast
    // address there is no default: a section with no data line changes nothing.
    if (document_ != nullptr && FirstValue(lines, value))
        document_->mountPointAddress = value;
}

void CSettingsReader::ReadExcludeList(CJR4LineReader& lines)
{
    // The section replaces the list instead of adding to it, so an empty section leaves an empty
    // list.
    settings_.excludeList.clear();
    while (lines.NextDataLine())
    {
        // The writer quotes both names, so the line is split as quoted fields and not with Field.
        // Lines with fewer than two fields are ignored, and so are fields after the second.
        const std::vector<std::string> fields = CQuotedFields::Split(lines.RestOfLine());
        if (fields.size() >= 2)
            settings_.excludeList.push_back({UnquotedLeftTrimmed(fields[0]), UnquotedLeftTrimmed(fields[1])});
    }
}

void CSettingsReader::ReadPreConfiguredControllers(CJR4LineReader& lines)
{
    ResetPreConfiguredControllers(settings_);
    // Counts accepted entries, so a refused line leaves no empty entry between two good ones. The
    // writer relies on this, as it stops at the first entry with an empty name.
    std::size_t used = 0;
    while (lines.NextDataLine())
    {
        std::string f[kControllerFields];
        const bool complete = lines.Fields(f, kControllerFields) == CJR4LineReader::kField;
        lines.SkipRestOfLine();
        // Trimming has to come before the length checks: the writer pads names to 20 characters,
        // one more than IsNameLength accepts, so an untrimmed "CAM" would be refused.
        for (std::string& field : f)
            field = CJR4LineReader::Trim(field);
        // One bad field refuses the whole line; no part of it is stored.
        const bool valid = complete && IsNameLength(f[0]) && IsNameLength(f[1]) && IsNameLength(f[2]) &&
                           InRange(f[3], kMinPort, kMaxPort) && InRange(f[4], kMinPort, kMaxPort) &&
                           InRange(f[5], 1, 5) && InRange(f[6], 1, 4) && IsByteId(f[7]) && IsByteId(f[8]);
        if (valid && used < settings_.preConfiguredControllers.size())
        {
            auto number = [](const std::string& text)
            {
                return CJR4LineReader::ParseInt(text, 0);
            };
            // The values follow the order of the struct's members, not that of the file's columns:
            // the name is the first column but the last member here. Changing either order means
            // changing these indexes.
            settings_.preConfiguredControllers[used++] = {number(f[5]), number(f[8]), number(f[6]), number(f[7]), f[1],
                                                          number(f[4]), number(f[3]), f[2],         f[0]};
        }
    }
}

void CSettingsReader::ReadHotKeys(CJR4LineReader& lines)
{
    if (!lines.NextDataLine())
        return;
    // The cut comes before the split, so a piece that crosses the limit is compared in its
    // shortened form.
    const std::string line = lines.RestOfLine().substr(0, kHotKeyLineLimit);
    // Passing kHotKeyCount is what should hold the number of pieces to the size of hotKeyEnables,
    // since the loop below has no bound check of its own.
    const std::vector<std::string> pieces = CJR4LineReader::SplitAtCommas(line, CVarcSettings::kHotKeyCount);
    // Case does not matter here, unlike in YesFlag. Keys beyond the last piece keep the defaults
    // ReadText applied.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        settings_.hotKeyEnables[i] = strcasecmp(pieces[i].c_str(), "True") == 0 ? 1 : 0;
}
