/*
 * Covers the settings sections of the JR4 text: salvo buffers, serial ports, syslog name and SNMP.
 * Each case fills a CJR4Editor directly or through ParseText, then checks its values or the
 * section it writes. The sections follow different rules for where reading or writing stops and
 * for what short lines leave behind, and the cases pin these down. SNMP community defaults come
 * from the shared TheSettings, so the test that changes them also sets them back.
 */
#include "CJR4SettingSections.h"
#include "CVarcSettings.h"
#include "JR4TextHelpers.h"

#include <gtest/gtest.h>

using jr4test::ParseText;
using jr4test::SectionOf;
using jr4test::WriteText;

namespace
{
// Neither head ends in a newline, because each expected row below begins with one.
const char* const kSalvoHead =
    "[SALVO_BUFFERS]\n#  SALVO     CMD     CMD    CMD     CMD    \n#  BUFFER    TYPE    SRC    DST    LEVELS  \n"
    "# --------  -------  -----  -----  --------";
const char* const kSerialHead =
    "[SERIAL_PORTS]\n#                         DATA          STOP\n# PORT  PROTOCOL   BAUD   BITS  PARITY  BITS\n"
    "# ----  --------  ------  ----  ------  ----";
} // namespace

TEST(JR4SalvoSection, StepsUpToTheFirstFreeDestinationAreWritten)
{
    CJR4Editor model;
    // Destination -1 marks a free step. Here it is the first step of buffer 2, so the filled step
    // after it is not written either.
    model.SalvoBuffers().Step(2, 0) = {-1, -1, 3, "XPT"};
    model.SalvoBuffers().Step(2, 1) = {4, 5, 6, "XPT"};
    model.SalvoBuffers().Step(3, 0) = {1, 2, 15, "TAKE"};
    model.SalvoBuffers().Step(3, 1) = {7, 8, 0x1234, "XPT"};
    // Step 2 was never set, so writing buffer 3 stops there and this step stays out of the text.
    model.SalvoBuffers().Step(3, 3) = {9, 9, 9, "XPT"};
    // The level mask is written as four hexadecimal digits: 15 becomes 000f.
    EXPECT_EQ(SectionOf(WriteText(model), "[SALVO_BUFFERS]"), std::string(kSalvoHead) +
                                                                  "\n     3,      XPT,       1,      2,    000f"
                                                                  "\n     3,      XPT,       7,      8,    1234");
}

TEST(JR4SalvoSection, LinesFillStepsOfTheirBufferInTurn)
{
    CJR4Editor model;
    // The step counter restarts whenever the buffer number changes. Buffer 1 fills steps 0 and 1,
    // buffer 2 comes between, and the next line for buffer 1 goes to step 0 again, replacing
    // source 1 with 7.
    ParseText(model, "[SALVO_BUFFERS]\n 1, XPT, 1, 2, 000f\n 1,  XPT, 3, 4, 1\n 2, XPT, 5, 6, 2\n"
                     " 1, XPT, 7, 8, 3\n 0, XPT, 9, 10\n");
    const CSalvoBuffer& salvos = model.SalvoBuffers();
    EXPECT_EQ(salvos.Step(1, 0).source, 7);
    EXPECT_EQ(salvos.Step(1, 0).levelMask, 3);
    EXPECT_EQ(salvos.Step(1, 1).source, 3);
    // The command keeps its leading blanks.
    EXPECT_EQ(salvos.Step(1, 1).command, "  XPT");
    EXPECT_EQ(salvos.Step(2, 0).destination, 6);
    EXPECT_EQ(salvos.Step(0, 0).destination, 10);
    EXPECT_EQ(salvos.Step(0, 0).levelMask, 0);
}

TEST(JR4SalvoSection, BufferNumbersAndStepsOutsideTheTableAreDropped)
{
    std::string text = "[SALVO_BUFFERS]\n 128, XPT, 1, 2, 1\n -1, XPT, 1, 2, 1\n 5,\n";
    // Lines for steps 128 and 129 are dropped, so step 127 keeps source 127 from its own line.
    for (int step = 0; step < 130; ++step)
    {
        text += " 127, XPT, " + std::to_string(step) + ", 1, 1\n";
    }
    CJR4Editor model;
    ParseText(model, text);
    EXPECT_EQ(model.SalvoBuffers().Step(127, 127).source, 127);
    // Still free, so the lines for buffers 128 and -1 were not redirected to buffer 0.
    EXPECT_EQ(model.SalvoBuffers().Step(0, 0).destination, -1);
    EXPECT_EQ(model.SalvoBuffers().Step(5, 0).destination, -1);
}

