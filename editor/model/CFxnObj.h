#pragma once

#include <string>

// One entry of a function-definition file: a number (the group number of a
// function, the number of a group, the function id of a QJ definition) and
// a name. Each kind takes its own keys from "KEY=value" lines.
class CFxnObj
{
public:
    virtual ~CFxnObj() = default;

    virtual void Reset();
    // True when the key belongs to this kind and was taken.
    virtual bool ParseKeyValue(const std::string& key, const std::string& value, int version);
    virtual std::string SectionName() const { return ""; }

    // The leading decimal number of a value, 0 when it has none; a text
    // ends at its first zero byte.
    static int LeadingNumber(const std::string& value) { return LeadingNumber(value.c_str()); }
    static int LeadingNumber(const char* text);

    int number = 0;
    std::string name;
};
