/*
 * Turns a mode string into a fixed pane layout through a chain of exact, case-sensitive
 * comparisons, and supplies the panes' titles. ForMode picks the panes and Showing builds the
 * layout from them. Nothing is stored between calls, so the same arguments give the same layout.
 */
#include "CPaneVisibility.h"

#include <initializer_list>

namespace
{

using Pane = CPaneVisibility::Pane;

CPaneVisibility::Layout Showing(std::initializer_list<Pane> raised, std::initializer_list<Pane> plain = {})
{
    // Value initialisation leaves each pane hidden, so callers name just the panes they want.
    CPaneVisibility::Layout layout{};
    for (const Pane pane : raised)
        layout[pane] = {true, true};
    // The plain panes are written last, so a pane given in both lists ends up shown but not
    // raised.
    for (const Pane pane : plain)
        layout[pane] = {true, false};
    return layout;
}

bool IsQJModel(const std::string& mode)
{
    return mode == "ZEB-QJ32" || mode == "ZEB-QJ80" || mode == "ZEB-QJ16";
}

bool ShowsNoPane(const std::string& mode)
{
    return mode == "viewprogdev" || mode == "viewdevicesinfo" || mode == "categoryeditor" || mode == "bineditor";
}

} // namespace

CPaneVisibility::Layout CPaneVisibility::ForMode(const std::string& mode, bool destinationList)
{
    if (mode == "mainview")
        return Showing({kActiveDevices}, {kDataStoreDevices});
    if (ShowsNoPane(mode))
        return Showing({});
    if (mode == "srcdesteditor")
        return destinationList ? Showing({kDestinations}, {kSources}) : Showing({kSources}, {kDestinations});
    if (IsQJModel(mode))
        return Showing({kControlFunctions, kSourcesChecked, kDestinationsChecked});
    if (mode == "ZEB-GPIO")
        return Showing({kSources, kDestinations});
    // A mode not matched above lands here, so an unknown name shows these three panes rather than
    // none.
    return Showing({kButtonFunctions, kSources, kDestinations});
}

const char* CPaneVisibility::Caption(Pane pane)
{
    // Indexed by Pane, so the texts must keep the enum's order; kPaneCount is not a valid
    // argument.
    static constexpr const char* kCaptions[kPaneCount] = {"Button Functions",
                                                          "Control Functions",
                                                          "Source Devices",
                                                          "Destination Devices",
                                                          "Active Devices on Local Network",
                                                          "DataStore Devices",
                                                          "Source Devices",
                                                          "Destination Devices"};
    return kCaptions[pane];
}
