#include "CCfgLayoutEditor.h"
#include "CCfgQJ32Editor.h"
#include "CQJConfigurator.h"
#include "Gunzip.h"
#include "ProgrammingFixture.h"
#include "TestFiles.h"

#include <filesystem>

namespace
{

// The installation of the programming fixture, with "Desk" a stored QJ
// panel and the QJ manager running with the application's wiring.
class QJProgrammingEndToEndTest : public ProgrammingFixture
{
protected:
    void SetUp() override
    {
        ProgrammingFixture::SetUp();
        catalogue.BuildCatalogue();
        // Both providers hand out addresses of this fixture's members, so TearDown clears them
        // before the members are destroyed.
        CCfgQJ32Editor::SetInstallationProvider([this] { return &installation; });
        CCfgQJ32Editor::SetCatalogueProvider([this] { return &catalogue; });
        // A local model is enough: SavePanel puts the panel into the document's data store, where
        // the test later finds it.
        CCfgQJ32Editor model;
        model.SetStore(&document->dataStore);
        model.SetLayoutCatalogue(&catalogue);
        model.SetName("Desk");
        model.AddPanel("Desk");
        ASSERT_EQ(model.SavePanel("Desk", "ZEB-QJ32"), 1);
    }

    void TearDown() override
    {
        // The worker is ended before the providers are cleared and the document is torn down, so
        // it cannot use either afterwards. This also runs for a test that did not start the
        // manager.
        app.qjManager.Stop(true);
        app.qjManager.JoinWorker();
        CCfgQJ32Editor::SetInstallationProvider(nullptr);
        CCfgQJ32Editor::SetCatalogueProvider(nullptr);
        ProgrammingFixture::TearDown();
    }

    // A text file the QJ worker could have written.
    std::string TextFile(const std::string& text)
    {
        const std::string path = (dir.Path() / "desk.conf").string();
        WriteWholeFile(path, text);
        return path;
    }

    CJR4Editor installation;
    CCfgLayoutEditor catalogue;
};

} // namespace

TEST_F(QJProgrammingEndToEndTest, ProgrammedQJPanelReachesTheControllerAsTheGzipOfItsText)
{
    ASSERT_TRUE(app.qjManager.Start());
    EXPECT_EQ(document->ProgramDevice("Desk"), 0);
    // Waiting for one command also gives the worker time to finish, since ProgramDevice may return
    // before the transfer takes place.
    const std::vector<std::string> commands = Commands(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], "/bin/zebconfig sendfile temp/vrc260312_143005_1/varcdeskconfig.gz -nodeid " +
                               std::to_string(document->dataStore.GetDeviceId("Desk")) + " -t encoding -c gzip");
    // What the worker wrote, written again the same way for comparison.
    CQJConfigurator writer;
    ASSERT_EQ(writer.CreateConfigFile("Desk", "ZEB-QJ32", false), 1);
    const std::string sent =
        ReadWholeFile((dir.Path() / "root/c/qvl/temp/vrc260312_143005_1/varcdeskconfig.gz").string());
    // The unpacked text is compared because gzip data can differ for the same content, for
    // instance in the time stored in its header.
    EXPECT_EQ(Gunzip(sent), ReadWholeFile(writer.GetFileName()));
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(QJProgrammingEndToEndTest, RefusedQJSendsWriteNothingAndSayWhy)
{
    const std::string text = TextFile("# QJ text\n");
    struct Case
    {
        const char* name;
        std::string path;
        // Null means that the expected text depends on the path and is put together in the loop,
        // as for the file that does not exist.
        const char* message;
    } cases[] = {
        {"Pnl 1", text, "Program QJ Panel: invalid device name Pnl 1"},
        {"a/b", text, "Program QJ Panel: invalid device name a/b"},
        {"a\\b", text, "Program QJ Panel: invalid device name a\\b"},
        {"x..y", text, "Program QJ Panel: invalid device name x..y"},
        {"Desk", text + ".missing", nullptr},
    };
    for (const Case& test : cases)
    {
        const size_t before = messages.Texts().size();
        document->WriteQJConfigGz(test.name, test.path);
        const std::vector<std::string> texts = messages.Texts();
        // Exactly one new box per refusal: a second message, or none, fails here before the text
        // is compared.
        ASSERT_EQ(texts.size(), before + 1) << test.name;
        const std::string expected =
            test.message != nullptr ? test.message : "Program QJ Panel File open error (fp1): " + test.path;
        EXPECT_EQ(texts.back(), expected);
    }
    // A refused send must leave the source text in place.
    EXPECT_TRUE(std::filesystem::exists(text));
    // The first live entry is "Router", the controller. With it gone, even the valid name "Desk"
    // is refused.
    lists.discovered.erase(lists.discovered.begin());
    document->WriteQJConfigGz("Desk", text);
    EXPECT_EQ(messages.Texts().back(), "Program requires a Controller on line and a unique name.");
    EXPECT_TRUE(std::filesystem::exists(text));
    EXPECT_TRUE(controller.CommandFiles().empty());
}
