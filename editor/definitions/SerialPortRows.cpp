/*
 * Converts serial port settings to rows of text and back. Load and Store use the same column
 * order, and a row's position, not its number text, decides which port it belongs to. Protocols
 * change between stored token and shown name on the way.
 */
#include "SerialPortRows.h"

#include "IndexedRows.h"

namespace
{

std::string WithoutLeadingBlanks(const std::string& text)
{
    // Strips spaces only; a text of nothing but spaces becomes empty.
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

std::string SerialPortRows::ProtocolName(const std::string& token)
{
    if (token == "TOV1i")
        return "TOV1 Index";
    if (token == "TOV1n")
        return "TOV1 Numeric";
    // Unknown tokens end up here as well and are stored back as "OFF".
    return "Disabled";
}

std::string SerialPortRows::ProtocolToken(const std::string& name)
{
    if (name == "TOV1 Numeric")
        return "TOV1n";
    if (name == "TOV1 Index")
        return "TOV1i";
    return "OFF";
}

std::vector<SerialPortRows::Row> SerialPortRows::Load(const CSerialPorts& ports)
{
    std::vector<Row> rows;
    for (int number = 1; number <= CSerialPorts::kPortCount; ++number)
    {
        const SerialPortConfig& port = ports.GetPort(number);
        // Stops instead of skipping: Store puts row i into port i+1, so a gap would shift the
        // later ports.
        if (port.baud.empty())
            break;
        rows.push_back({std::to_string(number), ProtocolName(WithoutLeadingBlanks(port.protocol)),
                        WithoutLeadingBlanks(port.baud), std::to_string(port.dataBits),
                        WithoutLeadingBlanks(port.parity), std::to_string(port.stopBits)});
    }
    return rows;
}

void SerialPortRows::Store(const std::vector<Row>& rows, CSerialPorts& ports)
{
    // Ports without a row are thus left at their defaults.
    ports.SetDefaults();
    for (size_t row = 0; row < rows.size() && row < CSerialPorts::kPortCount; ++row)
    {
        const Row& texts = rows[row];
        SerialPortConfig port;
        port.protocol = ProtocolToken(WithoutLeadingBlanks(texts[1]));
        port.baud = WithoutLeadingBlanks(texts[2]);
        // A text that is no number falls back to 8 data bits, and below to 1 stop bit.
        port.dataBits = IndexedRows::NumberOr(texts[3], 8);
        port.parity = WithoutLeadingBlanks(texts[4]);
        port.stopBits = IndexedRows::NumberOr(texts[5], 1);
        ports.SetPort(static_cast<int>(row) + 1, port);
    }
}
