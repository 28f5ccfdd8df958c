#pragma once

#include <string>

// The installation's working notes: "VarcNotes.txt" in the data-store
// folder, which the main window opens in the desktop's text editor. When
// told that the notes were saved, the window copies the file into the
// store's working copy, so that the notes outlive a revert of the store.
class WorkingNotes
{
public:
    static constexpr const char* kFileName = "VarcNotes.txt";
    // What a notes editor sends on the single-instance socket.
    static constexpr const char* kSavedMessage = "notes-saved";

    // The document's folder, separator included: that of the document's
    // path, or the data-store folder's when the document has none.
    static std::string DocumentFolder(const std::string& documentPath, const std::string& storeDirectory);
    static std::string StoreFolder(const std::string& documentFolder);
    static std::string CopyFolder(const std::string& documentFolder);
    // The notes file of the data-store folder, as a path of this computer.
    static std::string NotesPath(const std::string& storeFolder);

    // Creates the notes file when missing, writing nothing; false when it
    // cannot be opened for appending.
    static bool WriteNotesFile(const std::string& storeFolder);
    // Copies the notes file over the copy folder's notes file; false when
    // it cannot be read or copied.
    static bool ReadNotesFile(const std::string& storeFolder, const std::string& copyFolder);
};
