#include "ShellFolder.h"

#include "DurableFile.h"
#include "PathMapping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

namespace
{

fs::path Beside(const fs::path& folder, const char* suffix)
{
    return folder.string() + suffix;
}

bool IsThere(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

void Remove(const fs::path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
}

bool RenameFolder(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

// The folder (resolved) renamed into the place of `to`, which is kept
// beside as "<to>.old" until then and deleted after.
bool PutInPlace(const fs::path& folder, const fs::path& to)
{
    const fs::path old = Beside(to, ".old");
    Remove(old);
    if (IsThere(to) && !RenameFolder(to, old))
        return false;
    if (!RenameFolder(folder, to))
    {
        RenameFolder(old, to);
        return false;
    }
    DurableFile::Flush(to.parent_path().string());
    Remove(old);
    return true;
}

// The folder a replacement swaps: where the path's chain of symbolic links
// ends, so that a link (a store on another disk) stays a link and the
// folder it leads to gets the new contents.
fs::path Destination(const std::string& path)
{
    return DurableFile::FinalTarget(ResolvePath(path));
}

// The new folder is open to its owner alone until it takes the mode, owner
// and group of the folder it replaces; a new destination gets the mode of
// any new folder.
std::error_code MakeFresh(const fs::path& fresh, const fs::path& target)
{
    std::error_code error;
    fs::create_directories(fresh.parent_path(), error);
    if (!error && ::mkdir(fresh.c_str(), IsThere(target) ? 0700 : 0777) != 0)
        error = std::error_code(errno, std::generic_category());
    return error;
}

// The bytes of one open file written to another; 0, else the error number
// of the call that failed.
int CopyBytes(int from, int to)
{
    std::array<char, 65536> buffer;
    for (;;)
    {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? errno : 0;
        if (!DurableFile::WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            return errno;
    }
}

// The file copied over the target, or as a new one, with its mode. 0, else
// the error number of the call that failed: a disk that fills is told as
// "No space left on device", where the standard library's copy makes an
// I/O error of the short write that comes first.
int CopyFile(const fs::path& from, const fs::path& to)
{
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return errno;
    struct stat status = {};
    const mode_t mode = ::fstat(source, &status) == 0 ? status.st_mode & 07777 : 0600;
    const int target = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    int error = target < 0 ? errno : CopyBytes(source, target);
    if (error == 0 && ::fchmod(target, mode) != 0)
        error = errno;
    if (target >= 0 && ::close(target) != 0 && error == 0)
        error = errno;
    ::close(source);
    return error;
}

int CopyTree(const fs::path& from, const fs::path& to);

// A folder is copied with its entries, a link as what it leads to.
int CopyEntry(const fs::directory_entry& entry, const fs::path& to)
{
    std::error_code error;
    if (entry.is_directory(error))
    {
        fs::create_directory(to, entry.path(), error);
        return error ? error.value() : CopyTree(entry.path(), to);
    }
    if (error)
        return error.value();
    return entry.is_regular_file(error) ? CopyFile(entry.path(), to) : error ? error.value() : ENOTSUP;
}

// Every entry of the folder copied into the other, which is there; files
// of the same name are replaced. 0, else the error number of the step
// that failed.
int CopyTree(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error))
        if (const int failed = CopyEntry(*entry, to / entry->path().filename()); failed != 0)
            return failed;
    return error.value();
}

bool IsFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

// One entry moved into the place of `to`: a folder into a folder of that
// name entry by entry, anything else renamed over an entry of its kind.
bool MoveEntry(const fs::path& from, const fs::path& to)
{
    if (!IsThere(to))
        return RenameFolder(from, to);
    if (IsFolder(from) != IsFolder(to))
        return true;
    return IsFolder(from) ? ShellFolder::MoveContents(from.string(), to.string()) : RenameFolder(from, to);
}

std::string ContentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The folder's regular files by their path below it, with their sizes; false
// when it could not be read.
bool ListFiles(const fs::path& folder, std::map<fs::path, std::uintmax_t>& files)
{
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (entry->is_regular_file(error))
            files[fs::relative(entry->path(), folder, error)] = entry->file_size(error);
    return !error;
}

// Whether a rename can move the folder into the other one; true when that
// cannot be told, so that the rename is tried.
bool OnOneDisk(const fs::path& folder, const fs::path& other)
{
    struct stat one = {};
    struct stat two = {};
    return ::stat(folder.c_str(), &one) != 0 || ::stat(other.c_str(), &two) != 0 || one.st_dev == two.st_dev;
}

// The folder is first renamed as a new folder never completed, which the
// next replacement of it, or FinishReplacement, removes: a stop while it is
// deleted never leaves part of it under its own name. (An old folder beside
// it, which would make that new folder the one put back, is left over from
// a replacement ended long ago.)
bool DeleteWhole(const fs::path& folder)
{
    const fs::path doomed = Beside(folder, ".new");
    Remove(Beside(folder, ".old"));
    Remove(doomed);
    if (!RenameFolder(folder, doomed))
        return false;
    DurableFile::Flush(folder.parent_path().string());
    std::error_code error;
    fs::remove_all(doomed, error);
    return !error;
}

} // namespace

int ShellFolder::CopyContents(const std::string& from, const std::string& to)
{
    std::error_code error;
    const fs::path target = ResolvePath(to);
    fs::create_directories(target, error);
    return error ? error.value() : CopyTree(ResolvePath(from), target);
}

bool ShellFolder::MoveContents(const std::string& from, const std::string& to)
{
    const fs::path source = ResolvePath(from);
    const fs::path target = ResolvePath(to);
    std::error_code error;
    bool moved = true;
    for (fs::directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error))
        moved = MoveEntry(entry->path(), target / entry->path().filename()) && moved;
    return !error && DurableFile::Flush(target.string()) && moved;
}

