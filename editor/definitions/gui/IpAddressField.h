#pragma once

#include <string>

class QLineEdit;

// A line edit used as an IP-address control: it takes dotted IPv4 text
// only, and an empty field reads as "0.0.0.0".
namespace IpAddressField
{

void Setup(QLineEdit& edit);
std::string Read(const QLineEdit& edit);

} // namespace IpAddressField
