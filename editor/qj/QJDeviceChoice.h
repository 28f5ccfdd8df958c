#pragma once

#include <string>

// What the device buttons of the key attribute pages show in the source or
// destination picker, and what a picker's choice changes in the key.
class QJDeviceChoice
{
public:
    static constexpr int kSource = 5;
    static constexpr int kDestination = 6;

    struct Texts
    {
        std::string caption;
        std::string currentLabel;
        std::string newLabel;
    };

    // The picker's caption and labels for a device of that kind; any kind
    // but a source or destination is a plain device.
    static Texts PickerTexts(int kind);
    // An empty choice, or the device already shown, changes nothing.
    static bool Changes(const std::string& chosen, const std::string& current);
    // The name a chosen entry gives the key: none for the blank entry.
    static std::string AppliedName(const std::string& chosen, int index);
};
