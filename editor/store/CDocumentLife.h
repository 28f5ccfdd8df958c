#pragma once

#include "DevInfo.h"

#include <cstdint>
#include <string>
#include <vector>

class CVarcDoc;

// The life of the open document, from its open until the editor ends,
// whatever way it ends: for every command, what it puts back, keeps,
// forgets and asks. Open, New, Open of another document, Save, Save As,
// Exit, closing the window, a stop signal and the start after a stop or a
// kill all come here, and nothing else puts a store back, deletes a
// working copy or forgets kept work. docs/DocumentLife.md draws the same
// states and transitions: Clean (as saved or as opened), Changed (unsaved
// work), Asked (the revert question at the open), Closed, Stopped (the
// work kept for the next start) and Killed (nothing ran: the next open
// finds what a stop leaves, and the lock).
//
// The files of an installation folder: the live store, its working copy
// (the saved state), the kept work of each of its documents
// (`varc_unsaved_X.vrc`) and the kept description list. Several documents
// of one folder share the store and the working copy; what one of them
// keeps lies in that shared store until that document is opened again.
class CDocumentLife
{
public:
    explicit CDocumentLife(CVarcDoc& document) : document_(document) {}

    // Open, also the start after a stop or a kill. A working copy that
    // differs from the store, or kept work of the opened document beside a
    // working copy, means the last editor on the folder did not close its
    // document: the revert question is asked; Yes puts the copy back and
    // forgets the kept work of every document of the folder, No keeps the
    // store and the copy as they are, and the opened catalogue then takes
    // the devices the store deleted or added since the save (a kill lost
    // the catalogue that named them). Kept work of the folder's other
    // documents alone is not asked about: it stays for its own document.
    // Otherwise the working copy is made from the store. True when asked.
    bool Enter(const std::string& documentPath, const std::string& previousFolder);
    // Whether the last editor on the document's folder did not close the
    // document: the store differs from its working copy, or the document's
    // kept work lies beside a working copy. Its open then asks the revert
    // question.
    static bool EndedAbruptly(const std::string& documentPath);
    // Exit, New, Open of another document, closing the window, once "Save
    // changes?" was answered No or not asked: the document's kept work
    // goes, and the store returns to the saved state, its working copy
    // with it, unless another document of the folder still keeps work in
    // them; then the "On Close" backup.
    void Leave(const std::string& documentPath);
    // Save As into another folder took the store along and the new
    // generation is whole: the folder left behind, closed, returns to its
    // saved state on the terms of Leave.
    void LeaveFolderBehind(const std::string& documentPath, const std::string& folder);
    // File > Save and Save As: the open edit sessions are asked about
    // first; a stop that comes meanwhile ends the save before anything is
    // written, and the stop keeps the work. False when the save is not to
    // go on.
    bool BeginSave();
    // A save made (its new generation written, or found by an open that
    // finishes it): the kept work of the document saved, and of the one it
    // was saved from, goes.
    void Saved(const std::string& path, const std::string& previousPath);
    // SIGTERM, SIGHUP, SIGINT: with unsaved work, edit sessions are stored,
    // the document (a new installation: the whole installation, into a
    // folder of its own) and a description list that could not be written
    // are kept, the store and its working copy stay and the lock goes;
    // without, the document closes as Exit closes it.
    void Stop();

    // The installation as it is now is the saved generation: the end of an
    // open (after the revert question), of File > New and of a save.
    void MarkSaved();
    // Whether the store, its catalogue, the description list or the
    // settings the document file keeps differ from the saved generation,
    // whatever command changed them.
    bool ChangedSinceSave() const;

private:
    void MakeWorkingCopy(const std::string& folder, const std::string& previousFolder);

    CVarcDoc& document_;
    // The stop's own save of a new installation is under way.
    bool stopping_ = false;
    // The saved generation: the store's change count, the description
    // list and the document file's settings as they were then.
    std::uint64_t savedStoreChanges_ = 0;
    std::vector<DevInfo> savedDescriptions_;
    std::string savedSettings_;
};
