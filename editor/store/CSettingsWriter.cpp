/*
 * Puts the settings out as sectioned text that CSettingsReader can read back. Write opens the
 * file, runs the section methods one after another on the same TextFileWriter and ends with the
 * closing header. The values come from the settings, the optional document addresses and a
 * small-icons flag taken at construction. Padding and comment lines are there for people; headers,
 * commas and the order of columns are what the reader depends on.
 */
#include "CSettingsWriter.h"

#include "CConfNameFormatter.h"
#include "DocumentAddresses.h"
#include "SettingsFileValues.h"
#include "TextFileWriter.h"

#include <array>

namespace
{

const std::string kRule66(66, '#');
const std::string kRule131(131, '#');
constexpr const char* kEventComments = "#      EVENTS         ACTIVE\n# ----------------   --------\n";
constexpr const char* kShortDashes = "# -----------\n";
constexpr const char* kAllBroadcast = "255.255.255.255";

const char* YesNo(bool yes)
{
    return yes ? "YES" : "NO";
}

void WriteLine(TextFileWriter& file, const std::string& line)
{
    file.Write(line);
    file.Write("\n");
}

template <std::size_t N>
void WriteEventRows(TextFileWriter& file, const std::array<CVarcSettings::EventRow, N>& rows)
{
    file.Write(kEventComments);
    // The widths are minimums: "Exit" gets two blanks in front, and a longer label is written
    // whole. The reader trims the padding away.
    for (const CVarcSettings::EventRow& row : rows)
        file.Printf("%6s,    %6s\n", row.label.c_str(), row.active.c_str());
    file.Write("\n\n");
}

// A YES/NO section: header, two comment lines and the value.
void WriteFlagSection(TextFileWriter& file, const char* header, const char* comment, bool yes)
{
    file.Printf("%s\n%s\n%s%2s\n", header, comment, kShortDashes, YesNo(yes));
}

// A rule, the section's title lines, a dashed line and the folder.
void WriteDirectorySection(TextFileWriter& file, const char* titleLines, const std::string& folder)
{
    WriteLine(file, kRule66);
    file.Write(titleLines);
    file.Write("# ----------------------------\n");
    // The comma ends the field, so the reader takes the folder as the first field of the line.
    file.Printf(" %6s,\n\n", folder.c_str());
}

// Works on a copy because Quote changes its text in place and the settings are const here.
std::string Quoted(std::string text)
{
    CConfNameFormatter().Quote(text);
    return text;
}

} // namespace

// The view's flag is copied now, so a later change in the view does not reach Write. The settings
// and the document are only referred to and must outlive the writer.
CSettingsWriter::CSettingsWriter(const CVarcSettings& settings, const DocumentAddresses* document)
    : settings_(settings), document_(document), smallIcons_(CConfNameFormatter::GetSmallIcons())
{
}

CSettingsWriter::CSettingsWriter(const SettingsFileValues& values)
    : settings_(values.settings), document_(&values.addresses), smallIcons_(values.smallIcons)
{
}

// The section methods report no errors of their own; Close gives the result for the whole file.
// The closing header has to come last, because the reader stops at it and would pass over any
// section behind it.
bool CSettingsWriter::Write(const std::string& path) const
{
    TextFileWriter file;
    if (!file.Open(path, TextFileWriter::replace))
        return false;
    WriteBackupSections(file);
    WriteExportSections(file);
    WriteExcludeListSection(file);
    WriteViewSections(file);
    WritePreConfiguredControllers(file);
    WriteAddressSections(file);
    WriteLastSections(file);
    file.Write("\n[END_INI]\n\n\n");
    return file.Close();
}

std::string CSettingsWriter::RestoreTieLinesText() const
{
    return YesNo(settings_.restoreTieLines != 0);
}

void CSettingsWriter::WriteBackupSections(TextFileWriter& file) const
{
    WriteDirectorySection(file, "# Backup Settings\n[BACKUP_DIRECTORY]\n#  BACKUP DATASTORE DIRECTORY\n",
                          settings_.backupDirectory);
    file.Write("[BACKUP_EVENTS]\n");
    WriteEventRows(file, settings_.backupEvents);
    file.Printf("[BACKUP_ALLOW_RENAME]\n# ALLOW\n# -----\n%2s\n\n", YesNo(settings_.allowRenameBackup == 1));
}

void CSettingsWriter::WriteExportSections(TextFileWriter& file) const
{
    WriteDirectorySection(file, "# Export Settings\n[EXPORT_DIRECTORY]\n#  EXPORT SRC/DEST LIST DIRECTORY\n",
                          settings_.exportDirectory);
    file.Write("[EXPORT_EVENTS]\n");
    WriteEventRows(file, settings_.exportEvents);
    WriteLine(file, kRule66);
    file.Write("[TEMPFILE_CLR_EVENTS]\n");
    WriteEventRows(file, settings_.tempFileEvents);
}

