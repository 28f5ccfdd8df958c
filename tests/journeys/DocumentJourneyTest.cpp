#include "CDocumentLock.h"
#include "CSampleInstallation.h"
#include "CSingleDocTemplate.h"
#include "CStoreFolders.h"
#include "CVarcDoc.h"
#include "EditorJourney.h"
#include "MessageBox.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace
{

namespace fs = std::filesystem;

class DocumentJourney : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(journey.StartedOn().empty()) << journey.MessageTexts(); }

    fs::path SampleFolder() const { return fs::path(journey.StartedOn()).parent_path(); }
    static std::string Bytes(const fs::path& path) { return ReadWholeFile(path.string()); }

    EditorJourney journey;
};

TEST_F(DocumentJourney, SaveWritesTheDocumentFileAndLeavesNothingToAskAtTheEnd)
{
    const std::string before = Bytes(journey.StartedOn());
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    ASSERT_TRUE(journey.Document().IsModified());

    journey.Press(QKeySequence("Ctrl+S"));
    EXPECT_FALSE(journey.Document().IsModified());
    EXPECT_NE(Bytes(journey.StartedOn()), before) << "the new panel is in the document file";
    EXPECT_NE(Bytes(journey.StartedOn()).find("DESK1"), std::string::npos);
    // The window's one-second tick runs at least once.
    EXPECT_FALSE(journey.Settle([&] { return journey.Document().IsModified(); }, 1500))
        << "nothing marks the saved document changed again";
}

// A file that is not a document, or is cut short, is refused before the
// open installation is given up for it.
TEST_F(DocumentJourney, AFileThatIsNotADocumentLeavesTheOpenInstallationAsItWas)
{
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    std::mt19937 random(47);
    std::string garbage(3000, '\0');
    for (char& byte : garbage)
        byte = static_cast<char>(random());
    const std::string whole = Bytes(journey.StartedOn());
    const std::vector<std::pair<std::string, std::string>> files = {
        {"garbage/plant.vrc", garbage}, {"truncated/plant.vrc", whole.substr(0, whole.size() / 2)}};
    for (const auto& [name, bytes] : files)
    {
        const fs::path path = journey.Folder().Path() / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        const size_t shown = journey.Messages().Texts().size();
        journey.Messages().Push(IDNO);

        journey.Open(path.string());

        SCOPED_TRACE(name);
        const std::vector<std::string> texts = journey.Messages().Texts();
        ASSERT_EQ(texts.size(), shown + 2) << journey.MessageTexts();
        EXPECT_EQ(texts.back(), "Failed to open document " + path.string() + ".");
        EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
        EXPECT_TRUE(journey.Document().IsModified()) << "the unsaved change is still there";
        EXPECT_GE(journey.Document().dataStore.FindDevice("DESK1"), 0);
        EXPECT_TRUE(fs::exists(SampleFolder() / CDocumentLock::kFileName));
        EXPECT_TRUE(fs::exists(SampleFolder() / CStoreFolders::kWorkingCopyName));
        EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
            << "nothing is made beside the refused file";
    }
}

// A document whose store folder is missing is told before the open gives
// up anything: Cancel leaves the open installation as it was.
TEST_F(DocumentJourney, CancellingTheOpenOfAnInstallationWithoutItsStoreLeavesTheOpenOneAsItWas)
{
    ASSERT_TRUE(journey.AddPanel("DESK1", "KOR-32")) << journey.MessageTexts();
    const fs::path path = journey.Folder().Path() / "nostore" / "plant.vrc";
    fs::create_directories(path.parent_path());
    fs::copy_file(journey.StartedOn(), path);
    const size_t shown = journey.Messages().Texts().size();
    journey.Messages().Push(IDNO);
    journey.Messages().Push(IDCANCEL);

    journey.Open(path.string());

    const std::vector<std::string> texts = journey.Messages().Texts();
    ASSERT_EQ(texts.size(), shown + 2) << journey.MessageTexts();
    EXPECT_TRUE(texts.back().starts_with("The installation " + path.string() + " could not be read intact."));
    EXPECT_NE(texts.back().find("is missing"), std::string::npos) << texts.back();
    EXPECT_EQ(journey.Document().GetPathName(), journey.StartedOn());
    EXPECT_TRUE(journey.Document().IsModified());
    EXPECT_GE(journey.Document().dataStore.FindDevice("DESK1"), 0);
    EXPECT_TRUE(fs::exists(SampleFolder() / CDocumentLock::kFileName));
    EXPECT_TRUE(fs::exists(SampleFolder() / CStoreFolders::kWorkingCopyName));
    EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1)
        << "nothing is made beside the document";
}

} // namespace
