#pragma once

#include "CVarcSettings.h"

#include <string>

class CBufferMgr;
class CJR4LineReader;
struct DocumentAddresses;
struct SettingsFileValues;

// Reads the settings file "varc.ini" into the settings and the document's
// addresses. Sections are read up to "[END_INI]"; unknown sections are
// passed over; lines beyond a fixed table's size are passed over.
class CSettingsReader
{
public:
    // document may be null: the address sections then change nothing. The
    // small-icons flag goes to the program's view (CConfNameFormatter).
    CSettingsReader(CVarcSettings& settings, DocumentAddresses* document);
    // Reads every value of the file into values, the program's view
    // untouched.
    explicit CSettingsReader(SettingsFileValues& values);

    // 1 when the file was read, 0 when it does not open.
    int Read(const std::string& path);
    // The section loop over a text already in memory (LF line ends).
    void ReadText(const std::string& text);

    // The defaults that every read starts from.
    static void ApplyBackupDefaults(CVarcSettings& settings);
    // The backup, export and temp-file defaults and an empty exclusion list.
    static void ApplyLoadDefaults(CVarcSettings& settings);
    // Empties every pre-configured controller entry.
    static void ResetPreConfiguredControllers(CVarcSettings& settings);

private:
    using SectionReader = void (CSettingsReader::*)(CJR4LineReader& lines);
    struct Section
    {
        const char* header;
        SectionReader read;
    };
    static const Section kSections[];

    void ReadSections(CBufferMgr& buffer);
    // The first field of the section's first data line, trimmed; false when
    // the section has no data line.
    static bool FirstValue(CJR4LineReader& lines, std::string& value);
    static int YesFlag(CJR4LineReader& lines, int current);

    void ReadBackupDirectory(CJR4LineReader& lines);
    void ReadExportDirectory(CJR4LineReader& lines);
    void ReadBackupEvents(CJR4LineReader& lines);
    void ReadExportEvents(CJR4LineReader& lines);
    void ReadTempFileEvents(CJR4LineReader& lines);
    void ReadAllowRename(CJR4LineReader& lines);
    void ReadSmallIcons(CJR4LineReader& lines);
    void ReadCheck4Char(CJR4LineReader& lines);
    void ReadDeviceTooltip(CJR4LineReader& lines);
    void ReadDeviceDescTooltip(CJR4LineReader& lines);
    void ReadEnableAddNewGroupMsg(CJR4LineReader& lines);
    void ReadRestoreTieLines(CJR4LineReader& lines);
    void ReadFilterByAbs(CJR4LineReader& lines);
    void ReadColumnSize(CJR4LineReader& lines);
    void ReadBroadcastAddress(CJR4LineReader& lines);
    void ReadMountPointAddress(CJR4LineReader& lines);
    void ReadExcludeList(CJR4LineReader& lines);
    void ReadPreConfiguredControllers(CJR4LineReader& lines);
    void ReadHotKeys(CJR4LineReader& lines);

    CVarcSettings& settings_;
    DocumentAddresses* document_;
    // Where the small-icons flag goes; null: the program's view.
    int* smallIcons_ = nullptr;
};
