#include "CQnsData.h"
#include "KillTestFixture.h"
#include "RevertAnswer.h"

#include <algorithm>
#include <vector>

// A master-control chassis on line is added to the installation (as the
// Active Devices pane's "Add Device To System" adds it); the add runs in a
// child process whose files are kept as each of its calls that change the
// disk finds them. Each kept state opened with No to the revert question
// holds one whole installation: the saved devices, and the chassis either
// not at all or with its family, type and model; never a damage notice.
namespace added_kill
{

constexpr const char* kController = "JR4";
constexpr const char* kChassis = "GX1";
constexpr const char* kChassisModel = "GX32 REV B";
constexpr int kControllerType = 1;
constexpr int kMasterControlFamily = 2;
constexpr int kChassisType = 3;

struct Opened
{
    bool opened = false;
    std::vector<std::string> devices;
    int chassisFamily = -1;
    int chassisType = -1;
    std::string chassisModel;
    bool damageTold = false;
    std::string boxes;
};

class AddedDeviceKillFixture : public KillTestFixture
{
protected:
    void SetUp() override
    {
        KillTestFixture::SetUp();
        if (IsSkipped())
            return;
        ASSERT_EQ(document->dataStore.AddDeviceByFields(kController, kControllerType, 1, "JR4-REV-02"), 1);
        ASSERT_EQ(document->controllerModel.SaveToStore(kController), 1);
        ASSERT_TRUE(document->OnSaveDocument(path));
        ASSERT_TRUE(document->OnSaveDocument(path));
        document->OnCloseDocument();
        document.reset();
        Keep("saved");
    }

    static CQnsData Chassis()
    {
        CQnsData record;
        record.SetName(kChassis);
        record.SetFamily(static_cast<int16_t>(kMasterControlFamily));
        record.SetType(static_cast<int16_t>(kChassisType));
        record.SetIpAddress("127.0.0.4");
        record.SetModel(kChassisModel);
        record.SetConfigPort(6002);
        record.SetNodeId(8);
        return record;
    }

    // The child: the chassis added, counted from the add's start.
    void Add()
    {
        CVarcDoc doc;
        OpenInChild(doc);
        const CQnsData record = Chassis();
        SyscallKiller::Arm();
        doc.dataStore.AddDeviceRecord(record);
        _exit(doc.dataStore.FindDevice(kChassis) >= 0 ? 0 : 4);
    }

    Opened Open(int revert)
    {
        Opened found;
        RevertAnswer answers(revert);
        MakeDocument();
        found.opened = document->OnOpenDocument(path);
        std::string name;
        for (int at = document->dataStore.GetNextDevice(-1, name); found.opened && at >= 0;
             at = document->dataStore.GetNextDevice(at, name))
            found.devices.push_back(name);
        found.chassisFamily = document->dataStore.GetDeviceFamily(kChassis);
        found.chassisType = document->dataStore.GetDeviceType(kChassis);
        found.chassisModel = document->dataStore.GetDeviceModel(kChassis);
        found.damageTold = answers.damageTold;
        found.boxes = answers.boxes;
        document->OnCloseDocument();
        document.reset();
        return found;
    }

    static void ExpectWhole(const Opened& found, bool withChassis, const std::string& where)
    {
        const std::vector<std::string> devices =
            withChassis ? std::vector<std::string>{kController, kChassis} : std::vector<std::string>{kController};
        EXPECT_TRUE(found.opened && found.devices == devices && !found.damageTold)
            << where << ": opened " << found.opened << " devices " << testing::PrintToString(found.devices)
            << " boxes: " << found.boxes;
        const bool asAdded = found.chassisFamily == kMasterControlFamily && found.chassisType == kChassisType &&
                             found.chassisModel == kChassisModel;
        EXPECT_TRUE(!withChassis || asAdded) << where << ": family " << found.chassisFamily << " type "
                                             << found.chassisType << " model " << found.chassisModel;
    }
};

} // namespace added_kill

using CVarcDocAddedDeviceKillTest = added_kill::AddedDeviceKillFixture;

TEST_F(CVarcDocAddedDeviceKillTest, NoAfterAKillAtAnyCallOfAMasterControlAddOpensItWholeOrNotAtAll)
{
    Restore("saved");
    const SyscallKiller::Run whole =
        SyscallKiller::RunChildStopping([&] { Add(); }, [&](size_t call) { Keep(KeptAt(call)); }, true);
    ASSERT_FALSE(whole.killed);
    ASSERT_EQ(whole.exitCode, 0);
    Keep(KeptAt(0));
    for (size_t call = 1; call <= whole.calls.size(); ++call)
    {
        Restore(KeptAt(call));
        const added_kill::Opened kept = Open(IDNO);
        const bool withChassis =
            std::find(kept.devices.begin(), kept.devices.end(), added_kill::kChassis) != kept.devices.end();
        ExpectWhole(kept, withChassis, "kill at call " + std::to_string(call) + " (" + whole.calls[call - 1] + ")");
    }
    // The add ended, and the editor with it before a save: No opens the
    // chassis as it was added, and the next save and open keep it.
    Restore(KeptAt(0));
    ExpectWhole(Open(IDNO), true, "no kill, No");
}

// Saved with the installation, the chassis opens again as it was, and the
// store it has an object in is whole: no damage is told.
TEST_F(CVarcDocAddedDeviceKillTest, ASavedMasterControlDeviceOpensAgainWithoutADamageNotice)
{
    Restore("saved");
    MakeDocument();
    ASSERT_TRUE(document->OnOpenDocument(path));
    document->dataStore.AddDeviceRecord(Chassis());
    ASSERT_TRUE(document->OnSaveDocument(path));
    document->OnCloseDocument();
    document.reset();
    ExpectWhole(Open(IDNO), true, "saved, opened again");
}
