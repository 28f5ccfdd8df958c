#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the rule of a document's life says the installation folder holds,
// twice over. As content: the panels added since the sample was made, as
// each document file, each document's kept work, the live store and its
// working copy hold them; in the stores also the first source's name, the
// controller's Max Inputs, the keys of KOR32_Panel and the device
// description list. As images: for every file of the folder the snapshot
// its bytes must equal, named by number (the state a save wrote, the live
// store as a command left it, the kept work a stop wrote), so that a file
// put back or left alone is the very file it was. Two documents share the
// folder's store and lock; an editor runs on one of them or on a new,
// untitled document.
class DocumentLifeModel
{
public:
    using Panels = std::set<std::string>;

    static constexpr int kDocuments = 2;

    enum class Answer
    {
        kYes,
        kNo,
        kCancel,
        // A stop signal arrives while the question is up.
        kStop
    };

    // The device description list in a store folder.
    enum class DescriptionList
    {
        // Not there: a write of it failed, and nothing wrote it since.
        kMissing,
        // Without rows for the store's devices, as the sample makes it; an
        // open adds them.
        kShort,
        // Every device's row, none asking to be programmed.
        kUnmarked,
        // Every device's row asking to be programmed, as a source's rename
        // marks them.
        kMarked
    };

    static constexpr int kSampleMaxInputs = 128;

    // What a store holds of the walk's work.
    struct Store
    {
        Panels panels;
        // The number of the first source's last name, stored by the Sources
        // page's Save; 0 for its name in the sample.
        int source = 0;
        // The controller's Max Inputs, stored by its editor's own Save.
        int maxInputs = kSampleMaxInputs;
        // The keys of KOR32_Panel that hold CAM 2.
        int cameraKeys = 0;
        // An edit session of the panel left in the store: its keys that
        // hold CAM 2. A stop stores the panel's edits into the panel itself,
        // so none is ever left.
        std::optional<int> keptSession;
        DescriptionList list = DescriptionList::kShort;
        // The added panels that have rows in the description list.
        Panels listed;

        bool operator==(const Store&) const = default;
    };

    // The snapshot each file of the folder must equal; a number the model
    // gives out when a command writes new content there.
    using Image = int;
    struct Images
    {
        std::array<Image, kDocuments> saved{};
        std::array<std::optional<Image>, kDocuments> kept;
        Image store = 0;
        std::optional<Image> workingCopy;
        std::optional<Image> lock;
    };
    // Whether two snapshots hold the same bytes.
    using SameBytes = std::function<bool(Image, Image)>;

    static constexpr int kUntitled = -1;

    struct Disk
    {
        std::array<Panels, kDocuments> saved;
        std::array<std::optional<Panels>, kDocuments> kept;
        Store store;
        std::optional<Store> workingCopy;

        bool operator==(const Disk&) const = default;
    };

    DocumentLifeModel(Disk start, SameBytes sameBytes);

    const Disk& OnDisk() const { return disk_; }
    const Images& Named() const { return images_; }
    bool Running() const { return running_; }
    // The open document, or kUntitled.
    int OpenDocument() const { return open_; }
    bool Changed() const { return changed_; }
    // The added panels the open document shows.
    const Panels& Shown() const { return shown_; }
    // Whether the running editor holds description rows its list's file
    // lacks, which a stop writes.
    bool ListUnwritten() const { return listUnwritten_; }
    // Whether the live store was written since its working copy was made
    // by what the editor does not count as a change: an open that added
    // description rows to the list after it made the copy, or a save of an
    // unchanged document that failed partway after it rewrote the store's
    // own objects, or an open that finished a store a kill had left half
    // written.
    bool WrittenUncounted() const { return writtenUncounted_; }
    // Whether KOR32_Panel shows edits not stored yet.
    bool PanelEdited() const { return panelEdit_.has_value(); }
    // The crash-recovery backups made so far: one each time No to the
    // revert question opens the store as it is.
    int Backups() const { return backups_; }

