/*
 * Decides whether a path the user named would hit a file of an installation, and tells the user
 * when it does. Paths are compared only after both sides have been made absolute and their links
 * followed, so a different spelling or a symbolic link does not hide a match. Refuses asks Holds,
 * which checks names directly in the folder and leaves the store folders to InStores.
 */
#include "CInstallationFiles.h"

#include "CDocumentLock.h"
#include "CQvlDataStore.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "MessageBox.h"
#include "PathMapping.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;

constexpr std::string_view kDocumentExtension = ".vrc";

// The path on this computer, absolute, with its links followed as far as
// they exist.
fs::path Followed(std::string path)
{
    // With a trailing separator the path's file name would be empty and its parent the folder
    // itself. A lone "/" is kept.
    while (path.size() > 1 && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    std::error_code error;
    const fs::path absolute = fs::absolute(ResolvePath(path), error).lexically_normal();
    const fs::path followed = fs::weakly_canonical(absolute, error);
    return error ? absolute : followed;
}

bool IsBelow(const fs::path& inner, const fs::path& outer)
{
    // From /a/s, the path /a/s/x is "x" and counts as below, while /a/t is "../t" and does not.
    // The folder itself gives "." and counts too.
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
}

bool IsInstallationFileName(std::string name)
{
    // Letter case is ignored, so "PLANT.VRC" matches; the names compared with must therefore be
    // lower case.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.ends_with(kDocumentExtension) || name == CDocumentLock::kFileName ||
           name.starts_with(CVarcDoc::kUnsavedDocumentPrefix);
}

} // namespace

bool CInstallationFiles::Holds(const std::string& folder, const std::string& path)
{
    if (folder.empty() || path.empty())
        return false;
    const fs::path installation = Followed(folder);
    const fs::path file = Followed(path);
    // Names count only directly in the folder, while the stores count at every depth.
    return (file.parent_path() == installation && IsInstallationFileName(file.filename().string())) ||
           InStores(folder, path);
}

bool CInstallationFiles::InStores(const std::string& folder, const std::string& path)
{
    if (folder.empty() || path.empty())
        return false;
    const fs::path installation = Followed(folder);
    const fs::path file = Followed(path);
    // Each store folder is followed as well, so a store that is itself a link matches files at its
    // target.
    return std::ranges::any_of(std::array{CStoreFolders::kStoreName, CStoreFolders::kWorkingCopyName},
                               [&](const char* store)
                               { return IsBelow(file, Followed((installation / store).string())); });
}

bool CInstallationFiles::Refuses(const std::string& path, const char* notDone, const char* purpose)
{
    const CQvlDataStore* store = CQvlDataStore::TheDataStore();
    // Without an open store there is nothing to protect, so no path is refused.
    if (store == nullptr || !Holds(store->GetDirectory(), path))
        return false;
    ShowMessageBox(Format("%s: %s is a file of the open installation. Choose another file to %s.", notDone,
                          PathOnThisComputer(path).c_str(), purpose),
                   MB_OK | MB_ICONEXCLAMATION);
    return true;
}
