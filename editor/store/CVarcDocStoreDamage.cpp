#include "CConfNameFormatter.h"
#include "CDocumentLife.h"
#include "CKorEditor.h"
#include "CStoreDamageProbe.h"
#include "CVarcDoc.h"
#include "DataStoreTree.h"
#include "DeviceObjectType.h"
#include "PathMapping.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace
{

constexpr int kControllerDeviceType = 1;

// The devices that the documents of the folder name, saved or kept.
std::set<std::string> DevicesNamedInFolder(const std::string& folder)
{
    std::set<std::string> named;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ResolvePath(folder), error))
    {
        std::vector<std::string> devices;
        if (entry.path().extension() == ".vrc" && CVarcDoc::WhyNotADocument(entry.path().string(), devices).empty())
            named.insert(devices.begin(), devices.end());
    }
    return named;
}

} // namespace

std::string CVarcDoc::PathOpened(const std::string& requested) const
{
    return openedInstead_.empty() ? requested : openedInstead_;
}

std::string CVarcDoc::GetTitle() const
{
    const std::string title = CDocument::GetTitle();
    if (openedInstead_.empty() || GetPathName() != openedInstead_)
        return title;
    const CConfNameFormatter names;
    const std::string backupFolder =
        names.SplitPath(names.StripTrailingBackslash(names.SplitPath(openedInstead_, 0)), 1);
    return title + " (backup " + backupFolder + ")";
}

// Damage that opening the store and reading the document found is told to
// the user once; silent when every device was read intact or the damage was
// told before the open began.
CStoreDamageNotice::Choice CVarcDoc::AskAboutStoreDamage(const std::string& path, bool damageTold, std::string& backup)
{
    StoreDamage damage = dataStore.TakeDamage();
    if (keptStoreAtOpen_)
    {
        ForgetDevicesDeletedSinceSave(damage);
        TakeDevicesAddedSinceSave(path);
    }
    if (damageTold)
        return CStoreDamageNotice::Choice::Continue;
    CStoreDamageNotice::Facts facts;
    SortDamaged(damage, facts);
    facts.keptAside = damage.keptAside;
    return TellDamage(path, false, facts, backup);
}

// The store kept at an open after an abrupt end holds the unsaved work: a
// device it has no object for was deleted since the last save, which only
// the catalogue of the next save would have said. It goes from the opened
// catalogue too, the document counting as changed; the working copy still
// holds it as saved.
void CVarcDoc::ForgetDevicesDeletedSinceSave(StoreDamage& damage)
{
    for (const std::string& name : damage.missingDevices)
        dataStore.DeleteDeviceNoPrompt(name);
    damage.missingDevices.clear();
}

// Likewise a device added or renamed since the last save has an object in
// the kept store that its working copy lacks and that no document of the
// folder, saved or kept, names: only the catalogue the abrupt end lost
// named it. It joins the opened catalogue as Add Panel, or the rename of a
// panel or of the controller, made it, or as its object's type describes a
// device no plug-in edits (a master-control one), so that the store and the catalogue
// are one whole state again (an object that a delete kept in the store is in
// the working copy, and stays out of the catalogue; an entry whose name a
// kill during a delete cut off is no device; an edit's copy is none either).
// The installation has one controller: a second one, which a kill in the
// middle of its rename leaves beside the first, stays out.
void CVarcDoc::TakeDevicesAddedSinceSave(const std::string& path)
{
    const std::string folder = CConfNameFormatter().SplitPath(path, 0);
    const std::set<std::string> named = DevicesNamedInFolder(folder);
    // A working copy that could not be read names nothing: then nothing is
    // taken.
    const CStoreDamageProbe saved(folder, {}, CStoreFolders::kWorkingCopyName);
    if (saved.StoredObjects().empty())
        return;
    bool controllerCatalogued = CataloguesController();
    std::string name;
    std::string type;
    for (int at = dataStore.GetNextStoreObject(-1, name, type); at >= 0;
         at = dataStore.GetNextStoreObject(at, name, type))
    {
        if (at != 1 || name.empty() || CVarcEditor::IsStoreKey(name) || named.contains(name) ||
            saved.StoredObjects().contains(name))
            continue;
        const std::string model = PluginToModelName(type);
        DeviceObjectType::Described device;
        if (DataStoreTree::IsPanelModel(model))
            dataStore.RestoreCatalogueEntry(name, model, CKorEditor::kRouterFamily, CKorEditor::kPanelType);
        else if (DataStoreTree::IsControllerModel(model) && !std::exchange(controllerCatalogued, true))
            dataStore.RestoreCatalogueEntry(name, model, CKorEditor::kRouterFamily, kControllerDeviceType);
        else if (DeviceObjectType::Read(type, device))
            dataStore.RestoreCatalogueEntry(name, device.model, device.family, device.type);
    }
}

bool CVarcDoc::CataloguesController() const
{
    std::string name;
    for (int at = dataStore.GetNextDevice(-1, name); at >= 0; at = dataStore.GetNextDevice(at, name))
        if (dataStore.GetDeviceType(name) == kControllerDeviceType)
            return true;
    return false;
}

