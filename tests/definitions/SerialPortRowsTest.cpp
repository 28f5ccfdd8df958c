/*
 * Checks the conversion of serial port settings into rows of six texts and back, including the
 * protocol codes that are shown under other names.
 */
#include "SerialPortRows.h"

#include <gtest/gtest.h>

TEST(SerialPortRows, StopAtAPortWithoutBaudAndStoreTheRestAsDefaults)
{
    CSerialPorts ports;
    ports.SetPort(1, {"OFF", " 9600", 7, "Odd", 2});
    ports.SetPort(3, {"TOV1i", "", 8, "None", 1});
    ports.SetPort(4, {"TOV1i", "4800", 8, "Even", 1});
    // Port 2 was never set and is listed with its defaults. The empty baud rate of port 3 ends the
    // list, so port 4 is left out despite its 4800 baud.
    const std::vector<SerialPortRows::Row> rows = SerialPortRows::Load(ports);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (SerialPortRows::Row{"1", "Disabled", "9600", "7", "Odd", "2"}));
    EXPECT_EQ(rows[1][1], "TOV1 Numeric");

    SerialPortRows::Store(rows, ports);
    EXPECT_EQ(ports.GetPort(1).protocol, "OFF");
    EXPECT_EQ(ports.GetPort(1).stopBits, 2);
    // Two rows came back, so port 4 loses its settings and receives the defaults.
    EXPECT_EQ(ports.GetPort(4).baud, "19200");
    EXPECT_EQ(ports.GetPort(4).protocol, "TOV1n");
}

TEST(SerialPortRows, UnreadableNumbersFallBack)
{
    CSerialPorts ports;
    // The data bits fall back to 8 and the stop bits to 1 when their text is no number.
    SerialPortRows::Store({{"1", "TOV1 Index", "1200", "x", "None", ""}}, ports);
    EXPECT_EQ(ports.GetPort(1).protocol, "TOV1i");
    EXPECT_EQ(ports.GetPort(1).dataBits, 8);
    EXPECT_EQ(ports.GetPort(1).stopBits, 1);
}
