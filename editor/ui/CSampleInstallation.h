#pragma once

#include <string>

// The small installation a newcomer first sees: a document with its data
// store holding one JR-4 controller (from a controller text), a QJ32 panel
// offering the controller's sources and destinations with a menu of source
// keys,
// a KOR-32 with sources on
// its keys and a ZEB-48 offering them, with the discovery and mount-point
// addresses on this machine.
class CSampleInstallation
{
public:
    static constexpr const char* kDocumentName = "Sample.vrc";
    static constexpr const char* kController = "JR4";
    static constexpr const char* kPanel = "QJ32_Panel";
    static constexpr const char* kKorPanel = "KOR32_Panel";
    static constexpr const char* kZebPanel = "ZEB48_Panel";

    // Makes <folder>/Sample.vrc and its data store; false when it failed.
    static bool Make(const std::string& folder, const std::string& controllerText);
};
