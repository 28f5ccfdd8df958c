#include "CGetDeviceEncodeThread.h"
#include "CGridWidget.h"
#include "CKorEditor.h"
#include "CVarcAppData.h"
#include "CWorkingViewGrids.h"
#include "DeviceMenuRules.h"
#include "EventPump.h"
#include "ImportExportCommandRules.h"
#include "LiveControllerOnSample.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace
{

// The KOR-SD16 "BOOTH" as the panel writes its text for the controller:
// it reaches CAM 1 of its keypad group CAM and leaves the rest of the group
// out, and leaves out every destination of its group VTR.
const char* const kTextFromThePanel = "[CONFIG_DEFINITION_DATA_START]\r\n"
                                      "[ROUTER_SOURCE_DEFINITIONS_START]\r\n"
                                      "CAM    1,C  1\r\n"
                                      "EXCLUDED,EXCL\r\n"
                                      "\r\n"
                                      "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]\r\n"
                                      "EXCLUDED,EXCL\r\n"
                                      "\r\n"
                                      "[PANEL_KEYPAD_BUTTON_DEFINITIONS_START]\r\n"
                                      "CAM     ,C   ,01\r\n"
                                      "\r\n"
                                      "[PANEL_KEYPAD_DESTINATIONS_BUTTON_DEFINITIONS_START]\r\n"
                                      "VTR     ,V   ,01\r\n"
                                      "\r\n"
                                      "[END_CONFIG_FILE]\r\n";

// The sample's controller on line with a KOR-SD16 "BOOTH" whose text the
// controller has the panel generate; the encoding-import reader runs as in
// the program, without its pauses.
class ReadBackJourneyTest : public LiveControllerOnSample
{
protected:
    void SetUp() override
    {
        LiveControllerOnSample::SetUp();
        ASSERT_NE(CKorEditor::AddNewPanelDevice("BOOTH", "KOR-SD16"), 0);
        GoLive({{"BOOTH", 22, "KOR-SD16"}});
        CGetDeviceEncodeThread::Timing timing;
        timing.worker.checkInterval = std::chrono::milliseconds(2);
        timing.readerPause = std::chrono::milliseconds(0);
        journey.App().encodingImportThread.SetTiming(timing);
        TheAppData().nfsServerReady = true;
        controller.SetGeneratedContent(kTextFromThePanel);
    }

    void TearDown() override
    {
        TheAppData().nfsServerReady = false;
        TheAppData().controllerImportPending = 0;
        LiveControllerOnSample::TearDown();
    }

    // Right-clicks the device's icon in the overview and picks the item.
    void UseDeviceMenu(const std::string& name, int command)
    {
        DeviceRect icon;
        ASSERT_TRUE(
            PumpUntil([&] { return Document().dataStore.GetDeviceRect(name, icon) && icon.right > icon.left; }));
        ASSERT_TRUE(journey.UseDeviceMenu(name, command));
    }

    std::string Stored(const std::string& name)
    {
        std::string text;
        Document().dataStore.ReadDeviceData(name, text);
        return text;
    }

    // The text from the header to the next header.
    static std::string Section(const std::string& text, const std::string& header)
    {
        const std::size_t start = text.find(header);
        if (start == std::string::npos)
            return std::string();
        return text.substr(start, text.find("\n[", start) - start);
    }

    // The names in column 1 of the grid's rows, from row 1.
    std::vector<std::string> GridNames(CWorkingViewGrids::Grid grid)
    {
        std::vector<std::string> names;
        const CGridCtrl& cells = View().Grid(grid)->Grid();
        for (int row = 1; row < cells.GetRowCount(); ++row)
        {
            const std::string text = cells.GetItemText(row, 1);
            if (text.find_first_not_of(' ') != std::string::npos)
                names.push_back(text);
        }
        return names;
    }
};

} // namespace

TEST_F(ReadBackJourneyTest, ImportEncodingRebuildsTheExcludeListsFromTheDevicesThePanelLeftOut)
{
    journey.Messages().Push(IDYES);
    UseDeviceMenu("BOOTH", DeviceMenuRules::ID_IMPORT_ENCODING);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return Stored("BOOTH").find("EXCLUDED") == std::string::npos &&
                   Stored("BOOTH").find("[FLASH_VERSION_DATA_START]") != std::string::npos;
        }))
        << "the editor rewrites the text the panel sent: " << Stored("BOOTH");
    const std::string stored = Stored("BOOTH");
    EXPECT_NE(Section(stored, "[ROUTER_SOURCE_DEFINITIONS_EXCLUDE_START]").find("CAM    2"), std::string::npos)
        << stored;
    EXPECT_NE(Section(stored, "[ROUTER_PRIMARY_OUTPUT_DEFINITION_EXCLUDE_START]").find("VTR    2"), std::string::npos)
        << stored;

    ASSERT_TRUE(journey.OpenPanel("BOOTH"));
    ASSERT_EQ(TheAppData().currentView, "KOR-SD16");
    EXPECT_EQ(GridNames(CWorkingViewGrids::kExcludeSources), std::vector<std::string>{"CAM    2"});
    EXPECT_EQ(GridNames(CWorkingViewGrids::kExcludeDestinations), std::vector<std::string>{"VTR    2"});
    EXPECT_EQ(NewMessages().size(), 1u) << "only the question";
}

namespace
{

// On the sample nothing is on line. With the transfer folder served,
// File > Import All Devices Config File, answered Yes, names the controller
// that every import needs instead of ending without a word.
TEST(ReadBackWithNothingOnLine, ImportAllDevicesSaysThatTheControllerIsNotOnLine)
{
    EditorJourney journey;
    ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts();
    TheAppData().nfsServerReady = true;
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDYES);

    ASSERT_TRUE(journey.Click(ImportExportCommandRules::kImportAllDevices));

    ASSERT_TRUE(journey.Settle([&] { return journey.Messages().Texts().size() > shown + 1; }, 10000))
        << "only the question: " << journey.MessageTexts();
    TheAppData().nfsServerReady = false;
    EXPECT_EQ(journey.Messages().Texts().back(), "Import Encoding requires a Controller on line and a unique name.");
}

} // namespace
