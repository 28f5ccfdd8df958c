#pragma once

#include "FolderSnapshots.h"

#include <string>

class CVarcDoc;

// The editor's word that nothing is unsaved, held against the disk: while
// the open document is not marked changed, every file of its live store
// equals the saved generation byte for byte, and the crosspoint lists it
// holds in memory equal the stored ones. The saved generation is the
// working copy as a save (or a revert) made it; after an open, until the
// next save, it is the store as the open left it, which may have written
// what the store lacked (the description list's rows of its devices).
class SavedGenerationCheck
{
public:
    // What differs while the document says it holds no unsaved work; empty
    // when nothing does, when it says it holds some, while a box, dialog or
    // menu is up (the command that showed it has not returned), and without
    // a working copy beside it (a new installation, or one saved once).
    std::string Broken(CVarcDoc& document);

    // The live store's files, path in the store to bytes; none for a new
    // installation.
    static FolderSnapshots::Files StoreFiles(const CVarcDoc& document);
    // "<document> changed 0|1": the open document ("(new)" for a new
    // installation) and whether it is marked changed.
    static std::string State(const CVarcDoc& document);

private:
    // Takes the saved generation anew after an open or a save; false while
    // there is none to compare with.
    bool FollowGeneration(const CVarcDoc& document, const FolderSnapshots::Files& copy,
                          const FolderSnapshots::Files& store);
    static FolderSnapshots::Files OfTheGeneration(FolderSnapshots::Files files);
    static std::string CrosspointListsDiffer(CVarcDoc& document);

    std::string document_;
    FolderSnapshots::Files copySeen_;
    FolderSnapshots::Files saved_;
};
