/*
 * Drives CProfileFile on real files in a temporary folder, reading entries back and comparing the
 * whole file after writes. The file itself decides the encoding: one that begins with the UTF-16
 * mark stays UTF-16, and one without it stays single-byte text. Callers pass and get single-byte
 * texts in both cases.
 */
#include "CProfileFile.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "Utf16Text.h"

#include <gtest/gtest.h>

TEST(CProfileFile, MissingFileOrEntryGivesTheDefaultCutToTheBuffer)
{
    TestTempDir dir;
    CProfileFile profile(dir.File("none.ini"));
    EXPECT_FALSE(profile.Exists());
    EXPECT_EQ(profile.GetString("IP ADDRESS", "IP ADDR", "192.168.4.12", 40), "192.168.4.12");
    EXPECT_EQ(profile.GetString("S", "K", "default  ", 40), "default");
    // The last argument is a buffer size that includes the terminating zero, so 4 leaves room for
    // three characters.
    EXPECT_EQ(profile.GetString("S", "K", "abcdef", 4), "abc");
}

TEST(CProfileFile, ReadsAnsiFilesWithClassicMatchingRules)
{
    TestTempDir dir;
    // The same key under [Other] must not be picked up. Names match regardless of case and of
    // blanks around them, enclosing quotes are dropped from a value, and the last line counts
    // without a line end.
    WriteWholeFile(dir.File("a.ini"),
                   "; comment\r\n[Other]\r\nIP ADDR=wrong\r\n[ ip address ]\r\n  ip addr =  10.0.0.1  \r\n"
                   "Quoted=\"a b\"\r\n[PORT NUM]\nPORT NUM=1234");
    CProfileFile profile(dir.File("a.ini"));
    EXPECT_EQ(profile.GetString("IP ADDRESS", "IP ADDR", "x", 40), "10.0.0.1");
    EXPECT_EQ(profile.GetString("IP ADDRESS", "quoted", "x", 40), "a b");
    EXPECT_EQ(profile.GetString("PORT NUM", "PORT NUM", "x", 40), "1234");
    EXPECT_EQ(profile.GetString("PORT NUM", "IP ADDR", "x", 40), "x");
    EXPECT_EQ(profile.GetString("IP ADDRESS", "IP ADDR", "x", 5), "10.0");
}

TEST(CProfileFile, CreateUnicodeWritesOnlyTheMarkAndLaterWritesStayUtf16)
{
    TestTempDir dir;
    CProfileFile profile(dir.File("QJ80.ini"));
    ASSERT_TRUE(profile.CreateUnicode());
    // Only a file that is not there yet can be created; the refused call leaves the mark as it
    // was.
    EXPECT_FALSE(profile.CreateUnicode());
    EXPECT_EQ(ReadWholeFile(profile.Path()), std::string("\xFF\xFE", 2));

    ASSERT_TRUE(profile.WriteString("IP ADDRESS", "IP ADDR", "128.0.0.0"));
    ASSERT_TRUE(profile.WriteString("PORT NUM", "PORT NUM", "48963"));
    EXPECT_EQ(ReadWholeFile(profile.Path()),
              Utf16LeWithMark("[IP ADDRESS]\r\nIP ADDR=128.0.0.0\r\n[PORT NUM]\r\nPORT NUM=48963\r\n"));

    // The entry is found regardless of case and its line takes the caller's spelling of the key,
    // while the section header keeps its own.
    ASSERT_TRUE(profile.WriteString("ip address", "ip addr", "127.0.0.1"));
    EXPECT_EQ(profile.GetString("IP ADDRESS", "IP ADDR", "x", 40), "127.0.0.1");
    EXPECT_EQ(ReadWholeFile(profile.Path()),
              Utf16LeWithMark("[IP ADDRESS]\r\nip addr=127.0.0.1\r\n[PORT NUM]\r\nPORT NUM=48963\r\n"));
}

TEST(CProfileFile, NewKeyGoesAfterTheLastEntryOfItsSectionAndTextsKeepTheCodePage)
{
    TestTempDir dir;
    WriteWholeFile(dir.File("b.ini"), Utf16LeWithMark("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"));
    CProfileFile profile(dir.File("b.ini"));
    ASSERT_TRUE(profile.WriteString("A", "z", "\x80 3"));
    std::string expected = Utf16LeWithMark("[A]\r\nx=1\r\nz=");
    // Byte 0x80 is the euro sign in Windows-1252, U+20AC, hence AC 20. The literal is split before
    // the 3 because "\03" would be a single octal escape.
    expected += std::string("\xAC\x20", 2) + std::string(" \0"
                                                         "3\0",
                                                         4);
    // The substr drops the two bytes of the mark, which belongs only at the start of the file.
    expected += Utf16LeWithMark("\r\n\r\n[B]\r\ny=2\r\n").substr(2);
    EXPECT_EQ(ReadWholeFile(profile.Path()), expected);
    EXPECT_EQ(profile.GetString("A", "z", "", 40), "\x80 3");
}

TEST(CProfileFile, AnsiFileStaysAnsi)
{
    TestTempDir dir;
    CProfileFile profile(dir.File("c.ini"));
    ASSERT_TRUE(profile.WriteString("S", "K", "v"));
    EXPECT_EQ(ReadWholeFile(profile.Path()), "[S]\r\nK=v\r\n");
}
