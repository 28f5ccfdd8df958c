/*
 * Does the set-up inside a static's initializer, so later calls skip it; a throw leaves the static
 * unset and the next call tries again.
 */
#include "FuzzPanelFolder.h"

#include "FuzzConsole.h"
#include "FuzzScratch.h"
#include "panelConfig.h"

#include <stdexcept>
#include <unistd.h>

void FuzzPanelFolderEnter()
{
    static const bool entered = []
    {
        FuzzSilenceConsole();
        if (chdir(FuzzScratch::Folder().c_str()) != 0)
            throw std::runtime_error("cannot enter " + FuzzScratch::Folder());
        PanelConfig_ReadDataStructure();
        PanelConfig_SetControllerIPAddress("127.0.0.1", 1);
        return true;
    }();
    (void)entered;
}
