/*
 * Turns four sections of the controller text into model settings and back. A writer puts a rule
 * line, comment lines and the section header before its data, while a reader expects the buffer to
 * stand behind the header and resets its part of the model before taking in records. The two
 * directions share no state but the model and the buffer, so a change to a column or to the order
 * of lines must be made in both. Salvo and serial lines are split into comma fields; the syslog
 * name is a whole line, and SNMP lines are matched by their position.
 */
#include "CJR4SettingSections.h"

#include "CBufferMgr.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "Format.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

constexpr int kTrapSinkCount = 5;
// Six single settings and five trap sinks, 11 in all. The list in SnmpSettingsInOrder names each
// sink by hand, so a larger sink count needs new entries there too; otherwise the last pointers
// are null and ReadSnmpConf writes through them.
constexpr int kSnmpSettingCount = 6 + kTrapSinkCount;

// The width in the format stops after four characters: "001f" gives 31 and "12345" gives 0x1234.
// Text that does not start with a hex number gives 0, a mask without levels.
unsigned HexMask(const std::string& text)
{
    unsigned value = 0;
    return std::sscanf(text.c_str(), "%04x", &value) == 1 ? value : 0U;
}

// Returns pointers into the given settings, so that ReadSnmpConf can assign by position. The order
// must stay that of the lines in WriteSnmpConf, since the keywords are not compared on reading.
// The pointers hold no longer than the settings object itself.
std::array<std::string*, kSnmpSettingCount> SnmpSettingsInOrder(SnmpSettings& snmp)
{
    auto& t = snmp.trapSinks;
    return {
        &snmp.location, &snmp.contact, &snmp.services, &snmp.objectId, &snmp.readCommunity, &snmp.writeCommunity, &t[0],
        &t[1],          &t[2],         &t[3],          &t[4]};
}

} // namespace

void CJR4SettingSections::WriteSalvoBuffers(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer);
    Line::Line(buffer, "# Salvo table");
    Line::Line(buffer, "[SALVO_BUFFERS]");
    Line::Line(buffer, "#  SALVO     CMD     CMD    CMD     CMD    ");
    Line::Line(buffer, "#  BUFFER    TYPE    SRC    DST    LEVELS  ");
    Line::Line(buffer, "# --------  -------  -----  -----  --------");
    const CSalvoBuffer& salvos = model.SalvoBuffers();
    for (int salvo = 0; salvo < CSalvoBuffer::kBufferCount; ++salvo)
    {
        for (int step = 0; step < CSalvoBuffer::kStepCount; ++step)
        {
            const SalvoStep& entry = salvos.Step(salvo, step);
            // Destination -1 marks the end of the steps in use. Steps behind it are not written,
            // so a salvo has to be filled from step 0 without gaps; a salvo whose first step has
            // -1 gets no line.
            if (entry.destination == -1)
            {
                break;
            }
            Line::Line(buffer, Format("%6d,      XPT,    %4d,   %4d,    %04x", salvo, entry.source, entry.destination,
                                      static_cast<unsigned>(entry.levelMask)));
        }
    }
    Line::EmptyLines(buffer);
}

void CJR4SettingSections::WriteSerialPorts(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer);
    Line::Line(buffer, "# Serial ports");
    Line::Line(buffer, "[SERIAL_PORTS]");
    Line::Line(buffer, "#                         DATA          STOP");
    Line::Line(buffer, "# PORT  PROTOCOL   BAUD   BITS  PARITY  BITS");
    Line::Line(buffer, "# ----  --------  ------  ----  ------  ----");
    for (int number = 1; number <= CSerialPorts::kPortCount; ++number)
    {
        const SerialPortConfig& port = model.SerialPorts().GetPort(number);
        // An empty baud rate ends the list, not just this port: with port 3 empty, ports 1 and 2
        // are written and port 4 is not, whatever it holds.
        if (port.baud.empty())
        {
            break;
        }
        Line::Line(buffer, Format("%4d,    %4s,   %4s,  %2d,    %4s,   %2d", number, port.protocol.c_str(),
                                  port.baud.c_str(), port.dataBits, port.parity.c_str(), port.stopBits));
    }
    Line::EmptyLines(buffer);
}

void CJR4SettingSections::WriteSyslogName(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer, Line::kLongRule);
    Line::Line(buffer, "# SYSLOG Server Name");
    Line::Line(buffer, "[SYSLOG_NAME]");
    Line::Line(buffer, "");
    Line::Line(buffer, "# NAME");
    Line::Line(buffer, model.SyslogServerName());
}

void CJR4SettingSections::WriteSnmpConf(CJR4Editor& model, CBufferMgr& buffer)
{
    Line::Rule(buffer, Line::kLongRule);
    Line::Line(buffer, "# SNMP config");
    Line::Line(buffer, "# Free-form information to be written to snmpd.conf prior");
    Line::Line(buffer, "# to starting agent");
    Line::Line(buffer, "[SNMP_CONF]");
    Line::Line(buffer, "");
    const SnmpSettings& snmp = model.Snmp();
    // These six lines are written even when their value is empty. The reader goes by position, so
    // leaving one out would shift the values behind it into the wrong settings.
    Line::Line(buffer, "syslocation " + snmp.location);
    Line::Line(buffer, "syscontact " + snmp.contact);
    Line::Line(buffer, "sysservices " + snmp.services);
    Line::Line(buffer, "sysobjectid " + snmp.objectId);
    Line::Line(buffer, "rocommunity " + snmp.readCommunity);
    Line::Line(buffer, "rwcommunity " + snmp.writeCommunity);
    for (const std::string& sink : snmp.trapSinks)
    {
        // Empty sinks get no line, so the used ones close up: sinks 1 and 3 come back as sinks 1
        // and 2 after reading.
        if (!sink.empty())
        {
            Line::Line(buffer, "trap2sink " + sink);
        }
    }
}

