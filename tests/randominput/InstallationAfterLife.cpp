#include "InstallationAfterLife.h"

#include "CSampleInstallation.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "FolderSnapshots.h"
#include "InstallationOnDisk.h"
#include "TestFiles.h"
#include "WorkingNotes.h"

#include <vector>

namespace fs = std::filesystem;

namespace
{

constexpr const char* kLockFile = "varc.lock";
constexpr const char* kUnreadable = "(unreadable)";
// Where a stop keeps a new installation: folders "UnsavedWork_<time>".
constexpr const char* kKeptNewInstallationsFolder = "c/qvl";
constexpr const char* kKeptNewWorkPrefix = "UnsavedWork_";

// The names a writer gives what it has not finished: "<file>.new-<process>-
// <count>", "<folder>.new", "<folder>.old", "<document>.saving".
bool HalfWritten(const std::string& name)
{
    return name.find(".new") != std::string::npos || name.ends_with(".old") || name.ends_with(".saving");
}

} // namespace

InstallationAfterLife::Told InstallationAfterLife::Told::Of(const std::string& line)
{
    Told told;
    const size_t changed = line.rfind(" changed ");
    if (changed == std::string::npos)
        return told;
    told.document = line.substr(0, changed);
    told.changed = line.compare(changed + 9, 1, "1") == 0;
    return told;
}

InstallationAfterLife::InstallationAfterLife(fs::path folder, fs::path root, fs::path scratch)
    : folder_(std::move(folder)), root_(std::move(root)), scratch_(std::move(scratch))
{
}

void InstallationAfterLife::Begin()
{
    keptNewBefore_ = KeptNewInstallations();
}

std::string InstallationAfterLife::Broken(Ending ending, const Told& told) const
{
    std::string broken;
    if (fs::exists(folder_ / kLockFile))
        broken += "\n    the lock " + (folder_ / kLockFile).string() + " is left";
    broken += Leftovers() + Unwhole() + KeptWork(ending, told);
    return broken.empty() ? std::string() : "the installation's folder breaks the rule of a document's life:" + broken;
}

std::string InstallationAfterLife::Leftovers() const
{
    std::string found;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder_, error); !error && entry != fs::end(entry);
         entry.increment(error))
        if (HalfWritten(entry->path().filename().string()))
            found += "\n    half written: " + entry->path().string();
    return found;
}

std::string InstallationAfterLife::Unwhole() const
{
    const std::string document = CSampleInstallation::kDocumentName;
    try
    {
        const DocumentLifeModel::Disk disk = InstallationOnDisk(folder_, {document, document}, scratch_).Read();
        std::string unwhole;
        if (disk.store.panels.contains(kUnreadable))
            unwhole += "\n    the live store does not open as a store";
        if (disk.workingCopy && disk.workingCopy->panels.contains(kUnreadable))
            unwhole += "\n    the working copy does not open as a store";
        return unwhole;
    }
    catch (const fs::filesystem_error& error)
    {
        return "\n    the stores could not be read: " + std::string(error.what());
    }
}

std::string InstallationAfterLife::KeptWork(Ending ending, const Told& told) const
{
    if (ending == Ending::kNoStart)
        return std::string();
    if (ending == Ending::kStopped && told.document == "(new)")
    {
        const int kept = KeptNewInstallations() - keptNewBefore_;
        if (told.changed && kept == 0)
            return "\n    the stop kept nothing of the changed new installation";
        return std::string();
    }
    if (fs::path(told.document).parent_path() != folder_)
        return std::string();
    if (ending == Ending::kStopped && fs::exists(CVarcDoc::UnsavedDocumentPath(told.document)))
        return KeptDocument(told);
    if (ending == Ending::kStopped && told.changed)
        return "\n    the stop kept no work of the changed " + told.document;
    std::string broken;
    if (fs::exists(CVarcDoc::UnsavedDocumentPath(told.document)))
        broken +=
            "\n    " + CVarcDoc::UnsavedDocumentPath(told.document) + " is left after " + told.document + " was closed";
    if (fs::exists(folder_ / CStoreFolders::kWorkingCopyName) && !AnyKeptDocument())
        broken += "\n    the working copy is left, but no document of the folder keeps work";
    return broken;
}

// The kept work of the document, whole, and a change: a stop keeps work
// only when the document was changed (by what the shown page held too), so
// the kept document differs from the saved one or the store from its
// working copy.
std::string InstallationAfterLife::KeptDocument(const Told& told) const
{
    const std::string kept = CVarcDoc::UnsavedDocumentPath(told.document);
    std::vector<std::string> devices;
    const std::string why = CVarcDoc::WhyNotADocument(kept, devices);
    if (!why.empty())
        return "\n    the kept " + kept + " is not a document: " + why;
    if (ReadWholeFile(kept) != ReadWholeFile(told.document))
        return std::string();
    FolderSnapshots::Files store = FolderSnapshots::FilesIn(folder_ / CStoreFolders::kStoreName);
    FolderSnapshots::Files copy = FolderSnapshots::FilesIn(folder_ / CStoreFolders::kWorkingCopyName);
    store.erase(WorkingNotes::kFileName);
    copy.erase(WorkingNotes::kFileName);
    return store == copy ? "\n    the stop kept " + kept + ", but neither it nor the store holds a change"
                         : std::string();
}

bool InstallationAfterLife::AnyKeptDocument() const
{
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder_, error); !error && entry != fs::end(entry); entry.increment(error))
        if (entry->path().filename().string().starts_with(CVarcDoc::kUnsavedDocumentPrefix) &&
            entry->path().extension() != ".txt")
            return true;
    return false;
}

int InstallationAfterLife::KeptNewInstallations() const
{
    int count = 0;
    std::error_code error;
    for (auto entry = fs::directory_iterator(root_ / kKeptNewInstallationsFolder, error);
         !error && entry != fs::end(entry); entry.increment(error))
        count += entry->path().filename().string().starts_with(kKeptNewWorkPrefix) ? 1 : 0;
    return count;
}
