#pragma once

#include "DocumentLifeModel.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>

// The bytes of the snapshots a walk's model names, taken from the folder
// the first time the model names each one, and the whole folder as the
// model names it: every document, kept file, the lock, the store and its
// working copy file by file, folders included, and nothing else.
class FolderSnapshots
{
public:
    // Path in the folder (folders end with "/") to bytes.
    using Files = std::map<std::string, std::string>;

    FolderSnapshots(std::filesystem::path folder, std::array<std::string, DocumentLifeModel::kDocuments> documents);

    // Takes the snapshots named for the first time from the files that
    // hold them now; the names taken.
    std::vector<DocumentLifeModel::Image> TakeNew(const DocumentLifeModel::Images& named);
    // Takes the snapshot from the store's files as a kill left them, but
    // for the files its writer had not finished.
    void TakeStore(DocumentLifeModel::Image image);
    bool Same(DocumentLifeModel::Image one, DocumentLifeModel::Image other) const;
    // The bytes of a snapshot of one file.
    const std::string& FileOf(DocumentLifeModel::Image image) const;
    Files Expected(const DocumentLifeModel::Images& named) const;
    Files Found() const;
    // A folder's files and folders under their paths in it, a file's bytes
    // under "".
    static Files FilesIn(const std::filesystem::path& path);
    // What differs between the live store and its working copy, one line a
    // file; empty when they hold the same bytes.
    std::string StoreUnlikeWorkingCopy() const;
    // What differs, one line a file; empty when nothing does.
    static std::string Differences(const Files& expected, const Files& found);
    static std::string KeptName(const std::string& document);

private:
    void Take(DocumentLifeModel::Image image, const std::filesystem::path& from);

    std::filesystem::path folder_;
    std::array<std::string, DocumentLifeModel::kDocuments> documents_;
    std::map<DocumentLifeModel::Image, Files> images_;
};
