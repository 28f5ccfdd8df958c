#pragma once

#include <string>
#include <sys/types.h>

// The installation's working notes: "VarcNotes.txt" in the data-store
// folder, written by the external notes editor, which the main window
// starts and which tells the window when it saved the notes. The window
// then copies the file into the store's working copy, so that the notes
// outlive a revert of the store.
class WorkingNotes
{
public:
    static constexpr const char* kFileName = "VarcNotes.txt";
    static constexpr const char* kEditorProgram = "VarcED";
    // What the notes editor sends on the single-instance socket.
    static constexpr const char* kSavedMessage = "notes-saved";

    // The document's folder, separator included: that of the document's
    // path, or the data-store folder's when the document has none.
    static std::string DocumentFolder(const std::string& documentPath, const std::string& storeDirectory);
    static std::string StoreFolder(const std::string& documentFolder);
    static std::string CopyFolder(const std::string& documentFolder);

    // Creates the notes file when missing, writing nothing; false when it
    // cannot be opened for appending.
    static bool WriteNotesFile(const std::string& storeFolder);
    // Copies the notes file over the copy folder's notes file; false when
    // it cannot be read or copied.
    static bool ReadNotesFile(const std::string& storeFolder, const std::string& copyFolder);
    // Starts the notes editor from the program folder without waiting, with
    // the arguments "VarcED", the data-store folder and the caption; the
    // process id, or -1 when it could not be started.
    static pid_t Launch(const std::string& programFolder, const std::string& storeFolder, const std::string& caption);
};
