/*
 * Checks the emulator's stored address and port by saving, loading and comparing the file's bytes
 * in a temporary folder, and checks how a port text becomes a number.
 */
#include "CEmulatorSettings.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "Utf16Text.h"

#include <gtest/gtest.h>

// Read only: a missing file must never lead to a connection to the defaults.
TEST(CEmulatorSettings, FirstRunShowsTheDefaultsAndTheFirstSaveStoresTheFixedValues)
{
    TestTempDir dir;
    CEmulatorSettings settings(dir.File("QJ80.ini"));
    settings.Load();
    EXPECT_EQ(settings.Address(), "192.168.4.12");
    EXPECT_EQ(settings.Port(), "48963");

    // With no file yet, Save writes fixed values and not the two it is given, so the next Load
    // returns those.
    settings.Save("10.1.1.1", "1234");
    EXPECT_EQ(ReadWholeFile(settings.Path()),
              Utf16LeWithMark("[IP ADDRESS]\r\nIP ADDR=128.0.0.0\r\n[PORT NUM]\r\nPORT NUM=48963\r\n"));
    settings.Load();
    EXPECT_EQ(settings.Address(), "128.0.0.0");
}

TEST(CEmulatorSettings, AnExistingFileGetsTheCurrentValues)
{
    TestTempDir dir;
    CEmulatorSettings settings(dir.File("QJ32.ini"));
    WriteWholeFile(settings.Path(),
                   Utf16LeWithMark("[IP ADDRESS]\r\nIP ADDR=127.0.0.1\r\n[PORT NUM]\r\nPORT NUM=48963\r\n"));
    settings.Save("127.0.0.2", "5000");
    settings.Load();
    EXPECT_EQ(settings.Address(), "127.0.0.2");
    EXPECT_EQ(settings.Port(), "5000");
    // The UTF-16 byte order mark must still lead the file after the update.
    EXPECT_EQ(ReadWholeFile(settings.Path()).substr(0, 2), "\xFF\xFE");
}

TEST(CEmulatorSettings, PortTextsConvertLikeTheRunTimeConversion)
{
    struct Case
    {
        const char* text;
        uint16_t port;
    };
    // Leading digits count and text without any gives 0. The result keeps 16 bits: 65537 - 65536 =
    // 1, and -1 becomes 65535.
    for (const Case& c : {Case{"48963", 48963}, Case{" 123abc", 123}, Case{"abc", 0}, Case{"", 0}, Case{"65537", 1},
                          Case{"-1", 65535}, Case{"+80", 80}, Case{"99999999999", 65535}})
        EXPECT_EQ(CEmulatorSettings::PortNumber(c.text), c.port) << c.text;
}
