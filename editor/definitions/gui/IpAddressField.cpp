/*
 * Limits a line edit to dotted IPv4 text and reads it back.
 */
#include "IpAddressField.h"

#include "Win1252.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace IpAddressField
{

void Setup(QLineEdit& edit)
{
    // Octets run from 0 to 255 and trailing parts are optional, so "192.168." is accepted during
    // typing.
    static const QRegularExpression address(R"(^((25[0-5]|2[0-4]\d|1?\d?\d)\.){0,3}(25[0-5]|2[0-4]\d|1?\d?\d)?$)");
    edit.setValidator(new QRegularExpressionValidator(address, &edit));
}

std::string Read(const QLineEdit& edit)
{
    const std::string text = ToWin1252(edit.text());
    return text.empty() ? std::string("0.0.0.0") : text;
}

} // namespace IpAddressField
