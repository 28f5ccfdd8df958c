/*
 * Writes and parses two tables that share one row layout: quoted name, IP address, port. Both
 * writers go through WriteHeader and WritePort, and both readers hand ReadPorts a callback that
 * decides where a parsed row is kept. Alternate ports live in the model passed in, while expanders
 * go to and from the application data, so reading a second model's text overwrites expanders read
 * for the first.
 */
#include "CJR4PortSections.h"

#include "CBufferMgr.h"
#include "CConfNameFormatter.h"
#include "CJR4Editor.h"
#include "CJR4LineReader.h"
#include "CJR4TextWriter.h"
#include "CVarcAppData.h"
#include "Format.h"

#include <functional>

namespace
{
using Line = CJR4TextWriter;
using Reader = CJR4LineReader;

void WriteHeader(CBufferMgr& buffer, const char* title, const char* header)
{
    Line::Rule(buffer);
    Line::Line(buffer, title);
    Line::Line(buffer, header);
    Line::Line(buffer, "#Name        IP ADDR           PORT  ");
    Line::Line(buffer, "#----------  -----------     --------");
}

void WritePort(CBufferMgr& buffer, std::string name, const std::string& ipAddress, int port)
{
    CConfNameFormatter().Quote(name);
    Line::Line(buffer, Format("%8s, %s, %2d", name.c_str(), ipAddress.c_str(), port));
}

// Calls store(port) for every complete line: name, IP address and port.
void ReadPorts(CBufferMgr& buffer, const std::function<void(const AlternateJR4Port&)>& store)
{
    Reader reader(buffer);
    std::string fields[3];
    while (reader.NextRecord(fields, 3))
    {
        reader.SkipRestOfLine();
        AlternateJR4Port port{fields[0], Reader::TrimLeft(fields[1]), Reader::ParseInt(fields[2], -1)};
        CConfNameFormatter().Unquote(port.name);
        store(port);
    }
}
} // namespace

void CJR4PortSections::WriteAlternatePorts(CJR4Editor& model, CBufferMgr& buffer)
{
    WriteHeader(buffer, "# Alternate JR4 Port", "[ALTERNATE_JR4_PORT]");
    for (const AlternateJR4Port& port : model.AlternatePorts())
    {
        WritePort(buffer, port.name, port.ipAddress, port.port);
    }
    Line::EmptyLines(buffer);
}

void CJR4PortSections::WriteExpanders(CJR4Editor&, CBufferMgr& buffer)
{
    WriteHeader(buffer, "# Expander controller list Definition", "[EXPANDER_CNTRL_LIST]");
    for (const CVarcAppData::ExpanderController& expander : TheAppData().expanderControllers)
    {
        // Unnamed slots are skipped, so gaps close on a round trip: names in slots 0 and 2 come
        // back in slots 0 and 1.
        if (!expander.name.empty())
        {
            WritePort(buffer, expander.name, expander.ipAddress, expander.port);
        }
    }
    Line::EmptyLines(buffer);
}

void CJR4PortSections::ReadAlternatePorts(CJR4Editor& model, CBufferMgr& buffer)
{
    // assign replaces the whole list, so of several rows only the last stays; with no complete row
    // the list is left as it was.
    ReadPorts(buffer, [&model](const AlternateJR4Port& port) { model.AlternatePorts().assign(1, port); });
}

void CJR4PortSections::ReadExpanders(CJR4Editor&, CBufferMgr& buffer)
{
    auto& expanders = TheAppData().expanderControllers;
    // Counts filled slots from 0; slots past the last row read keep their old content, so 3 rows
    // leave slots 3 to 7 untouched.
    size_t next = 0;
    ReadPorts(buffer,
              [&expanders, &next](const AlternateJR4Port& port)
              {
                  // The table has 8 entries: further lines are dropped.
                  if (next < expanders.size())
                  {
                      expanders[next++] = {port.port, port.ipAddress, port.name};
                  }
              });
}
