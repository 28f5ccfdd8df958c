/*
 * Translates between the short codes of the controller text and the long names of the model.
 * Router and level types are looked up in a table of pairs that serves both directions, so a new
 * type needs one row and no new code. Comparison is exact, including case. Router models have no
 * table and are compared directly.
 */
#include "CJR4SignalCodes.h"

#include <utility>

namespace
{
using CodePair = std::pair<const char*, const char*>; // code, long form

// Returned in both directions for text that is in no row. It is itself in no row, so it stays
// "Undefined" when translated again.
constexpr const char* kUndefined = "Undefined";

constexpr CodePair kRouterTypes[] = {
    {"AA", "Analog Audio"},  {"AV", "Analog Video"}, {"DA", "Digital Audio"},
    {"DV", "Digital Video"}, {"HD", "HD Video"},     {"DATA", "Data"},
};

constexpr CodePair kLevelTypes[] = {
    {"AA", "Analog Audio"},
    {"AAR", "Analog Audio Right"},
    {"AAL", "Analog Audio Left"},
    {"DA", "Digital Audio"},
    {"AV", "Analog Video"},
    {"DV", "Digital Video"},
    {"DVE", "Embedded Digital Video"},
    {"HD", "HD Video"},
    {"RED", "Red"},
    {"GRN", "Green"},
    {"BLU", "Blue"},
    {"OTHR", "Other"},
    {"DATA", "Data (Auto-disconnect)"},
    {"DATAM", "Data (Manual-disconnect)"},
    {"AES", "AES Audio"},
};

// The table is passed by reference to keep its length N, so a row added to it is searched without
// a count to update.
template <size_t N>
std::string ToCode(const CodePair (&table)[N], const std::string& longForm)
{
    for (const auto& [code, name] : table)
    {
        if (longForm == name)
        {
            return code;
        }
    }
    return kUndefined;
}

template <size_t N>
std::string FromCode(const CodePair (&table)[N], const std::string& code)
{
    for (const auto& [shortCode, name] : table)
    {
        if (code == shortCode)
        {
            return name;
        }
    }
    return kUndefined;
}
} // namespace

std::string CJR4SignalCodes::RouterTypeToCode(const std::string& longForm)
{
    return ToCode(kRouterTypes, longForm);
}

std::string CJR4SignalCodes::RouterTypeFromCode(const std::string& code)
{
    return FromCode(kRouterTypes, code);
}

std::string CJR4SignalCodes::LevelTypeToCode(const std::string& longForm)
{
    return ToCode(kLevelTypes, longForm);
}

std::string CJR4SignalCodes::LevelTypeFromCode(const std::string& code)
{
    return FromCode(kLevelTypes, code);
}

std::string CJR4SignalCodes::RouterModelToCode(const std::string& model)
{
    // There is no undefined result here: an empty or unknown model also becomes "Q300".
    return model == "Quorvale 400" ? "Q400" : "Q300";
}

std::string CJR4SignalCodes::RouterModelFromCode(const std::string& code)
{
    if (code == "Q300")
    {
        return "Quorvale 300";
    }
    if (code == "Q400")
    {
        return "Quorvale 400";
    }
    // A code that is not known is handed back unchanged as the model name.
    return code;
}
