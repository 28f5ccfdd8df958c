#include "InstallationOnDisk.h"

#include "CQvlDataStore.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"

#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

bool IsAddedPanel(const std::string& name)
{
    static const std::regex added("P[0-9]{3}");
    return std::regex_match(name, added);
}

std::string Listed(const DocumentLifeModel::Panels& panels)
{
    std::string text = "{";
    for (const std::string& panel : panels)
        text += " " + panel;
    return text + " }";
}

std::string Listed(const std::optional<DocumentLifeModel::Panels>& panels)
{
    return panels ? Listed(*panels) : std::string("none");
}

} // namespace

InstallationOnDisk::InstallationOnDisk(fs::path folder,
                                       std::array<std::string, DocumentLifeModel::kDocuments> documents,
                                       fs::path scratch)
    : folder_(std::move(folder)), documents_(std::move(documents)), scratch_(std::move(scratch))
{
}

std::string InstallationOnDisk::DocumentPath(int document) const
{
    return (folder_ / documents_[static_cast<size_t>(document)]).string();
}

DocumentLifeModel::Disk InstallationOnDisk::Read() const
{
    DocumentLifeModel::Disk disk;
    for (int document = 0; document < DocumentLifeModel::kDocuments; ++document)
    {
        const size_t index = static_cast<size_t>(document);
        disk.saved[index] = PanelsOfDocument(DocumentPath(document));
        const std::string kept = CVarcDoc::UnsavedDocumentPath(DocumentPath(document));
        if (fs::exists(kept))
            disk.kept[index] = PanelsOfDocument(kept);
    }
    disk.store = PanelsOfStore(folder_ / CStoreFolders::kStoreName);
    if (fs::exists(folder_ / CStoreFolders::kWorkingCopyName))
        disk.workingCopy = PanelsOfStore(folder_ / CStoreFolders::kWorkingCopyName);
    return disk;
}

DocumentLifeModel::Panels InstallationOnDisk::PanelsOfDocument(const std::string& path)
{
    std::vector<std::string> devices;
    DocumentLifeModel::Panels panels;
    if (!CVarcDoc::WhyNotADocument(path, devices).empty())
        return {"(unreadable)"};
    for (const std::string& device : devices)
        if (IsAddedPanel(device))
            panels.insert(device);
    return panels;
}

DocumentLifeModel::Panels InstallationOnDisk::PanelsOfStore(const fs::path& storeFolder) const
{
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
    fs::copy(storeFolder, scratch_ / CStoreFolders::kStoreName, fs::copy_options::recursive);
    CQvlDataStore store;
    DocumentLifeModel::Panels panels;
    if (store.OpenStore(scratch_.string() + "/", CStoreFolders::kStoreName, 3) < 0)
        return {"(unreadable)"};
    std::string name;
    std::string type;
    for (int found = store.GetNextStoreObject(-1, name, type); found != -1;
         found = store.GetNextStoreObject(0, name, type))
        if (found == 1 && IsAddedPanel(name))
            panels.insert(name);
    store.CloseDatabase();
    store.CloseSession();
    return panels;
}

std::string InstallationOnDisk::Describe(const DocumentLifeModel::Disk& disk)
{
    std::ostringstream text;
    for (size_t document = 0; document < disk.saved.size(); ++document)
        text << "document " << document << " saved " << Listed(disk.saved[document]) << " kept "
             << Listed(disk.kept[document]) << "; ";
    text << "store " << Listed(disk.store) << " working copy " << Listed(disk.workingCopy);
    return text.str();
}
