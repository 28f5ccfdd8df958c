#include "CAddDevicePropPage.h"
#include "CPropertyPage.h"
#include "CSrcDestPropSheet.h"
#include "CSrcDstDeviceDefineTabDlg.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestDefineArgs.h"
#include "SrcDestEditorFixture.h"

#include <QImage>

#include <cstdlib>

namespace
{
// A device page that gives back what the test put in.
class StandInPage : public IDevicePage
{
public:
    explicit StandInPage(const char* title) : page_(612) { page_.setWindowTitle(title); }

    CPropertyPage& Page() override { return page_; }
    void LoadValues(const DevicePageValues& values) override { loaded = values; }
    // The values are copied out even when valid is false; the return value alone tells the dialog
    // whether it may go on.
    bool SaveValues(DevicePageValues& values) override
    {
        values = saved;
        return valid;
    }
    void WriteBackRow() override {}
    void StoreLinkPair(int, const std::string&, int, const std::string&) override {}
    int ReservedIndex() const override { return -1; }

    DevicePageValues loaded;
    DevicePageValues saved;
    bool valid = true;

private:
    CPropertyPage page_;
};

class SrcDstDeviceDefineTabDlgTest : public SrcDestEditorFixture
{
protected:
    void SetUp() override
    {
        AddLinkedSources();
        Open(CSrcDestEditor::kSources);
        // The factory is shared by all dialogs, so it has to be set before a test constructs one.
        CSrcDstDeviceDefineTabDlg::SetPageFactory(
            [this](int, bool main)
            {
                auto page = std::make_unique<StandInPage>(main ? "Device" : "Linked Device");
                (main ? mainPage : linkedPage) = page.get();
                return page;
            });
        args.editorId = CSrcDestEditor::kSources;
        args.model = &editor.Model();
        args.list = &editor.List();
        args.prompt = "Fill in the definition for the new device";
    }
    // The factory captures this fixture, so leaving it set would let a later test call into a
    // destroyed object.
    void TearDown() override { CSrcDstDeviceDefineTabDlg::SetPageFactory(nullptr); }

    SrcDestDefineArgs args;
    StandInPage* mainPage = nullptr;
    StandInPage* linkedPage = nullptr;
};
} // namespace

TEST_F(SrcDstDeviceDefineTabDlgTest, AddLinkedDeviceAddsOneTabAndOkWritesMirroredLinks)
{
    CSrcDstDeviceDefineTabDlg dialog(args);
    dialog.Create();
    ASSERT_NE(mainPage, nullptr);
    EXPECT_EQ(mainPage->loaded.prompt, "Fill in the definition for the new device");
    EXPECT_EQ(dialog.Sheet().GetPageCount(), 1);
    dialog.Sheet().ForwardPageChange(true, -1, "", -1);
    // A second request does not add another tab. After the removal below, one more request brings
    // the linked tab back, and its page gets the same prompt as the main one.
    dialog.Sheet().ForwardPageChange(true, -1, "", -1);
    EXPECT_EQ(dialog.Sheet().GetPageCount(), 2);
    dialog.Sheet().ForwardPageChange(false, -1, "", -1);
    EXPECT_EQ(dialog.Sheet().GetPageCount(), 1);
    dialog.Sheet().ForwardPageChange(true, -1, "", -1);
    EXPECT_EQ(linkedPage->loaded.prompt, "Fill in the definition for the new device");
    mainPage->saved.device.fields.name8 = "CAM   02";
    mainPage->saved.device.fields.indexText = "2";
    linkedPage->saved.device.fields.name8 = "VTR   02";
    linkedPage->saved.device.fields.indexText = "4";
    DialogProbe(dialog).Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    const DeviceLinkRecord* primary = editor.Model().SourceLinks().Find(2);
    const DeviceLinkRecord* secondary = editor.Model().SourceLinks().Find(4);
    ASSERT_TRUE(primary && secondary);
    EXPECT_EQ(primary->linkToName, "VTR   02");
    // Each record names the other device: index 2 points to "VTR   02" with tag 1, and index 4
    // back to "CAM   02" with tag 0. The arguments carry the same pair as indexes.
    EXPECT_EQ(primary->tag, 1);
    EXPECT_EQ(secondary->linkToName, "CAM   02");
    EXPECT_EQ(secondary->tag, 0);
    EXPECT_TRUE(args.hasLinked);
    EXPECT_EQ(args.main.fields.linkIndex, 4);
    EXPECT_EQ(args.linked.fields.linkIndex, 2);
}

TEST_F(SrcDstDeviceDefineTabDlgTest, InvalidMainPageKeepsTheDialogOpen)
{
    CSrcDstDeviceDefineTabDlg dialog(args);
    dialog.Create();
    // The page refuses its values, so OK ends in one error message and the dialog does not finish
    // with IDOK.
    mainPage->valid = false;
    ScriptedMessageBoxResponder boxes;
    DialogProbe(dialog).Click(IDOK);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"SaveValues() function Error. Can not Save changes"});
    EXPECT_NE(dialog.result(), IDOK);
}

TEST_F(SrcDstDeviceDefineTabDlgTest, AddDeviceShowsTheDevicePageWithItsPrompt)
{
    // Without a factory the dialog builds its own device page, so mainPage stays null here and the
    // heading is read through the probe.
    CSrcDstDeviceDefineTabDlg::SetPageFactory(nullptr);
    args.label4 = "Source Name (4 Characters or less):";
    args.label8 = "Source Name (8 Characters or less):";
    CSrcDstDeviceDefineTabDlg dialog(args);
    dialog.Create();
    EXPECT_EQ(dialog.Sheet().GetPageCount(), 1);
    DialogProbe probe(dialog);
    EXPECT_EQ(probe.Text(CAddDevicePropPage::kHeading), "Fill in the definition for the new device");
    dialog.show();
    ASSERT_TRUE(PumpUntil([&dialog] { return dialog.isVisible(); }));
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        dialog.grab().toImage().save(QString("%1/DeviceDefinitionDialog.png").arg(folder));
}
