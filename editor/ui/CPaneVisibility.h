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

    // The Sources and Destinations tabs share one view mode; the tab that
    // shows the destination list brings the destination pane to the front.
    static Layout ForMode(const std::string& mode, bool destinationList = false);
    static const char* Caption(Pane pane);
};