    // Whether opening the document asks the revert question: the store's
    // bytes differ from the working copy's, or the document keeps work.
    // Another document's kept work alone is not asked about: it stays, and
    // its own document's open offers it.
    bool AsksToRevert(int document) const;
    // The documents whose kept work the question names.
    std::vector<int> KeepingWork() const;
    // Starts the editor on the document; the answer goes to the revert
    // question when it was asked. False when the start ended the editor.
    bool Start(int document, Answer answer, bool asked);
    // File > Open of the document in the running editor: "Save changes?"
    // when there is unsaved work (its answer, and the answer to the panel's
    // session question of the save that Yes makes), then the open as a
    // start has it. False when the editor ended.
    bool Open(int document, Answer saveAnswer, Answer sessionAnswer, Answer revertAnswer, bool asked);
    // File > New, answering as Open does, then an untitled document. False
    // when the editor ended.
    bool New(Answer saveAnswer, Answer sessionAnswer);
    // The model once the document closed with the answers; none when it
    // stays open or the editor ends.
    std::optional<DocumentLifeModel> Closed(Answer saveAnswer, Answer sessionAnswer) const;
    void AddPanel(const std::string& name);
    // An added panel deleted, or renamed, from its menu in the overview.
    void DeletePanel(const std::string& name);
    void RenamePanel(const std::string& name, const std::string& newName);
    // KOR32_Panel copied and pasted onto an added panel: the panel's
    // configuration is stored, and its row in the description list asks to
    // be programmed, which writes the list.
    void PasteOntoAddedPanel();
    // An added panel's description typed in its Description dialog: the
    // list is written.
    void DescribeAddedPanel();
    // The source crosspoint list imported from a file, or cleared: the
    // store's crosspoint lists are written.
    void ChangeCrosspoints();
    // CAM 2 dropped onto a free key of KOR32_Panel and left there unsaved.
    void PutCameraOnAKey();
    // The first source renamed, and stored by the page's Save; with the
    // description list unwritable during the Save, and writable (but gone)
    // again after it.
    void RenameFirstSource(int number, bool listBlocked);
    // The controller's Max Inputs stored by its editor's own Save.
    void StoreControllerEdit(int maxInputs);
    // File > Save, answering the panel's session question when it comes
    // (Yes, or a stop).
    void Save(Answer sessionAnswer);
    // File > Save or Save As begun, from the overview's tab: the open edit
    // sessions are closed, also when the save then fails or is refused.
    void SaveBegun();
    // File > Save that failed, or was killed before its record, once it had
    // written the store's own files (the description list): the working
    // copy and the document stay the saved state, and the document stays as
    // changed as it was.
    void SaveFailedPartway();
    // The overview's tab chosen, as File > New, Open and Save As do first:
    // a device's tab left parks its edit in the store.
    void ShowOverview();
    // File > Save As into a new folder, with no panel edit: the folder
    // is left as a close leaves it, and the walk's editor then ends.
    void SaveAsElsewhere();
    // File > Exit or the window closed, answering as Open does.
    void Exit(Answer saveAnswer, Answer sessionAnswer);
    // A stop signal; on a full disk no kept work can be written, and the
    // store keeps its part of it.
    void Stop(bool diskFull = false);
    void Kill();
    // The open after a kill inside File > Save found the store as the kill
    // left it and made its working copy of that; opening the store then
    // finishes what the kill left half written in its files.
    void StoreFinishedByOpen()
    {
        StoreFinished();
        copyAsKilled_ = true;
    }

private:
    // The question about unsaved work and what its answer does; false when
    // the document stays open (Cancel, or a stop that ended the editor).
    bool CloseAsked(Answer answer, Answer sessionAnswer);
    // The store put back is opened again, and so finished, unless the
    // editor leaves its folder or the disk is full (then it is finished as
    // far as the disk lets it).
    void Close(bool storeReopened = true);
    void OpenIn(int document, Answer answer, bool asked);
    void TakeStoredPanels();
    bool OtherKeepsWork() const;
    void MarkEveryDevice();
    void WriteDescriptions();
    void StoreWritten() { images_.store = Fresh(); }
    // The open finished a store a kill left half written, after it made
    // the working copy of it.
    void StoreFinished()
    {
        StoreWritten();
        writtenUncounted_ = true;
    }
    Image Fresh() { return ++lastImage_; }

    Disk disk_;
    Images images_;
    SameBytes sameBytes_;
    Image lastImage_ = 0;
    bool running_ = false;
    int open_ = 0;
    Panels shown_;
    // The keys holding CAM 2 on the open panel's face, while it has edits
    // not stored.
    std::optional<int> panelEdit_;
    bool changed_ = false;
    // The running editor's description rows ask to be programmed.
    bool marked_ = false;
    // The running editor's rows did not reach the list's file.
    bool listUnwritten_ = false;
    // A device's editor shows on its own tab (the panel's, or the
    // controller's after its own Save): leaving it parks its edit in the
    // store.
    bool deviceTabShown_ = false;
    int backups_ = 0;
    bool writtenUncounted_ = false;
    // The working copy holds a store as a kill inside File > Save left it:
    // put back over the store, it is finished again when the store opens.
    bool copyAsKilled_ = false;
    // The live store holds such a copy, put back by a Save As that left
    // the folder: its next open finishes it.
    bool storeAsKilled_ = false;
    // The controller's edit session, opened by its editor, is open until a
    // save closes it.
    bool controllerSession_ = false;
};