TEST(JR4SerialSection, AnEmptyBaudEndsTheLines)
{
    CJR4Editor model;
    // The empty baud ends the writing at port 3, so port 4 is left out although it is set up.
    model.SerialPorts().SetPort(3, {"OFF", "", 8, "None", 1});
    model.SerialPorts().SetPort(4, {"TOV1i", "9600", 7, "Odd", 2});
    EXPECT_EQ(SectionOf(WriteText(model), "[SERIAL_PORTS]"), std::string(kSerialHead) +
                                                                 "\n   1,    TOV1n,   19200,   8,    None,    1"
                                                                 "\n   2,    TOV1n,   19200,   8,    None,    1");
}

TEST(JR4SerialSection, LinesGoToTheirPort)
{
    CJR4Editor model;
    // The unreadable number x puts its line on port 1, while 9 and 0 match no port and are
    // dropped. Port 1 therefore shows 1200, not 600. Its short line leaves 8 data bits and an
    // empty parity.
    ParseText(model, "[SERIAL_PORTS]\n 3,  TOV1i,  9600, 7,  Even, 2\n x, OFF, 1200\n 9, OFF, 300, 8, None, 1\n"
                     " 0, OFF, 600, 8, None, 1\n");
    const SerialPortConfig& third = model.SerialPorts().GetPort(3);
    EXPECT_EQ(third.protocol, "TOV1i");
    EXPECT_EQ(third.baud, "9600");
    EXPECT_EQ(third.dataBits, 7);
    EXPECT_EQ(third.parity, "Even");
    EXPECT_EQ(third.stopBits, 2);
    const SerialPortConfig& first = model.SerialPorts().GetPort(1);
    EXPECT_EQ(first.protocol, "OFF");
    EXPECT_EQ(first.baud, "1200");
    EXPECT_EQ(first.dataBits, 8);
    EXPECT_EQ(first.parity, "");
    for (int number : {2, 4, 5, 6})
    {
        EXPECT_EQ(model.SerialPorts().GetPort(number).baud, "19200") << number;
    }
}

TEST(JR4SyslogSection, NameOnItsOwnLineAndTheLastLineWins)
{
    CJR4Editor model;
    model.SyslogServerName() = "127.0.0.1";
    // An empty line follows the header, so SectionOf returns the header alone and the name has to
    // be looked for in the whole text.
    EXPECT_EQ(SectionOf(WriteText(model), "[SYSLOG_NAME]"), "[SYSLOG_NAME]");
    EXPECT_NE(WriteText(model).find("[SYSLOG_NAME]\n\n# NAME\n127.0.0.1\n####"), std::string::npos);
    ParseText(model, "[SYSLOG_NAME]\n\n# NAME\nfirst\n  second host \n");
    // The name is taken as it stands, blanks at both ends included.
    EXPECT_EQ(model.SyslogServerName(), "  second host ");
    // The next header arrives before any name, which empties the one read earlier.
    ParseText(model, "[SYSLOG_NAME]\n\n# NAME\n\n[SNMP_CONF]\n");
    EXPECT_EQ(model.SyslogServerName(), "");
}

TEST(JR4SnmpSection, ValueIsTheWordsAfterTheKeyword)
{
    // The first word is dropped and the rest are joined by single blanks, so runs of blanks and
    // trailing ones disappear.
    EXPECT_EQ(CJR4SettingSections::SnmpValueFromLine("syslocation   Main    hall  "), "Main hall");
    EXPECT_EQ(CJR4SettingSections::SnmpValueFromLine("syscontact"), "");
    EXPECT_EQ(CJR4SettingSections::SnmpValueFromLine(""), "");
}

