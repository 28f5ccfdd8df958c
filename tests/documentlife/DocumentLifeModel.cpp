#include "DocumentLifeModel.h"

#include <utility>

bool DocumentLifeModel::AsksToRevert(int document) const
{
    return disk_.workingCopy && (disk_.store != *disk_.workingCopy ||
                                 disk_.kept[static_cast<size_t>(document)].has_value() || storeRewritten_);
}

std::vector<int> DocumentLifeModel::KeepingWork() const
{
    std::vector<int> keeping;
    for (int document = 0; document < kDocuments; ++document)
        if (disk_.kept[static_cast<size_t>(document)])
            keeping.push_back(document);
    return keeping;
}

bool DocumentLifeModel::Start(int document, Answer answer, bool asked)
{
    const size_t index = static_cast<size_t>(document);
    running_ = true;
    open_ = document;
    if (asked && answer == Answer::kYes)
    {
        disk_.store = *disk_.workingCopy;
        disk_.kept = {};
    }
    if (!disk_.workingCopy)
        disk_.workingCopy = disk_.store;
    // The open adds the devices' rows to a short list, after the working
    // copy was made.
    if (disk_.store.list == DescriptionList::kShort)
        disk_.store.list = DescriptionList::kUnmarked;
    marked_ = disk_.store.list == DescriptionList::kMarked;
    listUnwritten_ = false;
    const bool keptRead = disk_.kept[index].has_value() && !(asked && answer == Answer::kYes);
    shown_ = keptRead ? *disk_.kept[index] : disk_.saved[index];
    changed_ = keptRead || (asked && answer != Answer::kYes);
    if (asked && answer == Answer::kStop)
        Stop();
    return running_;
}

void DocumentLifeModel::AddPanel(const std::string& name)
{
    shown_.insert(name);
    disk_.store.panels.insert(name);
    changed_ = true;
}

void DocumentLifeModel::PutCameraOnAKey()
{
    if (!panelEdit_)
        panelEdit_ = disk_.store.cameraKeys;
    ++*panelEdit_;
    changed_ = true;
}

void DocumentLifeModel::RenameFirstSource(int number, bool listBlocked)
{
    disk_.store.source = number;
    if (!listBlocked)
    {
        MarkEveryDevice();
        return;
    }
    changed_ = true;
    marked_ = true;
    // The failed write is kept for a retry; the list's file is gone.
    listUnwritten_ = true;
    disk_.store.list = DescriptionList::kMissing;
}

void DocumentLifeModel::StoreControllerEdit(int maxInputs)
{
    disk_.store.maxInputs = maxInputs;
    changed_ = true;
    // The controller's row asks to be programmed, so the list is written.
    WriteDescriptions();
}

// A source's new name is a change of every device: their rows ask to be
// programmed, and the list is written.
void DocumentLifeModel::MarkEveryDevice()
{
    changed_ = true;
    marked_ = true;
    WriteDescriptions();
}

void DocumentLifeModel::WriteDescriptions()
{
    disk_.store.list = marked_ ? DescriptionList::kMarked : DescriptionList::kUnmarked;
    listUnwritten_ = false;
}

void DocumentLifeModel::Save()
{
    const size_t index = static_cast<size_t>(open_);
    if (panelEdit_)
        disk_.store.cameraKeys = *std::exchange(panelEdit_, std::nullopt);
    WriteDescriptions();
    disk_.saved[index] = shown_;
    disk_.workingCopy = disk_.store;
    disk_.kept[index].reset();
    changed_ = false;
    storeRewritten_ = false;
}

void DocumentLifeModel::Exit(Answer answer)
{
    if (changed_ && answer == Answer::kCancel)
        return;
    if (changed_ && answer == Answer::kYes)
        Save();
    Close();
}

// The work of another document of the folder keeps the store and its
// working copy as they are, for that document's next open.
void DocumentLifeModel::Close()
{
    disk_.kept[static_cast<size_t>(open_)].reset();
    // A panel's edit left on its tab is parked in the store and dropped
    // again: the store's files change although it holds what it held.
    if (std::exchange(panelEdit_, std::nullopt))
        storeRewritten_ = true;
    if (!OtherKeepsWork())
    {
        disk_.store = *disk_.workingCopy;
        disk_.workingCopy.reset();
        storeRewritten_ = false;
    }
    running_ = false;
}

void DocumentLifeModel::Stop()
{
    if (listUnwritten_)
        WriteDescriptions();
    if (!changed_)
    {
        Close();
        return;
    }
    disk_.kept[static_cast<size_t>(open_)] = shown_;
    if (panelEdit_)
        disk_.store.cameraKeys = *std::exchange(panelEdit_, std::nullopt);
    running_ = false;
}

void DocumentLifeModel::Kill()
{
    panelEdit_.reset();
    running_ = false;
}

bool DocumentLifeModel::OtherKeepsWork() const
{
    for (int document = 0; document < kDocuments; ++document)
        if (document != open_ && disk_.kept[static_cast<size_t>(document)])
            return true;
    return false;
}
