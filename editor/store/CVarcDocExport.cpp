// The source/destination list export and its CSV form.
#include "CVarcDoc.h"

#include "CConfNameFormatter.h"
#include "CSrcDestCsvWriter.h"
#include "CSrcDestExportWriter.h"
#include "CVarcSettings.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <cstdlib>
#include <filesystem>

namespace
{

constexpr const char* kBlankExport = "You can not Export a blank Src/Dest List. Export failed.";

std::string Trimmed(std::string text)
{
    CConfNameFormatter().Trim(text, CConfNameFormatter::trimBoth);
    return text;
}

// The number in the first field of the line, when it is a data line.
bool RevisionOfLine(const std::string& line, int& revision)
{
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] == '#')
        return false;
    // Without a comma find gives npos and the whole line is taken. "12, x" gives 12; text that
    // does not start with a number gives 0.
    revision = std::atoi(Trimmed(text.substr(0, text.find(','))).c_str());
    return true;
}

} // namespace

std::string CVarcDoc::ExportDate() const
{
    const std::time_t now = Now();
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so 2 and 124 stand for March 2024.
    return TwoDigits(local.tm_mon + 1) + "/" + TwoDigits(local.tm_mday) + "/" + std::to_string(local.tm_year + 1900);
}

// "<last folder name of the store>_<suffix>".
std::string CVarcDoc::ExportFileName(const std::string& suffix) const
{
    // Separators at the end are dropped first, since a path ending in one has nothing after its
    // last separator to serve as the folder name.
    std::string directory = dataStore.GetDirectory();
    while (!directory.empty() && (directory.back() == '\\' || directory.back() == '/'))
        directory.pop_back();
    return CConfNameFormatter().SplitPath(directory, 1) + "_" + suffix;
}

// One folder level; an existing folder is fine.
bool CVarcDoc::MakeExportDirectory(const std::string& directory)
{
    // The error code is tested, not the return value: create_directory returns false for a folder
    // that already exists but sets no error. A missing parent folder does set one, because a
    // single level is made.
    std::error_code error;
    std::filesystem::create_directory(ResolvePath(directory), error);
    if (!error)
        return true;
    ShowMessageBox(
        Format("Could not create Export directory %s.  Check Permissions", PathOnThisComputer(directory).c_str()));
    return false;
}

// Common first step of the exports. It returns 0 when the document has no controller, and the
// model is then left unloaded; otherwise the model, name and address are filled for the caller's
// header.
int CVarcDoc::LoadExportModel(CJR4Editor& model, std::string& name, std::string& address)
{
    name = model.FindControllerName();
    if (name.empty())
        return 0;
    model.LoadByName(name);
    dataStore.IsDeviceActive(name);
    dataStore.GetDeviceIpAddress(name, address);
    return 1;
}

// The event is an index into the export settings and is range-checked before it is used there. An
// event whose active text is not "1" ends the export; only event 0, the manual one, explains this
// to the user, the others stop silently.
void CVarcDoc::ExportSrcDestList(int event)
{
    const CVarcSettings& settings = TheSettings();
    if (event < 0 || event >= CVarcSettings::kExportEventCount || settings.exportEvents[event].active != "1")
    {
        if (event == 0)
            ShowMessageBox("You can't Export Src/Dest List Manually. You have selected Automatic Export Option. "
                           "Export failed.");
        return;
    }
    const std::string fileName = ExportFileName("VarcExport.txt");
    // The revision has to be read before WriteExportFile opens the same path for replacing,
    // because it is counted up from the number in the previous export.
    const int revision = GetNextRevision(settings.exportDirectory + "\\" + fileName);
    WriteExportFile(settings.exportDirectory, fileName, "Src/Dest List File",
                    [this, revision](TextFileWriter& file)
                    {
                        if (WriteSrcDestExport(file, revision) != 1)
                            return 0;
                        file.Write("\n[END_INI]\n\n\n");
                        return 1;
                    });
}

// Shared frame of the exports: it makes the folder, opens the file, lets body fill it and reports
// the outcome. The body returns 1 when it wrote a list; any other value is reported as a blank
// list.
void CVarcDoc::WriteExportFile(const std::string& directory, const std::string& fileName, const std::string& what,
                               const std::function<int(TextFileWriter&)>& body)
{
    if (!MakeExportDirectory(directory))
        return;
    const std::string path = directory + "\\" + fileName;
    TextFileWriter file;
    if (!file.Open(path, TextFileWriter::replace))
    {
        ShowMessageBox(Format("Export %s failed in: %s", what.c_str(), PathOnThisComputer(path).c_str()));
        return;
    }
    const bool blank = body(file) != 1;
    // The file is closed before anything is reported, and a failed close outranks the blank
    // message, so success is told only after both the body and the close succeeded.
    const bool written = file.Close();
    if (!written)
        ShowMessageBox(Format("Export %s failed in: %s", what.c_str(), PathOnThisComputer(path).c_str()));
    else
        ShowMessageBox(
            blank ? std::string(kBlankExport)
                  : Format("Export %s completed succesfully in: %s", what.c_str(), PathOnThisComputer(path).c_str()));
}

int CVarcDoc::WriteSrcDestExport(TextFileWriter& file, int revision)
{
    CJR4Editor model;
    CSrcDestExportWriter::Header header;
    if (LoadExportModel(model, header.controllerName, header.controllerAddress) == 0)
        return 0;
    header.storeDirectory = dataStore.GetDirectory();
    header.date = ExportDate();
    header.revision = revision;
    CSrcDestExportWriter(file, model).Write(header);
    return 1;
}

// A file that can't be opened gives revision 1, as for a first export. Otherwise the last data
// line in the [REVISION] section counts: "[REVISION]" followed by "4, x" gives 5. A file without
// such a line also gives 1, since the count starts at 0.
int CVarcDoc::GetNextRevision(const std::string& path)
{
    TextFileReader file;
    if (!file.Open(path))
        return 1;
    int revision = 0;
    bool inRevision = false;
    std::string line;
    while (file.ReadLine(line))
    {
        const std::string text = Trimmed(line);
        // Any line starting with '[' opens a new section, so numbers in other sections are not
        // taken for a revision. The rfind from position 0 is a test for the prefix.
        if (!text.empty() && text[0] == '[')
            inRevision = text.rfind("[REVISION]", 0) == 0;
        else if (inRevision)
            RevisionOfLine(text, revision);
    }
    return revision + 1;
}

// Counterpart of WriteSrcDestExport for the CSV form. It carries the port but no revision, so no
// earlier file has to be read.
int CVarcDoc::ExportSrcDestCsv(TextFileWriter& file)
{
    CJR4Editor model;
    CSrcDestCsvWriter::Header header;
    if (LoadExportModel(model, header.controllerName, header.controllerAddress) == 0)
        return 0;
    header.date = ExportDate();
    header.port = std::to_string(dataStore.GetDeviceAux(header.controllerName));
    CSrcDestCsvWriter(file, model).Write(header);
    return 1;
}

// Unlike ExportSrcDestList this does not look at the export event settings, so it runs whichever
// events are active.
void CVarcDoc::ExportSrcDestCsvCommand()
{
    WriteExportFile(TheSettings().exportDirectory, ExportFileName("VarcCSVExport.csv"), "Src/Dest CSV File",
                    [this](TextFileWriter& file) { return ExportSrcDestCsv(file); });
}