void CSettingsWriter::WriteExcludeListSection(TextFileWriter& file) const
{
    WriteLine(file, kRule131);
    file.Write("# Datatek Exclude name Lists\n\n[DATATEK_EXCLUDE_NAME8]\n\n#                      \n"
               "#   NAME       REPLACE \n# ---------   ---------\n");
    // Quoting happens before padding, so the blanks stand outside the quotes.
    for (const CVarcSettings::DataExc& pair : settings_.excludeList)
        file.Printf(" %6s,  %6s\n", Quoted(pair.name).c_str(), Quoted(pair.replacement).c_str());
    file.Write("\n\n");
}

// The flags are not tested alike: small icons and check4Char need exactly 1 for YES, the others
// take any nonzero value. A value of 2 would give NO for the first two and YES for a tooltip.
void CSettingsWriter::WriteViewSections(TextFileWriter& file) const
{
    WriteFlagSection(file, "[VIEW_SMALL_ICONS]", "# SMALL ICONS", smallIcons_ == 1);
    WriteFlagSection(file, "[CHECK_4_CHAR]", "# VALIDATE", settings_.check4Char == 1);
    file.Write("\n");
    WriteFlagSection(file, "[VIEW_DEVICE_TOOLTIP]", "# DEVICE_TOOLTIP", settings_.deviceTooltip != 0);
    file.Write("\n");
    file.Printf("[PRINT_DESTINATION_COLUMN_SIZE]\n# COLUMN_SIZE\n%s%2d\n", kShortDashes,
                settings_.printDestinationColumnSize);
    WriteFlagSection(file, "[VIEW_ENABLE_ADDNEWGROUP_MSG]", "# ENABLE_MSG", settings_.enableAddNewGroupMsg != 0);
}

void CSettingsWriter::WritePreConfiguredControllers(TextFileWriter& file) const
{
    file.Write("[PRE_CONFIGURED_CONTROLLERS]\n"
               "#         NAME                   MODEL               IP          PORT N PORT C CATEGORY   FAMILY   "
               "SERVICE   TIER\n"
               "# ------------------  --------------------  --------------------  -----  -----     --        --        "
               "--      --\n");
    for (const PreConfiguredController& c : settings_.preConfiguredControllers)
    {
        // The first empty name ends the table, so entries behind it are not written. The reader
        // fills the table from the front without gaps.
        if (c.name.empty())
            break;
        // Texts are padded and also cut to 20 characters, while numbers are only padded. The nine
        // columns must stay in the order in which ReadPreConfiguredControllers indexes them.
        file.Printf("%20.20s, %20.20s, %20.20s, %5d,    %2d,    %2d,       %2d,       %2d,     %2d\n", c.name.c_str(),
                    c.model.c_str(), c.ip.c_str(), c.portN, c.portC, c.category, c.family, c.service, c.tier);
    }
    file.Write("\n\n");
}

void CSettingsWriter::WriteAddressSections(TextFileWriter& file) const
{
    // Stands in for a missing document, so both sections are written in either case.
    const DocumentAddresses none;
    const DocumentAddresses& document = document_ != nullptr ? *document_ : none;
    // The two branches have different types, so the result is a temporary string; binding it to a
    // const reference keeps it alive until the method returns.
    const std::string& broadcast = document.broadcastAddress.empty() ? kAllBroadcast : document.broadcastAddress;
    file.Printf("[SUB_NET_BROADCAST_IP]\n%20.20s\n\n", broadcast.c_str());
    // There is no fallback here: an empty address comes out as 20 blanks.
    file.Printf("[MOUNTPOINT_IP]\n%20.20s\n\n", document.mountPointAddress.c_str());
}

void CSettingsWriter::WriteLastSections(TextFileWriter& file) const
{
    WriteFlagSection(file, "[VIEW_DEVICE_DESC_TOOLTIP]", "# DEVICE_DESC_TOOLTIP", settings_.deviceDescTooltip != 0);
    file.Write("\n");
    WriteFlagSection(file, "[RESTORE_TIELINES]", "# RESTORE_MSG", settings_.restoreTieLines != 0);
    file.Printf("[HOTKEY_ENABLES]\n# ENABLE HOTKEYS\n%s", kShortDashes);
    // All keys go on one line, each with its comma, because ReadHotKeys takes just one data line.
    // The line break comes from the next Printf.
    for (int enabled : settings_.hotKeyEnables)
        file.Write(enabled == 1 ? "True," : "false,");
    file.Printf("\n[FILTER_DEVNAME_BY_ABS_ANY]\n# FILTER BY\n%s%2s\n", kShortDashes,
                settings_.filterByAbs == 1 ? "ABS" : "ANY");
}
