#include "CDeviceDescriptionBatch.h"
#include "CVarcApp.h"
#include "DocumentFixture.h"
#include "PathMapping.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace
{

namespace fs = std::filesystem;

// A saved installation with two described panels, whose description list
// then cannot be written: a folder stands where the file goes.
class CVarcDocDescriptionListTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        path = SavedInstallation();
        document->SetPathName(path);
        ASSERT_EQ(document->dataStore.AddDevice("P2", "KOR-32"), 1);
        app.AddDeviceDescription("P1", "KOR-32", "", "", 0, 0);
        app.AddDeviceDescription("P2", "KOR-32", "", "", 0, 0);
        document->SaveDeviceDescriptions();
        list = ResolvePath(document->DeviceDescriptionsPath());
        ASSERT_TRUE(fs::exists(list));
        fs::remove(list);
        fs::create_directory(list);
    }

    void MakeWritable() { fs::remove(list); }

    std::vector<std::string> FailureTexts() const
    {
        std::vector<std::string> told;
        for (const std::string& text : messages.Texts())
            if (text.starts_with("The device description list"))
                told.push_back(text);
        return told;
    }

    static bool Requested(const std::string& name)
    {
        const auto& rows = TheAppData().deviceDescriptions;
        return std::any_of(rows.begin(), rows.end(),
                           [&](const DevInfo& row) { return row.name == name && row.updateRequested == 1; });
    }

    // Whether the list file holds the device's row with its update request.
    bool RequestedInList(const std::string& name) const
    {
        if (!fs::is_regular_file(list))
            return false;
        const std::string written = ReadWholeFile(list);
        const size_t row = written.find("\"" + name + "\"");
        return row != std::string::npos &&
               written.substr(row, written.find('\n', row) - row).find("Yes") != std::string::npos;
    }

    CVarcApp app;
    std::string path;
    std::string list;
};

struct Retry
{
    const char* when;
    std::function<void(CVarcDoc& document, const std::string& path)> run;
};

} // namespace

// A mark that cannot reach the file is told at once, naming the file and
// why; a batch of marks tells it once. The marks stay in memory.
TEST_F(CVarcDocDescriptionListTest, AFailedWriteIsToldAtOnceAndKeepsTheMarks)
{
    app.UpdateDeviceDescription("P1", 1, 2);

    ASSERT_EQ(FailureTexts().size(), 1u) << testing::PrintToString(messages.Texts());
    const std::string told = FailureTexts().front();
    EXPECT_NE(told.find(" " + (fs::path(path).parent_path() / "varcdatastore" / "devDescList.txt").string() + " could"),
              std::string::npos)
        << "the list's path as it lies on disk: " << told;
    EXPECT_NE(told.find("Is a directory"), std::string::npos) << told;
    EXPECT_TRUE(Requested("P1"));
    EXPECT_TRUE(document->DeviceDescriptionsUnwritten());

    {
        const CDeviceDescriptionBatch batch;
        app.UpdateDeviceDescription("P1", 1, 3);
        app.UpdateDeviceDescription("P2", 1, 3);
    }
    EXPECT_EQ(FailureTexts().size(), 2u) << "one more for the batch";
}

// The marks that did not reach the file are written at the next Save, or
// at a stop, once the file can be written again.
TEST_F(CVarcDocDescriptionListTest, TheKeptMarksAreWrittenAtTheNextSaveOrStop)
{
    const Retry retries[] = {
        {"File > Save",
         [](CVarcDoc& document, const std::string& path)
         {
             document.OnSaveDocument(path);
         }},
        {"a stop",
         [](CVarcDoc& document, const std::string&)
         {
             document.CloseUnasked();
         }},
    };
    for (const Retry& retry : retries)
    {
        SCOPED_TRACE(retry.when);
        fs::remove(list);
        fs::create_directory(list);
        app.UpdateDeviceDescription("P2", 1, 2);
        ASSERT_TRUE(document->DeviceDescriptionsUnwritten());
        MakeWritable();

        retry.run(*document, path);

        EXPECT_FALSE(document->DeviceDescriptionsUnwritten());
        EXPECT_TRUE(RequestedInList("P2")) << ReadWholeFile(list);
    }
}

// A stop that still cannot write the list keeps its rows beside the store.
// The next open writes them when it can and keeps them while it cannot;
// Yes to the revert question puts the saved store back and drops them.
TEST_F(CVarcDocDescriptionListTest, AStopThatCannotWriteTheListKeepsTheMarksForTheNextOpen)
{
    struct NextOpen
    {
        const char* what;
        int answer;
        bool listWritable;
        bool requested;
        bool stillKept;
    };
    const NextOpen opens[] = {
        {"No, the list writable again", IDNO, true, true, false},
        {"No, the list still unwritable", IDNO, false, true, true},
        {"Yes, the list writable again", IDYES, true, false, false},
    };
    const std::string kept = ResolvePath(CVarcDoc::KeptDeviceDescriptionsPath(Folder("plant")));
    for (const NextOpen& open : opens)
    {
        SCOPED_TRACE(open.what);
        fs::remove_all(list);
        fs::create_directory(list);
        app.UpdateDeviceDescription("P2", 1, 2);
        document->SetModifiedFlag(true);
        document->CloseUnasked();
        ASSERT_TRUE(fs::is_regular_file(kept));

        if (open.listWritable)
            MakeWritable();
        NewDocument();
        messages.Push(open.answer);
        ASSERT_TRUE(document->OnOpenDocument(path)) << testing::PrintToString(messages.Texts());
        document->SetPathName(path);

        EXPECT_EQ(Requested("P2"), open.requested);
        EXPECT_EQ(fs::exists(kept), open.stillKept);
        EXPECT_EQ(RequestedInList("P2"), open.listWritable && open.requested);
    }
}
