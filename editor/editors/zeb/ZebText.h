#pragma once

#include <string>
#include <string_view>

class TextFileWriter;

// Lines of the key-picture panel texts (the text file makes every line end
// with CR LF); the device sections open with the same comment lines in
// every model.
class ZebText
{
public:
    static constexpr const char* kSourceHeader = "[ROUTER_SOURCE_DEFINITIONS_START]";
    static constexpr const char* kOutputHeader = "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]";
    static constexpr const char* kKeyFunctionHeader = "[PANEL_KEY_FUNCTION_DEFINITIONS_START]";

    static void Line(TextFileWriter& text, std::string_view line);
    static void EmptyLines(TextFileWriter& text, int count);
    // The three comment lines under a device section's header: the
    // columns and the level ruler.
    static void DeviceComments(TextFileWriter& text);
    // Why a destination cannot become the panel's default destination.
    static std::string RefusedDefaultDestination(const std::string& name);
    // Why a keypad key does not take the group of the device (a text ending
    // in a line feed).
    static std::string RefusedKeypadGroup(const std::string& name);
    // Why a keypad key whose group the panel text does not hold takes no
    // device (a text ending in a line feed).
    static std::string RefusedKeypadKey(const std::string& name);
    // The level ruler and its dash line.
    static void LevelRuler(TextFileWriter& text);
};