// A store that a probe on a copy of its files finds damaged is told before
// the open gives up the installation that is open, with its damaged files
// already kept aside: Cancel leaves everything as it was. The probe is
// handed on when the user continues, for the open to take its repair. The
// store open now was probed when it was opened.
CStoreDamageNotice::Choice CVarcDoc::AskAboutProbedDamage(const std::string& path,
                                                          const std::vector<std::string>& devices,
                                                          std::unique_ptr<CStoreDamageProbe>& damage,
                                                          std::string& backup)
{
    const CConfNameFormatter names;
    const std::string folder = names.SplitPath(path, 0);
    if (HasOpenStore() &&
        names.StripTrailingBackslash(folder) == names.StripTrailingBackslash(StoreDirectoryWithSeparator()))
        return CStoreDamageNotice::Choice::Continue;
    // After an abrupt end the store holds unsaved work, where a device
    // deleted since the last save has no object while the saved catalogue
    // still names it: only the stored data is judged before the revert
    // question, the devices once it is answered. That holds too when
    // another document's save made the working copy of such a store, and
    // only this document's kept work asks the question.
    const bool unsavedWork = CDocumentLife::EndedAbruptly(path);
    auto probe = std::make_unique<CStoreDamageProbe>(folder, unsavedWork ? std::vector<std::string>() : devices);
    if (!probe->FoundDamage())
        return CStoreDamageNotice::Choice::Continue;
    CStoreDamageNotice::Facts facts;
    facts.devices = probe->Devices();
    facts.otherObjects = probe->OtherObjects();
    facts.unreadableFiles = probe->UnreadableFiles();
    if (facts.unreadableFiles.empty())
        facts.keptAside = probe->KeepOriginalsAside();
    const CStoreDamageNotice::Choice choice = TellDamage(path, false, facts, backup);
    if (choice == CStoreDamageNotice::Choice::Cancel)
        probe->ForgetOriginals();
    if (choice == CStoreDamageNotice::Choice::Continue)
        damage = std::move(probe);
    return choice;
}

// A document whose store folder is missing is told before the open gives up
// the installation that is open, so that Cancel leaves that one as it was.
CStoreDamageNotice::Choice CVarcDoc::AskAboutMissingStore(const std::string& path,
                                                          const std::vector<std::string>& devices, std::string& backup)
{
    CStoreDamageNotice::Facts facts;
    facts.devices = devices;
    std::sort(facts.devices.begin(), facts.devices.end());
    return TellDamage(path, true, facts, backup);
}

CStoreDamageNotice::Choice CVarcDoc::TellDamage(const std::string& path, bool storeMissing,
                                                CStoreDamageNotice::Facts& facts, std::string& backup)
{
    if (facts.devices.empty() && facts.otherObjects.empty() && facts.unreadableFiles.empty())
        return CStoreDamageNotice::Choice::Continue;
    const std::string folder = CConfNameFormatter().SplitPath(path, 0);
    const std::string documentFile = CConfNameFormatter().SplitPath(path, 1);
    facts.documentPath = path;
    facts.storeFolder = folder + CStoreFolders::kStoreName;
    facts.storeMissing = storeMissing;
    facts.backups = folders_.BackupsOf(folder, documentFile);
    const CStoreDamageNotice::Choice choice = CStoreDamageNotice(facts).Ask();
    continuedAfterDamage_ = choice == CStoreDamageNotice::Choice::Continue;
    if (choice == CStoreDamageNotice::Choice::OpenBackup)
        backup = CStoreFolders::InFolder(facts.backups.front(), documentFile);
    return choice;
}

// Continuing accepts what the store gave back, with the devices that lost
// their objects made again, as the installation's saved state: the damaged
// files are kept aside, so the same loss is not told at every open again.
// Damage found later is new and is told.
void CVarcDoc::KeepWhatWasRecovered(const std::string& path)
{
    if (continuedAfterDamage_)
        ResetWorkingCopy(CConfNameFormatter().SplitPath(path, 0), 0);
}

bool CVarcDoc::OpenBackupInstead(const std::string& backup)
{
    if (!OnOpenDocument(backup))
        return false;
    openedInstead_ = backup;
    return true;
}

void CVarcDoc::SortDamaged(const StoreDamage& damage, CStoreDamageNotice::Facts& facts)
{
    CStoreDamageProbe::Sort(
        damage, [this](const std::string& name) { return dataStore.FindDevice(name) >= 0; },
        [this](const std::string& name)
        {
            std::string ignored;
            return dataStore.ReadDeviceData(name, ignored) == 1;
        },
        facts);
}

// The installation is left as the open found it: the store folder goes back
// to the working copy the open made of it. The backup, when one was chosen,
// opens in its place.
bool CVarcDoc::LeaveDamagedInstallation(const std::string& path, const std::string& backup)
{
    ReleaseLock();
    StartNewTemporaryStore();
    CStoreFolders::TakeBackWorkingCopy(CConfNameFormatter().SplitPath(path, 0));
    OnNewDocument();
    return !backup.empty() && OpenBackupInstead(backup);
}
