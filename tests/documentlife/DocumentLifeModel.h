#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the rule of a document's life says the installation folder holds:
// the panels added since the sample was made, as each document file, each
// document's kept work, the live store and its working copy hold them; in
// the stores also the first source's name, the controller's Max Inputs,
// the keys of KOR32_Panel and the device description list; and whether an
// editor runs on one of the documents. Two documents share the folder's
// store.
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

        bool operator==(const Store&) const = default;
    };

    struct Disk
    {
        std::array<Panels, kDocuments> saved;
        std::array<std::optional<Panels>, kDocuments> kept;
        Store store;
        std::optional<Store> workingCopy;

        bool operator==(const Disk&) const = default;
    };

    explicit DocumentLifeModel(Disk start) : disk_(std::move(start)) {}

    const Disk& OnDisk() const { return disk_; }
    bool Running() const { return running_; }
    int OpenDocument() const { return open_; }
    bool Changed() const { return changed_; }
    // Whether KOR32_Panel shows edits not stored yet.
    bool PanelEdited() const { return panelEdit_.has_value(); }

    // Whether starting on the document asks the revert question.
    bool AsksToRevert(int document) const;
    // The documents whose kept work the question names.
    std::vector<int> KeepingWork() const;
    // Starts the editor on the document; the answer goes to the revert
    // question when it was asked. False when the start ended the editor.
    bool Start(int document, Answer answer, bool asked);

    void AddPanel(const std::string& name);
    // CAM 2 dropped onto a free key of KOR32_Panel and left there unsaved.
    void PutCameraOnAKey();
    // The first source renamed, and stored by the page's Save; with the
    // description list unwritable during the Save, and writable (but gone)
    // again after it.
    void RenameFirstSource(int number, bool listBlocked);
    // The controller's Max Inputs stored by its editor's own Save.
    void StoreControllerEdit(int maxInputs);
    void Save();
    void Exit(Answer answer);
    void Stop();
    void Kill();

private:
    void Close();
    bool OtherKeepsWork() const;
    void MarkEveryDevice();
    void WriteDescriptions();

    Disk disk_;
    // The store's files differ from the working copy although the store
    // holds what the copy holds; a working copy left beside such a store is
    // asked about.
    bool storeRewritten_ = false;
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
};
