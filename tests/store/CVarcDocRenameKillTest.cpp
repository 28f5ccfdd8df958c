#include "KillTestFixture.h"
#include "RenameDeviceArgs.h"
#include "RevertAnswer.h"

#include <algorithm>
#include <vector>

// The user renames the controller; the rename runs in a child process whose
// files are kept as each of its calls that change the disk finds them (what
// a kill there leaves). Each kept state is opened with No to the revert
// question, and with Yes: the installation has its controller, one and
// readable, under the old name or (once the old object is gone) under the
// new one, and its panel beside it; Yes brings the saved one back.
namespace rename_kill
{

constexpr const char* kController = "JR4";
constexpr const char* kRenamed = "JR4_Main";
constexpr const char* kPanel = "P1";
constexpr int kControllerType = 1;

struct Opened
{
    bool opened = false;
    std::vector<std::string> controllers;
    std::vector<std::string> others;
    std::string controllerData;
    bool revertAsked = false;
    bool damageTold = false;
    std::string boxes;
};

class RenameKillFixture : public KillTestFixture
{
protected:
    void SetUp() override
    {
        KillTestFixture::SetUp();
        if (IsSkipped())
            return;
        ASSERT_EQ(document->dataStore.AddDeviceByFields(kController, kControllerType, 1, "JR4-REV-02"), 1);
        ASSERT_EQ(document->controllerModel.SaveToStore(kController), 1);
        ASSERT_EQ(document->dataStore.AddDevice(kPanel, "KOR-32"), 1);
        ASSERT_EQ(document->dataStore.WriteDeviceData(kPanel, "panel"), 1);
        ASSERT_TRUE(document->OnSaveDocument(path));
        ASSERT_TRUE(document->OnSaveDocument(path));
        savedControllerData = Data(kController);
        ASSERT_FALSE(savedControllerData.empty());
        document->OnCloseDocument();
        document.reset();
        Keep("saved");
    }

    // The child: the controller renamed, counted from the rename's start.
    void Rename()
    {
        CVarcDoc doc;
        OpenInChild(doc);
        dialogs.Answer<RenameDeviceArgs>(
            [](RenameDeviceArgs& args)
            {
                args.newName = kRenamed;
                return IDOK;
            });
        SyscallKiller::Arm();
        doc.RenameDevice(kController, "JR4-REV-02", "");
        _exit(doc.dataStore.FindDevice(kRenamed) >= 0 ? 0 : 4);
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
            (document->dataStore.GetDeviceType(name) == kControllerType ? found.controllers : found.others)
                .push_back(name);
        if (found.controllers.size() == 1)
            found.controllerData = Data(found.controllers.front());
        found.revertAsked = answers.revertAsked;
        found.damageTold = answers.damageTold;
        found.boxes = answers.boxes;
        document->OnCloseDocument();
        document.reset();
        return found;
    }

    // One readable controller under one of its names, the panel beside it,
    // and no damage told.
    void ExpectWhole(const Opened& found, const std::vector<std::string>& names, const std::string& where) const
    {
        const std::vector<std::string> others{kPanel};
        EXPECT_TRUE(found.opened && found.controllers.size() == 1 &&
                    std::find(names.begin(), names.end(), found.controllers.front()) != names.end() &&
                    found.controllerData == savedControllerData && found.others == others && !found.damageTold)
            << where << ": opened " << found.opened << " controllers " << testing::PrintToString(found.controllers)
            << " others " << testing::PrintToString(found.others) << " boxes: " << found.boxes;
    }

    void CheckKilledAt(size_t call, const std::string& where)
    {
        Restore(KeptAt(call));
        const Opened kept = Open(IDNO);
        ExpectWhole(kept, {kController, kRenamed}, "kill at call " + std::to_string(call) + " (" + where + "), No");
        if (!kept.revertAsked)
            return;
        Restore(KeptAt(call));
        ExpectWhole(Open(IDYES), {kController}, "kill at call " + std::to_string(call) + " (" + where + "), Yes");
    }

    std::string savedControllerData;
};

} // namespace rename_kill

using CVarcDocRenameKillTest = rename_kill::RenameKillFixture;

TEST_F(CVarcDocRenameKillTest, NoAfterAKillAtAnyCallOfAControllerRenameOpensTheControllerWhole)
{
    Restore("saved");
    const SyscallKiller::Run whole =
        SyscallKiller::RunChildStopping([&] { Rename(); }, [&](size_t call) { Keep(KeptAt(call)); }, true);
    ASSERT_FALSE(whole.killed);
    ASSERT_EQ(whole.exitCode, 0);
    Keep(KeptAt(0));
    ASSERT_FALSE(whole.calls.empty());
    for (size_t call = 1; call <= whole.calls.size(); ++call)
        CheckKilledAt(call, whole.calls[call - 1]);
    // The rename ended, and the editor with it before a save: No opens the
    // controller under its new name.
    Restore(KeptAt(0));
    ExpectWhole(Open(IDNO), {rename_kill::kRenamed}, "no kill, No");
}
