#pragma once

#include "CConfNameFormatter.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "PathMapping.h"
#include "PluginProgramFolder.h"
#include "ProgramFolder.h"
#include "ScriptedDialogResponder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>

// A document in a folder of its own: the system root, the program folder
// (with the plug-ins linked in) and the installation folders all lie in the
// test's temporary folder; the clock stands at 12 March 2026 14:30:05 and
// this PC has the one address 10.1.1.2.
class DocumentFixture : public ::testing::Test
{
protected:
    static std::time_t FixedTime(int day = 12, int hour = 14, int minute = 30, int second = 5)
    {
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 2;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        return std::mktime(&local);
    }

    void SetUp() override
    {
        setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1);
        UsePluginProgramFolder(dir.Path() / "program");
        TheSettings() = CVarcSettings();
        TheAppData().deviceDescriptions.clear();
        TheAppData().srcDestChangedSinceExport = 0;
        CConfNameFormatter::SetHexMode(0);
        NewDocument();
    }

    void TearDown() override
    {
        document.reset();
        ProgramFolder::Override("");
    }

    void NewDocument()
    {
        MakeDocument();
        ASSERT_TRUE(document->OnNewDocument());
    }

    // A document object before its first New or Open.
    void MakeDocument()
    {
        document = std::make_unique<CVarcDoc>();
        Prepare(*document);
    }

    // The test's clock and this PC's addresses (a stand-in list: nothing is
    // sent to them) for a document object.
    void Prepare(CVarcDoc& doc)
    {
        doc.SetClock([this] { return now; });
        doc.SetLocalAddressSource([] { return std::vector<std::string>{"10.1.1.2"}; });
    }

    // A folder below the test folder, with a trailing "/".
    std::string Folder(const std::string& name)
    {
        std::filesystem::create_directories(dir.Path() / name);
        return (dir.Path() / name).string() + "/";
    }

    bool Exists(const std::string& path) { return std::filesystem::exists(ResolvePath(path)); }

    // A saved installation "plant" with device P1 holding the text.
    std::string SavedInstallation(const std::string& text = "saved")
    {
        const std::string path = Folder("plant") + "plant.vrc";
        EXPECT_EQ(document->dataStore.AddDevice("P1", "KOR-32"), 1);
        EXPECT_EQ(document->dataStore.WriteDeviceData("P1", text), 1);
        document->OnSaveDocument(path);
        document->OnSaveDocument(path);
        return path;
    }

    // Every entry below the folder by its path there: a file with its bytes,
    // a folder as "(folder)".
    static std::map<std::string, std::string> EntriesBelow(const std::filesystem::path& folder)
    {
        std::map<std::string, std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            entries[std::filesystem::relative(entry.path(), folder).string()] =
                entry.is_regular_file() ? ReadWholeFile(entry.path().string()) : "(folder)";
        return entries;
    }

    std::string Data(const std::string& name)
    {
        std::string data;
        document->dataStore.ReadDeviceData(name, data);
        return data;
    }

    // The document closed, and the installation opened again in a new
    // document object, as a later run opens it.
    void Reopen(const std::string& path)
    {
        document->OnCloseDocument();
        NewDocument();
        ASSERT_TRUE(document->OnOpenDocument(path)) << testing::PrintToString(messages.Texts());
    }

    static mode_t ModeOf(const std::filesystem::path& path)
    {
        struct stat status = {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    }

    TestTempDir dir;
    std::time_t now = FixedTime();
    ScriptedMessageBoxResponder messages;
    ScriptedDialogResponder dialogs;
    std::unique_ptr<CVarcDoc> document;
};
