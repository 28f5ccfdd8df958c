#pragma once

#include <array>
#include <string>

// One serial port of the controller.
struct SerialPortConfig
{
    std::string protocol = "TOV1n"; // "TOV1i", "TOV1n" or "OFF"
    std::string baud = "19200";
    int dataBits = 8;
    std::string parity = "None"; // "Even", "None" or "Odd"
    int stopBits = 1;
};

// The controller's six serial ports, numbered 1 to 6 as the configuration
// text and the port dialog show them.
class CSerialPorts
{
public:
    static constexpr int kPortCount = 6;

    CSerialPorts();

    void SetDefaults();

    static bool IsPortNumber(int number) { return number >= 1 && number <= kPortCount; }

    // The caller keeps the number in 1..6 (IsPortNumber).
    const SerialPortConfig& GetPort(int number) const;
    // False, and nothing stored, for a number outside 1..6.
    bool SetPort(int number, const SerialPortConfig& port);

private:
    std::array<SerialPortConfig, kPortCount> ports_;
};
