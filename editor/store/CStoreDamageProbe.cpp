#include "CStoreDamageProbe.h"

#include "CStoreFolders.h"
#include "CVarcEditor.h"
#include "DSDatabase.h"
#include "DSMgr.h"
#include "PathMapping.h"
#include "ShellFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <set>

namespace
{

namespace fs = std::filesystem;

constexpr const char* kProbeOwner = "VarcStoreProbe";

// A new, empty folder of this process's own; empty when none could be made.
fs::path NewTemporaryFolder()
{
    std::error_code error;
    std::string pattern = (fs::temp_directory_path(error) / "varc-store-probe-XXXXXX").string();
    if (error || mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

} // namespace

CStoreDamageProbe::CStoreDamageProbe(const std::string& documentFolder, const std::vector<std::string>& devices)
    : storeFolder_(documentFolder + CStoreFolders::kStoreName), copyRoot_(NewTemporaryFolder())
{
    if (!copyRoot_.empty() && ShellFolder::CopyContents(storeFolder_, CopyOfStore().string()) == 0)
        Probe(devices);
}

CStoreDamageProbe::~CStoreDamageProbe()
{
    std::error_code error;
    if (!copyRoot_.empty())
        fs::remove_all(copyRoot_, error);
}

fs::path CStoreDamageProbe::CopyOfStore() const
{
    return copyRoot_ / CStoreFolders::kStoreName;
}

// Opening the copy repairs it as opening the store would repair the store.
void CStoreDamageProbe::Probe(const std::vector<std::string>& devices)
{
    DSMgr manager;
    manager.SetRoot(copyRoot_.string());
    const int connection = manager.OpenConnection(kProbeOwner);
    if (connection < 0 || !manager.OpenDatabase(connection, CStoreFolders::kStoreName))
        return;
    StoreDamage damage{manager.LostObjects(connection), {}, {}};
    DSObjectRef ref;
    for (const std::string& device : devices)
        if (!manager.FindObject(connection, device, ref))
            damage.missingDevices.insert(device);
    const std::set<std::string> catalogue(devices.begin(), devices.end());
    CStoreDamageNotice::Facts facts;
    Sort(
        damage, [&](const std::string& name) { return catalogue.count(name) > 0; },
        [&](const std::string& name)
        { return !CVarcEditor::IsStoreKey(name) && manager.FindObject(connection, name, ref); },
        facts);
    devices_ = std::move(facts.devices);
    otherObjects_ = std::move(facts.otherObjects);
}

void CStoreDamageProbe::Sort(const StoreDamage& damage, const NameTest& catalogued, const NameTest& stored,
                             CStoreDamageNotice::Facts& facts)
{
    std::set<std::string> devices = damage.missingDevices;
    for (const std::string& object : damage.lostObjects)
    {
        if (catalogued(object))
            devices.insert(object);
        else if (stored(object))
            facts.otherObjects.push_back(object);
    }
    facts.devices.assign(devices.begin(), devices.end());
}

std::string CStoreDamageProbe::KeepOriginalsAside()
{
    keptAside_ = DSDatabase::KeepFilesAsFound(storeFolder_ + "\\" + CStoreFolders::kStoreName);
    return keptAside_;
}

void CStoreDamageProbe::ForgetOriginals()
{
    std::error_code error;
    if (!keptAside_.empty())
        fs::remove_all(ResolvePath(keptAside_), error);
    keptAside_.clear();
}

void CStoreDamageProbe::RepairStore() const
{
    ShellFolder::CopyContents(CopyOfStore().string(), storeFolder_);
}
