#pragma once

#include "PreConfiguredController.h"

#include <string>

// What one pre-defined controller may hold: only what the settings reader
// takes back, so that no entry vanishes at the next start.
class PreDefinedEntries
{
public:
    static constexpr int kShortestName = 2;
    static constexpr int kNameLimit = 20;
    static constexpr int kLowestPort = 2000;
    static constexpr int kHighestPort = 50000;
    static constexpr int kDefaultNmsPort = 5590;
    static constexpr int kDefaultConfigPort = 5580;
    static constexpr const char* kModel = "PRE-DEFINED";

    enum Field
    {
        kNoField,
        kNameField,
        kPortField
    };
    struct Refusal
    {
        std::string message;
        Field field = kNoField;
    };

    // Trims the name; an empty message when the entry is fine.
    static Refusal Check(std::string& name, int nmsPort, int configPort);
    // A new entry as the dialog adds it.
    static PreConfiguredController MakeEntry(const std::string& name, const std::string& ip, int nmsPort,
                                             int configPort);
};