TEST(JR4SnmpSection, OnlyBlanksSeparateWordsATabStaysInItsWord)
{
    EXPECT_EQ(CJR4SettingSections::SnmpValueFromLine("syslocation Main\thall"), "Main\thall");
    // The tab ties Main to the keyword, making one word that is dropped whole, so hall alone
    // remains.
    EXPECT_EQ(CJR4SettingSections::SnmpValueFromLine("syslocation\tMain hall"), "hall");
    EXPECT_EQ(CJR4SettingSections::SnmpValueFromLine("  rocommunity \tpublic\t "), "\tpublic\t");

    CJR4Editor model;
    ParseText(model, "[SNMP_CONF]\nsyslocation Main\thall\nsyscontact\tops team\n");
    EXPECT_NE(WriteText(model).find("[SNMP_CONF]\n\nsyslocation Main\thall\nsyscontact team\n"), std::string::npos);
}

TEST(JR4SnmpSection, LinesAreTakenByPosition)
{
    CJR4Editor model;
    // The keyword is not checked: "x ops" is the second data line and so becomes the contact.
    // Empty and comment lines before the first data line do not count.
    ParseText(model, "[SNMP_CONF]\n\n# comment\nsyslocation  Main   hall\nx ops\nsysservices 72\nsysobjectid 1.3\n"
                     "rocommunity pub\nrwcommunity priv\n");
    EXPECT_EQ(model.Snmp().location, "Main hall");
    EXPECT_EQ(model.Snmp().contact, "ops");
    EXPECT_EQ(model.Snmp().writeCommunity, "priv");
    for (const std::string& sink : model.Snmp().trapSinks)
    {
        EXPECT_EQ(sink, "");
    }
}

TEST(JR4SnmpSection, AShortSectionEmptiesTheSettingsItDoesNotReach)
{
    CJR4Editor model;
    // The last line has no newline and is still read. Settings further down become empty and do
    // not fall back to their defaults.
    ParseText(model, "[SNMP_CONF]\nsyslocation a\nsyscontact b\nsysservices 3");
    EXPECT_EQ(model.Snmp().location, "a");
    EXPECT_EQ(model.Snmp().services, "3");
    EXPECT_EQ(model.Snmp().objectId, "");
    EXPECT_EQ(model.Snmp().readCommunity, "");
    EXPECT_EQ(model.Snmp().writeCommunity, "");
}

TEST(JR4SnmpSection, AHeaderBeforeAnyDataLineKeepsTheDefaults)
{
    CJR4Editor model;
    // Shows that a section without data lines resets the settings to their defaults, since this
    // text does not survive the parse.
    model.Snmp().location = "changed";
    ParseText(model, "[SNMP_CONF]\n\n# none\n[JR4_END]\n");
    EXPECT_EQ(model.Snmp().location, "");
    EXPECT_EQ(model.Snmp().services, "14");
    EXPECT_EQ(model.Snmp().readCommunity, "wombat");
    EXPECT_EQ(model.Snmp().writeCommunity, "lantern");
}

TEST(JR4SnmpSection, CommunitiesComeFromTheSettings)
{
    TheSettings().snmpReadCommunity = "reader";
    TheSettings().snmpWriteCommunity = "writer";
    // The communities are copied when the editor is built. The settings change back before
    // WriteText, yet reader and writer are what gets written.
    CJR4Editor model;
    TheSettings().snmpReadCommunity = "wombat";
    TheSettings().snmpWriteCommunity = "lantern";
    EXPECT_NE(WriteText(model).find("\nrocommunity reader\nrwcommunity writer\n\n[JR4_END]\n\n"), std::string::npos);
}

TEST(JR4SnmpSection, TrapSinksStopAtAnEmptyLine)
{
    CJR4Editor model;
    // The first six lines fill the fixed settings whatever their keywords, and trap sinks start at
    // the seventh. The empty line ends the list, so the third sink is not read.
    ParseText(model, "[SNMP_CONF]\na 1\nb 2\nc 3\nd 4\ne 5\nf 6\ntrap2sink one\ntrap2sink two\n\n\ntrap2sink three\n");
    EXPECT_EQ(model.Snmp().trapSinks[0], "one");
    EXPECT_EQ(model.Snmp().trapSinks[1], "two");
    EXPECT_EQ(model.Snmp().trapSinks[2], "");
}
