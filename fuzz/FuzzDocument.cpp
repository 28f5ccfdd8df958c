/*
 * Prepares console, message boxes and folders before constructing the document, so its constructor
 * already runs under them. The document is never deleted, so its destructor doesn't run at exit.
 */
#include "FuzzDocument.h"

#include "CVarcDoc.h"
#include "FuzzConsole.h"
#include "FuzzScratch.h"
#include "FuzzSilentBoxes.h"
#include "ProgramFolder.h"

#include <cstdlib>

CVarcDoc& FuzzDocument()
{
    static CVarcDoc* document = []
    {
        FuzzSilenceConsole();
        FuzzAnswerBoxesSilently();
        setenv("VARC_ROOT", FuzzScratch::Folder().c_str(), 1);
        ProgramFolder::Override(FuzzScratch::Folder());
        auto* made = new CVarcDoc();
        made->OnNewDocument();
        return made;
    }();
    return *document;
}
