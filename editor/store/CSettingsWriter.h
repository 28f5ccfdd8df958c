#pragma once

#include "CVarcSettings.h"

#include <string>

class TextFileWriter;
struct DocumentAddresses;
struct SettingsFileValues;

// Writes the settings file "varc.ini" whole: every section in its fixed
// order, then "[END_INI]". The document's addresses are written from the
// given document, or as having none when there is no document.
class CSettingsWriter
{
public:
    // The small-icons flag is the program's view's (CConfNameFormatter).
    CSettingsWriter(const CVarcSettings& settings, const DocumentAddresses* document);
    explicit CSettingsWriter(const SettingsFileValues& values);

    // False when the file cannot be created or written; nothing is reported.
    bool Write(const std::string& path) const;
    // The text of the [RESTORE_TIELINES] value, which the document keeps.
    std::string RestoreTieLinesText() const;

private:
    void WriteBackupSections(TextFileWriter& file) const;
    void WriteExportSections(TextFileWriter& file) const;
    void WriteExcludeListSection(TextFileWriter& file) const;
    void WriteViewSections(TextFileWriter& file) const;
    void WritePreConfiguredControllers(TextFileWriter& file) const;
    void WriteAddressSections(TextFileWriter& file) const;
    void WriteLastSections(TextFileWriter& file) const;

    const CVarcSettings& settings_;
    const DocumentAddresses* document_;
    int smallIcons_;
};
