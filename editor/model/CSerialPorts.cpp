#include "CSerialPorts.h"

CSerialPorts::CSerialPorts()
{
    SetDefaults();
}

void CSerialPorts::SetDefaults()
{
    ports.fill(SerialPortConfig{});
}

const SerialPortConfig& CSerialPorts::GetPort(int number) const
{
    return ports.at(static_cast<size_t>(number - 1));
}

bool CSerialPorts::SetPort(int number, const SerialPortConfig& port)
{
    if (!IsPortNumber(number))
    {
        return false;
    }
    ports[static_cast<size_t>(number - 1)] = port;
    return true;
}
