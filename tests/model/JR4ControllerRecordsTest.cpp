/*
 * Checks two record holders of the controller, the serial ports and the salvo steps, for their
 * defaults, their number ranges and their way back to the defaults. Ports are counted from 1,
 * while salvo buffers and steps are counted from 0 to 127. Steps are changed through the reference
 * that Step returns on a non-const buffer.
 */
#include "CSalvoBuffer.h"
#include "CSerialPorts.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

TEST(JR4SerialPorts, DefaultsAndNumberedAccess)
{
    CSerialPorts ports;
    for (int number = 1; number <= CSerialPorts::kPortCount; ++number)
    {
        const SerialPortConfig& port = ports.GetPort(number);
        EXPECT_EQ(port.protocol, "TOV1n");
        EXPECT_EQ(port.baud, "19200");
        EXPECT_EQ(port.dataBits, 8);
        EXPECT_EQ(port.parity, "None");
        EXPECT_EQ(port.stopBits, 1);
    }
    SerialPortConfig changed{"TOV1i", "9600", 7, "Even", 2};
    // Port 6 is the last one, so 0 and 7 are the nearest numbers outside the range. A refused call
    // returns false, and port 5 shows that the accepted one changed just its own port.
    EXPECT_TRUE(ports.SetPort(6, changed));
    EXPECT_FALSE(ports.SetPort(0, changed));
    EXPECT_FALSE(ports.SetPort(7, changed));
    EXPECT_EQ(ports.GetPort(6).baud, "9600");
    EXPECT_EQ(ports.GetPort(5).baud, "19200");
    ports.SetDefaults();
    EXPECT_EQ(ports.GetPort(6).protocol, "TOV1n");
}

TEST(JR4SalvoBuffer, ClearOneBufferAndIgnoreBadNumbers)
{
    CSalvoBuffer salvos;
    EXPECT_EQ(salvos.Step(127, 127).command, "XPT");
    EXPECT_EQ(salvos.Step(0, 0).destination, -1);
    salvos.Step(3, 1) = SalvoStep{4, 5, 0xF, "TAKE"};
    salvos.Step(4, 0) = SalvoStep{1, 2, 1, "XPT"};
    // Numbers outside the range are ignored without an exception, unlike in Step, which throws.
    salvos.ClearSalvo(-1);
    salvos.ClearSalvo(128);
    EXPECT_EQ(salvos.Step(3, 1).source, 4);
    salvos.ClearSalvo(3);
    EXPECT_EQ(salvos.Step(3, 1).source, -1);
    EXPECT_EQ(salvos.Step(3, 1).levelMask, 0);
    EXPECT_EQ(salvos.Step(3, 1).command, "XPT");
    EXPECT_EQ(salvos.Step(4, 0).destination, 2);
    salvos.ResetAll();
    EXPECT_EQ(salvos.Step(4, 0).destination, -1);
    EXPECT_FALSE(CSalvoBuffer::IsStepPosition(128, 0));
    EXPECT_FALSE(CSalvoBuffer::IsStepPosition(0, -1));
    EXPECT_TRUE(CSalvoBuffer::IsStepPosition(127, 127));
}

// Read without being changed, every step is the default; positions past the
// last step are refused either way, and a copy changes apart.
TEST(JR4SalvoBuffer, AnUnchangedBufferReadsAsDefaults)
{
    // A const object selects the const overload of Step, so these reads do not count as handing
    // out a step for changing.
    const CSalvoBuffer salvos;
    EXPECT_EQ(salvos.Step(127, 127).command, "XPT");
    EXPECT_EQ(salvos.Step(0, 0).destination, -1);
    EXPECT_THROW(salvos.Step(128, 0), std::out_of_range);
    CSalvoBuffer changed = salvos;
    EXPECT_THROW(changed.Step(128, 0), std::out_of_range);
    changed.Step(2, 3).source = 9;
    // Without as_const the read would go through the changing overload and would not test plain
    // reading.
    EXPECT_EQ(std::as_const(changed).Step(2, 3).source, 9);
    EXPECT_EQ(std::as_const(changed).Step(2, 4).source, -1);
    EXPECT_EQ(salvos.Step(2, 3).source, -1);
}

// The reset visits only the buffers handed out for changing; every one of
// them comes back, also over several resets and in copies.
TEST(JR4SalvoBuffer, ResetAllPutsBackEveryStepChangedSinceTheLastReset)
{
    const SalvoStep unchanged;
    CSalvoBuffer salvos;
    salvos.Step(0, 0) = SalvoStep{1, 2, 3, "TAKE"};
    salvos.Step(127, 127).destination = 9;
    // The copy is taken while changes are pending, so it must also carry the knowledge of which
    // buffers to reset.
    CSalvoBuffer copy = salvos;
    salvos.ResetAll();
    copy.ResetAll();
    for (const CSalvoBuffer* steps : {&salvos, &copy})
    {
        EXPECT_EQ(steps->Step(0, 0).command, unchanged.command);
        EXPECT_EQ(steps->Step(0, 0).source, unchanged.source);
        EXPECT_EQ(steps->Step(127, 127).destination, unchanged.destination);
    }
    // A buffer changed after an earlier reset has to be picked up again by the next one.
    salvos.Step(64, 5).levelMask = 0xF;
    salvos.ResetAll();
    EXPECT_EQ(std::as_const(salvos).Step(64, 5).levelMask, 0);
}
