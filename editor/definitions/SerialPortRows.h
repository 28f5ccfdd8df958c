#pragma once

#include "CSerialPorts.h"

#include <array>
#include <string>
#include <vector>

// The rows of the serial-port dialog's list: port number, protocol as
// shown, baud, data bits, parity and stop bits, all texts.
class SerialPortRows
{
public:
    static constexpr int kColumns = 6;
    using Row = std::array<std::string, kColumns>;

    static std::string ProtocolName(const std::string& token);
    static std::string ProtocolToken(const std::string& name);
    // Ports 1..6 in order, up to the first one without a baud rate.
    static std::vector<Row> Load(const CSerialPorts& ports);
    // Every port back to its defaults, then row i into port i+1.
    static void Store(const std::vector<Row>& rows, CSerialPorts& ports);
};
