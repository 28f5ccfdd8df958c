#pragma once

#include <string>
#include <string_view>

// Lines of the key-picture panel texts: every line ends with CR LF, and
// the device sections open with the same comment lines in every model.
class ZebText
{
public:
    static constexpr const char* kSourceHeader = "[ROUTER_SOURCE_DEFINITIONS_START]";
    static constexpr const char* kOutputHeader = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
    static constexpr const char* kKeyFunctionHeader = "[PANEL_KEY_FUNCTION_DEFINITIONS_START]";

    static void Line(std::string& text, std::string_view line);
    static void EmptyLines(std::string& text, int count);
    // The three comment lines under a device section's header: the
    // columns and the level ruler.
    static void DeviceComments(std::string& text);
    // Why a destination cannot become the panel's default destination.
    static std::string RefusedDefaultDestination(const std::string& name);
    // The level ruler and its dash line.
    static void LevelRuler(std::string& text);
};
