#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What the rule of a document's life says the installation folder holds:
// the panels added since the sample was made, as each document file, each
// document's kept work, the live store and its working copy hold them, and
// whether an editor runs on one of the documents. Two documents share the
// folder's store.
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

    struct Disk
    {
        std::array<Panels, kDocuments> saved;
        std::array<std::optional<Panels>, kDocuments> kept;
        Panels store;
        std::optional<Panels> workingCopy;

        bool operator==(const Disk&) const = default;
    };

    explicit DocumentLifeModel(Disk start) : disk_(std::move(start)) {}

    const Disk& OnDisk() const { return disk_; }
    bool Running() const { return running_; }
    int OpenDocument() const { return open_; }
    bool Changed() const { return changed_; }

    // Whether starting on the document must ask the revert question.
    bool AsksToRevert(int document) const;
    // Whether it may ask although the store holds no change: files a
    // killed editor rewrote, or another document's kept work.
    bool MayAskToRevert(int document) const;
    // The documents whose kept work the question names.
    std::vector<int> KeepingWork() const;
    // Starts the editor on the document; the answer goes to the revert
    // question when it was asked. False when the start ended the editor.
    bool Start(int document, Answer answer, bool asked);

    void AddPanel(const std::string& name);
    void Save();
    void Exit(Answer answer);
    void Stop();
    void Kill();

private:
    void Close();
    bool OtherKeepsWork() const;

    Disk disk_;
    // An editor killed after its open may leave the store's files
    // rewritten: the next open cannot tell that from a change, and asks.
    bool storeRewritten_ = false;
    bool running_ = false;
    int open_ = 0;
    Panels shown_;
    bool changed_ = false;
};
