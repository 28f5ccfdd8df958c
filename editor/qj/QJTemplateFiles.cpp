/*
 * Picks the paths for saving and loading panel templates but reads and writes no template itself.
 * Both choosers start in the folder that Folder creates on demand, and an empty result tells the
 * caller to do nothing.
 */
#include "QJTemplateFiles.h"

#include "DialogService.h"
#include "FileSaveArgs.h"
#include "MessageBox.h"
#include "ProgramFolder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

namespace
{

constexpr const char* kExtension = ".tmp";

bool IsPlainFileName(const std::string& name)
{
    // Separators of both kinds are refused, so a device name cannot lead the proposed path out of
    // the template folder.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

bool IsTemplate(const std::filesystem::directory_entry& entry)
{
    std::string extension = entry.path().extension().string();
    // Lower-casing lets "A.TMP" count as a template. The unsigned char parameter matters because
    // tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::error_code ignored;
    return extension == kExtension && entry.is_regular_file(ignored);
}

} // namespace

std::string QJTemplateFiles::Folder()
{
    const std::string folder = ProgramFolder::Path() + "/TEMPLATES/";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

std::string QJTemplateFiles::ProposedSavePath(const std::string& folder, const std::string& deviceName)
{
    if (!IsPlainFileName(deviceName))
        return "";
    return (folder + deviceName).substr(0, kMaxProposedPath);
}

std::string QJTemplateFiles::FirstTemplate(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (IsTemplate(entry))
            names.push_back(entry.path().string());
    // Directory order is unspecified, so the smallest path is chosen to give a repeatable
    // proposal.
    return names.empty() ? "" : *std::min_element(names.begin(), names.end());
}

std::string QJTemplateFiles::ChooseSaveFile(const std::string& deviceName)
{
    const std::string folder = Folder();
    FileSaveArgs args{"Save As", {{"Template Files", "*.tmp"}}, "tmp", folder, ProposedSavePath(folder, deviceName)};
    return RunDialog(args) == IDOK ? args.path : "";
}

std::string QJTemplateFiles::ChooseTemplateToLoad()
{
    const std::string folder = Folder();
    FileOpenArgs args{"Open", {{"Template file", "*.tmp"}}, "tmp", folder, FirstTemplate(folder)};
    if (RunDialog(args) != IDOK || args.path.empty())
        return "";
    // The question comes only after a file was chosen; answering no gives the same empty result as
    // cancelling.
    return ShowMessageBox(kReplaceQuestion, MB_YESNO) == IDYES ? args.path : "";
}
