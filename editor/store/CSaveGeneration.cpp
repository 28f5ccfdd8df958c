/*
 * Saves a document by way of a record file beside it. Write puts the bytes in a temporary file,
 * Commit turns that into the record, and Finish copies the record over the document and removes
 * it. A record still present therefore marks a save that was committed but not finished, which
 * FinishInterrupted completes.
 */
#include "CSaveGeneration.h"

#include "CStoreFolders.h"
#include "DurableFile.h"
#include "ShellFolder.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

CSaveGeneration::CSaveGeneration(std::string document) : document_(std::move(document)) {}

bool CSaveGeneration::Write(std::string_view bytes)
{
    return DurableFile::WriteBeside(DurableFile::FinalTarget(RecordPath()), bytes, written_);
}

bool CSaveGeneration::Commit()
{
    // Cleared whether or not the replacement works, so each Commit needs its own Write.
    const std::string written = std::exchange(written_, std::string());
    return DurableFile::PutInPlace(written, DurableFile::FinalTarget(RecordPath()));
}

bool CSaveGeneration::Finish()
{
    // On failure the record stays, so the copy can be repeated.
    if (!ShellFolder::ReplaceFileWithCopy(RecordPath(), document_))
        return false;
    Abandon();
    return true;
}

void CSaveGeneration::Abandon()
{
    std::error_code error;
    fs::remove(RecordPath(), error);
    DurableFile::Flush(fs::path(document_).parent_path().string());
}

// The store is as the killed save left it: what the save had written to it
// is part of the new generation, so its working copy is made from it first.
bool CSaveGeneration::FinishInterrupted(const std::string& folder,
                                        const std::function<void(const std::string&)>& finishing)
{
    const std::string suffix = kRecordSuffix;
    std::vector<std::string> documents;
    std::error_code error;
    // The names are collected first because Finish removes records from this same folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        const std::string record = entry.path().string();
        if (record.ends_with(suffix) && entry.is_regular_file(error))
            documents.push_back(record.substr(0, record.size() - suffix.size()));
    }
    // A folder that cannot be opened gives false, not "nothing to finish".
    if (documents.empty())
        return !error;
    if (const int failed = CStoreFolders::RenewWorkingCopy(folder); failed != 0)
    {
        errno = failed;
        return false;
    }
    // Stops at the first failure; the records not reached remain for another call.
    return std::all_of(documents.begin(), documents.end(),
                       [&finishing](const std::string& document)
                       {
                           finishing(document);
                           return CSaveGeneration(document).Finish();
                       });
}