bool ShellFolder::ReplaceFileWithCopy(const std::string& from, const std::string& to)
{
    // A read that ends early (an I/O error) gives fewer bytes than the file has.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(from, error);
    const std::string bytes = ContentsOf(from);
    return !error && bytes.size() == size && DurableFile::Replace(to, bytes);
}

bool ShellFolder::DeleteTree(const std::string& path)
{
    std::error_code error;
    fs::remove_all(Destination(path), error);
    return !error;
}

bool ShellFolder::Rename(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(ResolvePath(from), ResolvePath(to), error);
    return !error;
}

int ShellFolder::ReplaceWithCopy(const std::string& from, const std::string& to, const Completion& complete)
{
    const fs::path target = Destination(to);
    const fs::path fresh = Beside(target, ".new");
    Remove(fresh);
    std::error_code error = MakeFresh(fresh, target);
    if (!error)
        error = std::error_code(CopyTree(ResolvePath(from), fresh), std::generic_category());
    if (!error && complete && !complete(fresh.string()))
        error = std::make_error_code(std::errc::io_error);
    if (!error && !DurableFile::TakeOwnerAndModeOf(target.string(), fresh.string()))
        error = std::make_error_code(std::errc::operation_not_permitted);
    if (!error && !DurableFile::FlushTree(fresh.string()))
        error = std::make_error_code(std::errc::io_error);
    if (!error && !PutInPlace(fresh, target))
        error = std::make_error_code(std::errc::io_error);
    if (error)
        Remove(fresh);
    return error.value();
}

bool ShellFolder::MoveInPlaceOf(const std::string& from, const std::string& to)
{
    const fs::path target = Destination(to);
    const fs::path folder = Destination(from);
    if (!OnOneDisk(folder, target.parent_path()))
        return ReplaceWithCopy(from, to) == 0 && DeleteWhole(folder);
    Remove(Beside(target, ".new"));
    return DurableFile::TakeOwnerAndModeOf(target.string(), folder.string()) && DurableFile::Flush(folder.string()) &&
           PutInPlace(folder, target);
}

void ShellFolder::FinishReplacement(const std::string& path)
{
    const fs::path folder = Destination(path);
    const fs::path fresh = Beside(folder, ".new");
    const fs::path old = Beside(folder, ".old");
    // The old folder is set aside only once the new one is complete.
    if (!IsThere(folder) && IsThere(old))
        RenameFolder(IsThere(fresh) ? fresh : old, folder);
    Remove(fresh);
    Remove(old);
}

bool ShellFolder::HoldSameFiles(const std::string& first, const std::string& second)
{
    const fs::path one = ResolvePath(first);
    const fs::path other = ResolvePath(second);
    std::map<fs::path, std::uintmax_t> files;
    std::map<fs::path, std::uintmax_t> otherFiles;
    if (!ListFiles(one, files) || !ListFiles(other, otherFiles) || files != otherFiles)
        return false;
    for (const auto& [name, size] : files)
        if (ContentsOf(one / name) != ContentsOf(other / name))
            return false;
    return true;
}
