/*
 * Builds the shared data on first use and passes on redraw requests.
 */
#include "CVarcAppData.h"

#include "MainWindowTarget.h"

void CVarcAppData::RequestRedraw()
{
    // Set before the post, so that the woken window finds it.
    redrawPending = true;
    PostToMainWindow(kRefreshTickWanted, 0, 0);
}

CVarcAppData& TheAppData()
{
    static CVarcAppData data;
    return data;
}
