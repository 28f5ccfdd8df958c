#include "CConfNameFormatter.h"
#include "CVarcDoc.h"

#include <algorithm>

std::string CVarcDoc::PathOpened(const std::string& requested) const
{
    return openedInstead_.empty() ? requested : openedInstead_;
}

// Damage that opening the store and reading the document found is told to
// the user once; silent when every device was read intact.
CStoreDamageNotice::Choice CVarcDoc::AskAboutStoreDamage(const std::string& path, bool storeWasMissing,
                                                         std::string& backup)
{
    const StoreDamage damage = dataStore.TakeDamage();
    // A missing store folder was told before the open began.
    if (storeWasMissing)
        return CStoreDamageNotice::Choice::Continue;
    CStoreDamageNotice::Facts facts;
    SortDamaged(damage, facts);
    facts.keptAside = damage.keptAside;
    return TellDamage(path, false, facts, backup);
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
    if (facts.devices.empty() && facts.otherObjects.empty())
        return CStoreDamageNotice::Choice::Continue;
    const std::string folder = CConfNameFormatter().SplitPath(path, 0);
    const std::string documentFile = CConfNameFormatter().SplitPath(path, 1);
    facts.documentPath = path;
    facts.storeFolder = folder + CStoreFolders::kStoreName;
    facts.storeMissing = storeMissing;
    facts.backups = folders_.BackupsOf(folder, documentFile);
    const CStoreDamageNotice::Choice choice = CStoreDamageNotice(facts).Ask();
    if (choice == CStoreDamageNotice::Choice::OpenBackup)
        backup = CStoreFolders::InFolder(facts.backups.front(), documentFile);
    return choice;
}

bool CVarcDoc::OpenBackupInstead(const std::string& backup)
{
    if (!OnOpenDocument(backup))
        return false;
    openedInstead_ = backup;
    return true;
}

// The catalogued devices the store had no object for or whose objects lost
// stored data, and the other objects that lost data and are still in the
// store (a damaged directory also loses entries whose names are noise).
void CVarcDoc::SortDamaged(const StoreDamage& damage, CStoreDamageNotice::Facts& facts)
{
    std::set<std::string> devices = damage.missingDevices;
    for (const std::string& object : damage.lostObjects)
    {
        std::string ignored;
        if (dataStore.FindDevice(object) >= 0)
            devices.insert(object);
        else if (dataStore.ReadDeviceData(object, ignored) == 1)
            facts.otherObjects.push_back(object);
    }
    facts.devices.assign(devices.begin(), devices.end());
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
