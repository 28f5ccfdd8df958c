#pragma once

#include "DocumentLifeModel.h"

#include <filesystem>
#include <string>

class CQvlDataStore;

// The installation folder as the model sees it: the added panels (named
// "P" and three digits) that each document file, each kept document, the
// live store and its working copy hold, and in the stores the first
// source's name ("CAM  1" and two digits once renamed), the controller's
// Max Inputs, the keys of KOR32_Panel and its kept edit session that hold
// CAM 2, and the device description list. The store folders
// are read from copies, so that an editor that has them open is not
// disturbed.
class InstallationOnDisk
{
public:
    InstallationOnDisk(std::filesystem::path folder, std::array<std::string, DocumentLifeModel::kDocuments> documents,
                       std::filesystem::path scratch);

    DocumentLifeModel::Disk Read() const;
    std::string DocumentPath(int document) const;
    // The live store's device description list.
    std::filesystem::path DescriptionListPath() const;
    // What a failure report shows of a disk state.
    static std::string Describe(const DocumentLifeModel::Disk& disk);

    static DocumentLifeModel::Panels PanelsOfDocument(const std::string& path);
    // The store of an installation folder.
    DocumentLifeModel::Store StoreIn(const std::filesystem::path& folder) const;

    // The crosspoint lists the working copy holds, as their store object's
    // data.
    std::string SavedCrosspoints() const;

private:
    DocumentLifeModel::Store StoreOf(const std::filesystem::path& storeFolder) const;
    // Opens a copy of the store folder in the scratch folder.
    bool OpenCopyOf(const std::filesystem::path& storeFolder, CQvlDataStore& store) const;

    std::filesystem::path folder_;
    std::array<std::string, DocumentLifeModel::kDocuments> documents_;
    std::filesystem::path scratch_;
};
