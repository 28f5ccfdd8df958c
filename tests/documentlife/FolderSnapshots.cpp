/*
 * Checks a folder byte for byte against what a model says it holds. Each image name is bound once
 * to a map of paths and bytes, by TakeNew or TakeStore, while the files still hold that state.
 * Expected joins those maps into a picture of the whole folder, Found reads the real one in the
 * same form, and Differences compares the two. An image has to be taken before Same, FileOf or
 * Expected asks for it, since at() throws for an unknown one.
 */
#include "FolderSnapshots.h"

#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "TestFiles.h"

namespace fs = std::filesystem;

namespace
{

constexpr const char* kLock = "varc.lock";

// A file's bytes under the key "", a folder's files and folders under
// their paths in it.
FolderSnapshots::Files Read(const fs::path& from)
{
    FolderSnapshots::Files files;
    if (fs::is_regular_file(from))
    {
        files[""] = ReadWholeFile(from.string());
        return files;
    }
    // An absent path gives an empty map, while an empty file gives one entry with no bytes, so
    // Same can tell the two apart.
    if (!fs::is_directory(from))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from))
    {
        const std::string path = fs::relative(entry.path(), from).generic_string();
        // The slash gives an empty folder an entry of its own, so Differences notices when one is
        // missing or left over.
        if (entry.is_directory())
            files[path + "/"] = "";
        else
            files[path] = ReadWholeFile(entry.path().string());
    }
    return files;
}

void PutUnder(const std::string& prefix, const FolderSnapshots::Files& image, FolderSnapshots::Files& into)
{
    // Found lists the store's own folder too, so it needs an entry here: an image holding "a" put
    // under "S" becomes "S/" and "S/a".
    into[prefix + "/"] = "";
    for (const auto& [path, bytes] : image)
        into[prefix + "/" + path] = bytes;
}

} // namespace

FolderSnapshots::FolderSnapshots(fs::path folder, std::array<std::string, DocumentLifeModel::kDocuments> documents)
    : folder_(std::move(folder)), documents_(std::move(documents))
{
}

std::string FolderSnapshots::KeptName(const std::string& document)
{
    return std::string(CVarcDoc::kUnsavedDocumentPrefix) + document;
}

void FolderSnapshots::Take(DocumentLifeModel::Image image, const fs::path& from)
{
    // The first bytes stay: overwriting them would make a later change of the files pass as
    // expected.
    if (!images_.contains(image))
        images_[image] = Read(from);
}

// A file a killed writer left half made ("<name>.new-<process>-<count>")
// belongs to no generation: the next open removes it before it copies the
// store.
void FolderSnapshots::TakeStore(DocumentLifeModel::Image image)
{
    if (images_.contains(image))
        return;
    Files files = Read(folder_ / CStoreFolders::kStoreName);
    // The mark is looked for in the whole path, so "x.new-12-3" goes, and so does whatever lies in
    // a folder named that way.
    std::erase_if(files, [](const auto& file) { return file.first.find(".new-") != std::string::npos; });
    images_[image] = std::move(files);
}

std::vector<DocumentLifeModel::Image> FolderSnapshots::TakeNew(const DocumentLifeModel::Images& named)
{
    std::vector<DocumentLifeModel::Image> taken;
    const auto take = [&](DocumentLifeModel::Image image, const fs::path& from)
    {
        // Take doesn't tell whether it read anything, so the check is made here too, to return
        // just the names taken by this call. When two places share a new name, the first in the
        // order below supplies the bytes.
        if (images_.contains(image))
            return;
        Take(image, from);
        taken.push_back(image);
    };
    for (size_t document = 0; document < documents_.size(); ++document)
    {
        take(named.saved[document], folder_ / documents_[document]);
        if (named.kept[document])
            take(*named.kept[document], folder_ / KeptName(documents_[document]));
    }
    take(named.store, folder_ / CStoreFolders::kStoreName);
    if (named.workingCopy)
        take(*named.workingCopy, folder_ / CStoreFolders::kWorkingCopyName);
    if (named.lock)
        take(*named.lock, folder_ / kLock);
    return taken;
}

bool FolderSnapshots::Same(DocumentLifeModel::Image one, DocumentLifeModel::Image other) const
{
    return images_.at(one) == images_.at(other);
}

const std::string& FolderSnapshots::FileOf(DocumentLifeModel::Image image) const
{
    // Static because the function returns a reference; a snapshot of an absent file or of a folder
    // reads as no bytes.
    static const std::string none;
    const Files& files = images_.at(image);
    return files.contains("") ? files.at("") : none;
}

FolderSnapshots::Files FolderSnapshots::Expected(const DocumentLifeModel::Images& named) const
{
    Files expected;
    for (size_t document = 0; document < documents_.size(); ++document)
    {
        expected[documents_[document]] = FileOf(named.saved[document]);
        if (named.kept[document])
            expected[KeptName(documents_[document])] = FileOf(*named.kept[document]);
    }
    PutUnder(CStoreFolders::kStoreName, images_.at(named.store), expected);
    if (named.workingCopy)
        PutUnder(CStoreFolders::kWorkingCopyName, images_.at(*named.workingCopy), expected);
    if (named.lock)
        expected[kLock] = FileOf(*named.lock);
    return expected;
}

FolderSnapshots::Files FolderSnapshots::Found() const
{
    return Read(folder_);
}

FolderSnapshots::Files FolderSnapshots::FilesIn(const fs::path& path)
{
    return Read(path);
}

std::string FolderSnapshots::StoreUnlikeWorkingCopy() const
{
    // The working copy is the expected side, so "missing" names a file that the live store lacks.
    return Differences(Read(folder_ / CStoreFolders::kWorkingCopyName), Read(folder_ / CStoreFolders::kStoreName));
}

std::string FolderSnapshots::Differences(const Files& expected, const Files& found)
{
    std::string differences;
    for (const auto& [path, bytes] : expected)
    {
        const auto there = found.find(path);
        if (there == found.end())
            differences += "\n    missing " + path;
        else if (there->second != bytes)
            differences += "\n    differs " + path + " (" + std::to_string(there->second.size()) + " bytes, " +
                           std::to_string(bytes.size()) + " expected)";
    }
    // The first pass can't see extra files. With "a" expected at 3 bytes, and "a" at 2 bytes and
    // an empty "b" found, the result is "differs a (2 bytes, 3 expected)" and then "not expected b
    // (0 bytes)".
    for (const auto& [path, bytes] : found)
        if (!expected.contains(path))
            differences += "\n    not expected " + path + " (" + std::to_string(bytes.size()) + " bytes)";
    return differences;
}
