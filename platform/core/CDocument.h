#pragma once

#include <functional>
#include <string>

class CArchive;

// The document of a single-document program: a path, a modified flag and
// the framework steps that a document class overrides and calls back into
// (new, open and save through the archive, close, the save question).
class CDocument
{
public:
    // Asks for the path of a Save As; empty when the user cancels.
    using SavePathAsker = std::function<std::string(const CDocument& document)>;

    CDocument() = default;
    virtual ~CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // The framework's steps: each derived override calls them where its own
    // sequence runs the framework's part.
    virtual bool OnNewDocument();
    // Reads the file through Serialize; false (after a message) when the
    // file cannot be read.
    virtual bool OnOpenDocument(const std::string& path);
    // The same open of the file's bytes, read whole already: a document
    // that checked them reads exactly what it checked.
    bool OpenDocumentBytes(const std::string& path, const std::string& bytes);
    // A file that must not be opened as a document: the document says why
    // and the open ends before anything is asked or changed.
    virtual bool RefusesToOpen(const std::string& /*path*/) { return false; }
    // The file that the last successful OnOpenDocument of `requested` read:
    // the same path, unless the document opened another in its place.
    virtual std::string PathOpened(const std::string& requested) const { return requested; }
    // Writes the file through Serialize; false (after a message) when it
    // cannot be written.
    virtual bool OnSaveDocument(const std::string& path);
    virtual void OnCloseDocument();
    virtual void Serialize(CArchive& archive);
    virtual void DeleteContents() {}
    // Before the document is closed or replaced: when modified, asks whether
    // to save; false when the close is to be abandoned.
    virtual bool SaveModified();
    // The text of that question.
    virtual std::string SaveQuestion() const;

    // Saves to the path, or asks for one when there is none; false when
    // cancelled or failed.
    bool DoFileSave();
    bool DoSave(const std::string& path);

    // Whether the document holds work not saved; a document that can tell
    // it from what it holds says so itself.
    virtual bool IsModified() const { return modified_; }
    // False: the document as it is now is the saved one.
    virtual void SetModifiedFlag(bool modified) { modified_ = modified; }
    const std::string& GetPathName() const { return pathName_; }
    void SetPathName(const std::string& path) { pathName_ = path; }
    // The file name of the path, or "Untitled".
    virtual std::string GetTitle() const;
    // The folder of the path, without a separator at its end (but the root
    // "/"); empty for a document without a path.
    std::string GetFolder() const;
    void SetSavePathAsker(SavePathAsker asker) { askSavePath_ = std::move(asker); }

private:
    // Reads the archive that `load` makes through Serialize; false (after a
    // message naming the path) when it cannot be made or read.
    bool ReadDocument(const std::string& path, const std::function<CArchive()>& load);

    std::string pathName_;
    bool modified_ = false;
    SavePathAsker askSavePath_;
};
