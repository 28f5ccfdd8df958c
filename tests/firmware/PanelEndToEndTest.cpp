#include "BusPortLock.h"
#include "BusTestClient.h"
#include "PanelEngineFixture.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "ZebqjProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The top line of every key as the records from zebqj draw it.
class KeyFaces {
public:
    void Apply(const std::string& record)
    {
        const auto byte = [&](size_t at) { return uint8_t(record[at]); };
        size_t text = 0;
        if (record.size() >= 13 && byte(1) == 65 && byte(6) == 1 && byte(11) == 0)
            text = 12;
        else if (record.size() >= 20 && byte(1) == 64 && byte(6) == 1 && byte(17) == 0)
            text = 18;
        if (text == 0 || record.size() < text + 1 + byte(text))
            return;
        std::string line = record.substr(text + 1, byte(text));
        line = line.substr(0, line.find_last_not_of(std::string(" \0", 2)) + 1);
        tops_[byte(4) | (byte(5) << 8)] = line;
    }

    std::string Top(int key) const
    {
        auto found = tops_.find(key);
        return found == tops_.end() ? std::string() : found->second;
    }

private:
    std::map<int, std::string> tops_;
};

class PanelEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteWholeFile(dir_.File("panel.conf"), PanelEngineConfigText());
        ASSERT_EQ(zebqj_.Configure({"ipsc", "127.0.0.1"}), 0);
        ASSERT_EQ(zebqj_.Configure({"program", "panel.conf"}), 0);
        zebqj_.Start();
        ASSERT_TRUE(zebqj_.WaitForOutput("START MAIN PANEL CODE", 20000)) << zebqj_.Output();
        ASSERT_TRUE(client_.Connect());
        client_.SendBody(BusTestClient::ModuleReset(1, 3));
    }

    void TearDown() override
    {
        // zebqj leaves through its shutdown path, which ends the process
        // with status 1.
        const int status = zebqj_.Stop();
        const std::string output = zebqj_.Output();
        EXPECT_EQ(status, 1) << output.substr(output.size() > 4000 ? output.size() - 4000 : 0);
        EXPECT_EQ(output.find("Sanitizer"), std::string::npos);
    }

    // Reads records until the keys show the texts; false on time-out.
    bool WaitForFaces(const std::map<int, std::string>& expected, int timeoutMs = 10000)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            bool shown = true;
            for (const auto& [key, text] : expected)
                shown = shown && faces_.Top(key) == text;
            if (shown)
                return true;
            if (Clock::now() > end)
                return false;
            std::string body;
            if (client_.ReadBody(body, 200)) {
                for (const std::string& record : BusTestClient::SplitRecords(body))
                    faces_.Apply(record);
            }
        }
    }

    void Tap(int key)
    {
        client_.SendBody(BusTestClient::KeyRecord(1, key, 1));
        client_.SendBody(BusTestClient::KeyRecord(1, key, 0));
    }

    std::string Faces() const { return "key0 [" + faces_.Top(0) + "] key1 [" + faces_.Top(1) + "]"; }

    BusPortLock portLock_;
    TestTempDir dir_;
    ZebqjProcess zebqj_{dir_.Path()};
    BusTestClient client_;
    KeyFaces faces_;
};

TEST_F(PanelEndToEndTest, LoadMenuBackAndHomeKeysMoveBetweenTheConfiguredMenus)
{
    ASSERT_TRUE(WaitForFaces({{0, "SUB"}, {1, "HOME1"}, {3, "NO MENU"}})) << Faces();
    Tap(0);
    ASSERT_TRUE(WaitForFaces({{1, "SUB1"}})) << Faces();
    Tap(0);
    ASSERT_TRUE(WaitForFaces({{0, "SUB2-0"}, {1, "SUB2"}})) << Faces();
    Tap(9);  // BACK
    ASSERT_TRUE(WaitForFaces({{0, "SUB"}, {1, "SUB1"}})) << Faces();
    Tap(0);
    ASSERT_TRUE(WaitForFaces({{1, "SUB2"}})) << Faces();
    Tap(8);  // HOME
    ASSERT_TRUE(WaitForFaces({{1, "HOME1"}})) << Faces();
    EXPECT_NE(zebqj_.Output().find("###DBG PNL_MenuOpHome(1) removed 2 items"), std::string::npos);
}

}  // namespace
