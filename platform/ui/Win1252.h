#pragma once

#include <QString>

#include <string>

// The one conversion between the system's stored texts (bytes in the
// Windows-1252 code page) and Qt's texts. Never UTF-8 or the locale: a
// stored name must come back byte for byte.
QString FromWin1252(const std::string& bytes);

// Characters outside the code page become "?", as the Windows conversion
// does.
std::string ToWin1252(const QString& text);
