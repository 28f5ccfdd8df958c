#pragma once

#include <array>
#include <string>

// Which of the main window's eight tree panes a view mode shows.
class CPaneVisibility
{
public:
    // The panes in the order they are created.
    enum Pane
    {
        kButtonFunctions,
        kControlFunctions,
        kSources,
        kDestinations,
        kActiveDevices,
        kDataStoreDevices,
        kSourcesChecked,
        kDestinationsChecked,
        kPaneCount
    };

    struct PaneState
    {
        bool shown = false;
        // Also brought to the front of its dock.
        bool raised = false;
    };

    using Layout = std::array<PaneState, kPaneCount>;

    static Layout ForMode(const std::string& mode);
    static const char* Caption(Pane pane);
};
