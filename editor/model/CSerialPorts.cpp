/*
 * Stores port n in slot n - 1, so port 6 is slot 5. A number out of range makes GetPort throw
 * std::out_of_range through at(), while SetPort returns false.
 */
#include "CSerialPorts.h"

CSerialPorts::CSerialPorts()
{
    SetDefaults();
}

void CSerialPorts::SetDefaults()
{
    ports_.fill(SerialPortConfig{});
}

const SerialPortConfig& CSerialPorts::GetPort(int number) const
{
    return ports_.at(static_cast<size_t>(number - 1));
}

bool CSerialPorts::SetPort(int number, const SerialPortConfig& port)
{
    if (!IsPortNumber(number))
    {
        return false;
    }
    ports_[static_cast<size_t>(number - 1)] = port;
    return true;
}