void CJR4SettingSections::ReadSalvoBuffers(CJR4Editor& model, CBufferMgr& buffer)
{
    model.SalvoBuffers().ResetAll();
    Reader reader(buffer);
    int previousSalvo = 0;
    // With salvo 0 as the previous one, -1 makes the first record of salvo 0 step 0. A first
    // record of another salvo starts at 0 through the change of number.
    int step = -1;
    std::string fields[5];
    while (reader.NextRecord(fields, 2))
    {
        reader.OptionalFields(fields + 2, 3);
        const int salvo = Reader::ParseInt(fields[0], 0);
        // The text has no step column, so the step is counted from consecutive lines of the same
        // salvo. Salvo numbers 0, 0, 1, 1 give steps 0, 1, 0, 1. If salvo 0 then came again, it
        // would restart at step 0 and overwrite its first entry, so the lines of a salvo must stay
        // together. Dropped records are counted too.
        step = salvo == previousSalvo ? step + 1 : 0;
        previousSalvo = salvo;
        // A buffer number or step the controller has no room for is dropped.
        if (!CSalvoBuffer::IsStepPosition(salvo, step))
        {
            continue;
        }
        SalvoStep& entry = model.SalvoBuffers().Step(salvo, step);
        entry.command = fields[1];
        entry.source = Reader::ParseInt(fields[2], 0);
        entry.destination = Reader::ParseInt(fields[3], 0);
        entry.levelMask = static_cast<int>(HexMask(fields[4]));
    }
}

void CJR4SettingSections::ReadSerialPorts(CJR4Editor& model, CBufferMgr& buffer)
{
    // Ports without a line in the text keep these defaults, such as those behind the point where
    // the writer stopped.
    model.SerialPorts().SetDefaults();
    Reader reader(buffer);
    std::string fields[6];
    while (reader.NextRecord(fields, 2))
    {
        reader.OptionalFields(fields + 2, 4);
        // A fresh object per record, so nothing set for the previous port carries over, and the
        // model changes only through SetPort.
        SerialPortConfig port;
        port.protocol = Reader::TrimLeft(fields[1]);
        port.baud = Reader::TrimLeft(fields[2]);
        port.dataBits = Reader::ParseInt(fields[3], 8);
        port.parity = Reader::TrimLeft(fields[4]);
        port.stopBits = Reader::ParseInt(fields[5], 1);
        // A port number outside 1..6 names no port and is dropped.
        model.SerialPorts().SetPort(Reader::ParseInt(fields[0], 1), port);
    }
}

void CJR4SettingSections::ReadSyslogName(CJR4Editor& model, CBufferMgr& buffer)
{
    model.SyslogServerName().clear();
    Reader reader(buffer);
    while (reader.NextDataLine())
    {
        // Each data line replaces the name, so the last one counts. With no data line the name
        // stays empty from the clear above.
        model.SyslogServerName() = reader.RestOfLine();
    }
}

void CJR4SettingSections::ReadSnmpConf(CJR4Editor& model, CBufferMgr& buffer)
{
    // These defaults last only if the section has no data line. Once one is found, the assignments
    // at the end replace all 11 settings.
    model.SetSnmpDefaults();
    Reader reader(buffer);
    if (!reader.NextDataLine())
    {
        return;
    }
    constexpr int kRequiredLines = 6;
    std::array<std::string, kSnmpSettingCount> values;
    CConfParse parser;
    std::string line;
    for (int position = 0; position < kSnmpSettingCount; ++position)
    {
        const int code = parser.ReadNextLineFromBuffer(buffer, line);
        const bool endOfData = code == Reader::kEnd;
        // The first six positions accept a line that returns the line end code, because a required
        // setting may be empty and must still take its place. From the seventh on, in the trap
        // sinks, that code ends the section. The end of data with nothing read ends it at any
        // position.
        if ((endOfData && line.empty()) || (position >= kRequiredLines && code == Reader::kLineEnd))
        {
            break;
        }
        // A last line without its line end still counts.
        values[static_cast<size_t>(position)] = SnmpValueFromLine(line);
        if (endOfData)
        {
            break;
        }
    }
    const auto settings = SnmpSettingsInOrder(model.Snmp());
    // Positions that had no line are assigned their empty string. With eight lines read, the six
    // single settings and two sinks are filled and the other three sinks become empty.
    for (size_t i = 0; i < settings.size(); ++i)
    {
        *settings[i] = values[i];
    }
}

// Words are separated by blanks only: a tab belongs to its word.
std::string CJR4SettingSections::SnmpValueFromLine(const std::string& line)
{
    std::string value;
    bool keyword = true;
    for (size_t start = line.find_first_not_of(' '); start != std::string::npos;)
    {
        // For the last word find returns npos, which min turns into the end of the line; the
        // search for the next word then finds nothing and the loop ends.
        const size_t end = std::min(line.find(' ', start), line.size());
        // The first word is the keyword and is passed over unchecked: "syslocation  Main   hall"
        // gives "Main hall", and a keyword alone gives an empty value.
        if (!keyword)
        {
            value += value.empty() ? "" : " ";
            value += line.substr(start, end - start);
        }
        keyword = false;
        start = line.find_first_not_of(' ', end);
    }
    return value;
}
