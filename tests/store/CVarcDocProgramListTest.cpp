/*
 * Checks programming by area and by a given list of devices: which areas are offered, which
 * devices get a command and what the user is told. The area tests fill the description rows and
 * script the dialog's answer before they run the app command; the list tests call the document
 * directly. Results are read from the messages, the controller's command files and the QJ queue.
 */
#include "PrgPanelsByAreaArgs.h"
#include "ProgrammingFixture.h"

#include <algorithm>

namespace
{

// The programming installation with description rows that put its panels
// into areas.
class CVarcDocProgramListTest : public ProgrammingFixture
{
protected:
    void Describe(const std::string& name, const std::string& model, const std::string& area)
    {
        TheAppData().deviceDescriptions.push_back({0, name, model, "", area, 0, 0});
    }

    void ChooseArea(const std::string& area)
    {
        dialogs.Answer<PrgPanelsByAreaArgs>(
            [area](PrgPanelsByAreaArgs& args)
            {
                args.chosenArea = area;
                return IDOK;
            });
    }

    std::vector<std::string> SortedCommands(size_t count)
    {
        std::vector<std::string> commands = Commands(count);
        std::sort(commands.begin(), commands.end());
        return commands;
    }
};

} // namespace

TEST_F(CVarcDocProgramListTest, AreaCommandOffersEachAreaOnceAndProgramsItsOnLineDevices)
{
    Describe("Studio", kPanelModel, " North");
    Describe("Booth", kPanelModel, "North");
    Describe("Ghost", kPanelModel, "North");
    Describe("Desk", "", "South");
    Describe("Meter", "DYM-30", "north");
    ChooseArea("North");
    app.OnProgramPanelsByArea();
    ASSERT_EQ(dialogs.Calls<PrgPanelsByAreaArgs>().size(), 1u);
    // The leading blank of " North" is dropped, so it merges with "North", while "north" stays
    // separate because case counts. Desk's row, with an empty model, adds no South.
    EXPECT_EQ(dialogs.Calls<PrgPanelsByAreaArgs>()[0].areas, (std::vector<std::string>{"North", "north"}));
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Device:  Ghost cannot be program.It's offline"}));
    // Meter is left out because its area differs in case from the chosen one. The offline Ghost
    // does not stop the other two.
    EXPECT_EQ(SortedCommands(2),
              (std::vector<std::string>{"/bin/zebconfig program temp/vrc260312_143005_0/booth.conf",
                                        "/bin/zebconfig program temp/vrc260312_143005_0/studio.conf"}));
    EXPECT_EQ(controller.Connections().size(), 1u);
}

TEST_F(CVarcDocProgramListTest, AreaCommandRefusalsQueueNothing)
{
    app.OnProgramPanelsByArea();
    Describe("Studio", kPanelModel, "North");
    app.OnProgramPanelsByArea();
    // The call before this one has an area but no scripted answer, and it adds no message; an OK
    // with an empty choice does.
    ChooseArea("");
    app.OnProgramPanelsByArea();
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"There are no Areas defined.", "No Area has been selected"}));
    EXPECT_EQ(document->transferSerial, 0);
}

TEST_F(CVarcDocProgramListTest, ControllerGoesAloneAndPanelsShareOneRequest)
{
    document->ProgramPanelsByArea({"Studio", "Router", "Booth", "Desk", "", "Ghost"});
    // Router is second in the list yet takes transfer 0, and the panels follow in transfer 1. The
    // empty name and Ghost are passed over without a message.
    EXPECT_EQ(SortedCommands(3),
              (std::vector<std::string>{"/bin/jr4down\r\n/bin/jr4config program temp/vrc260312_143005_0/router.conf",
                                        "/bin/zebconfig program temp/vrc260312_143005_1/booth.conf",
                                        "/bin/zebconfig program temp/vrc260312_143005_1/studio.conf"}));
    EXPECT_EQ(controller.Connections().size(), 2u);
    EXPECT_EQ(app.qjManager.QueuedCount(), 1u);
    EXPECT_TRUE(document->qjRequests.empty());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CVarcDocProgramListTest, OffLineControllerStopsTheListAndDropsItsQJRequests)
{
    lists.discovered.erase(lists.discovered.begin());
    // The controller must be on line even though the list does not name it, and the QJ request for
    // Desk, listed first, must not outlive the stop.
    document->ProgramPanelsByArea({"Desk", "Studio"});
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Program requires a Controller on line and a unique name."}));
    EXPECT_TRUE(document->qjRequests.empty());
    EXPECT_EQ(app.qjManager.QueuedCount(), 0u);
}
