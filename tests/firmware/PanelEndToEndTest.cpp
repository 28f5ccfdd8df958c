/*
 * Runs the real zebqj process on the panel engine configuration and plays the panel at the other
 * end of its bus. Taps go out as key records through client_, and the display records that come
 * back are applied to faces_, which keeps the current text of the keys. A test alternates between
 * a tap and a wait for the faces of the expected menu.
 */
#include "BusPortLock.h"
#include "BusTestClient.h"
#include "KeyFaceBoard.h"
#include "PanelEngineFixture.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "ZebqjProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>

namespace
{

using Clock = std::chrono::steady_clock;

class PanelEndToEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WriteWholeFile(dir_.File("panel.conf"), PanelEngineConfigText());
        ASSERT_EQ(zebqj_.Configure({"ipsc", "127.0.0.1"}), 0);
        ASSERT_EQ(zebqj_.Configure({"program", "panel.conf"}), 0);
        zebqj_.Start();
        // The client connects only after this line has been printed, and the module reset then
        // announces the panel.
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
        // The faces are checked before the first read, so texts already on the keys succeed at
        // once. A read blocks for up to 200 ms, which can stretch the time-out by that much.
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;)
        {
            bool shown = true;
            for (const auto& [key, text] : expected)
                shown = shown && faces_.Top(key) == text;
            if (shown)
                return true;
            if (Clock::now() > end)
                return false;
            std::string body;
            if (client_.ReadBody(body, 200))
                faces_.ApplyBody(body);
        }
    }

    void Tap(int key)
    {
        client_.SendBody(BusTestClient::KeyRecord(1, key, 1));
        client_.SendBody(BusTestClient::KeyRecord(1, key, 0));
    }

    std::string Faces() const { return "key0 [" + faces_.Top(0) + "] key1 [" + faces_.Top(1) + "]"; }

    // Members are destroyed in reverse order, so the port lock is held until the client and the
    // process are gone. zebqj_ takes its path from dir_ and has to follow it.
    BusPortLock portLock_;
    TestTempDir dir_;
    ZebqjProcess zebqj_{dir_.Path()};
    BusTestClient client_;
    KeyFaceBoard faces_;
};

TEST_F(PanelEndToEndTest, LoadMenuBackAndHomeKeysMoveBetweenTheConfiguredMenus)
{
    ASSERT_TRUE(WaitForFaces({{0, "SUB"}, {1, "HOME1"}, {3, "NO MENU"}})) << Faces();
    Tap(0);
    // Key 0 reads SUB on menu 100 and on menu 101, so key 1 is what proves the change.
    ASSERT_TRUE(WaitForFaces({{1, "SUB1"}})) << Faces();
    Tap(0);
    ASSERT_TRUE(WaitForFaces({{0, "SUB2-0"}, {1, "SUB2"}})) << Faces();
    Tap(9); // BACK
    ASSERT_TRUE(WaitForFaces({{0, "SUB"}, {1, "SUB1"}})) << Faces();
    Tap(0);
    ASSERT_TRUE(WaitForFaces({{1, "SUB2"}})) << Faces();
    Tap(8); // HOME
    ASSERT_TRUE(WaitForFaces({{1, "HOME1"}})) << Faces();
    EXPECT_NE(zebqj_.Output().find("###DBG PNL_MenuOpHome(1) removed 2 items"), std::string::npos);
}

} // namespace
