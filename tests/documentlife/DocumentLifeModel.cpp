#include "DocumentLifeModel.h"

#include <utility>

DocumentLifeModel::DocumentLifeModel(Disk start, SameBytes sameBytes)
    : disk_(std::move(start)), sameBytes_(std::move(sameBytes))
{
    for (Image& saved : images_.saved)
        saved = Fresh();
    images_.store = Fresh();
}

bool DocumentLifeModel::AsksToRevert(int document) const
{
    // Within a step the store may hold bytes not seen yet, but only where
    // the document's kept work makes the question certain or the copy was
    // made of them.
    return images_.workingCopy &&
           (disk_.kept[static_cast<size_t>(document)].has_value() ||
            (images_.store != *images_.workingCopy && !sameBytes_(images_.store, *images_.workingCopy)));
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
    running_ = true;
    OpenIn(document, answer, asked);
    return running_;
}

bool DocumentLifeModel::Open(int document, Answer saveAnswer, Answer sessionAnswer, Answer revertAnswer, bool asked)
{
    if (CloseAsked(saveAnswer, sessionAnswer))
        OpenIn(document, revertAnswer, asked);
    return running_;
}

bool DocumentLifeModel::New(Answer saveAnswer, Answer sessionAnswer)
{
    if (CloseAsked(saveAnswer, sessionAnswer))
        open_ = kUntitled;
    return running_;
}

std::optional<DocumentLifeModel> DocumentLifeModel::Closed(Answer saveAnswer, Answer sessionAnswer) const
{
    DocumentLifeModel closed = *this;
    if (!closed.CloseAsked(saveAnswer, sessionAnswer))
        return std::nullopt;
    return closed;
}

// The open takes the folder's lock, and makes the working copy of the store
// as it finds it.
void DocumentLifeModel::OpenIn(int document, Answer answer, bool asked)
{
    const size_t index = static_cast<size_t>(document);
    open_ = document;
    writtenUncounted_ = false;
    deviceTabShown_ = false;
    controllerSession_ = false;
    images_.lock = Fresh();
    if (asked && answer == Answer::kYes)
    {
        disk_.store = *disk_.workingCopy;
        images_.store = *images_.workingCopy;
        disk_.kept = {};
        images_.kept = {};
        if (copyAsKilled_)
            StoreFinished();
    }
    // A store a Save As left as a kill had left it is copied as it is, and
    // finished when it opens.
    if (!disk_.workingCopy)
    {
        copyAsKilled_ = std::exchange(storeAsKilled_, false);
        disk_.workingCopy = disk_.store;
        images_.workingCopy = images_.store;
        if (copyAsKilled_)
            StoreFinished();
    }
    // No backs the store up as it is, which closes and opens it again: its
    // files are written out.
    if (asked && answer != Answer::kYes)
    {
        ++backups_;
        StoreWritten();
    }
    // The open adds the rows the list lacks, after the working copy was
    // made; a list that is not there is written by the next save or stop.
    if (disk_.store.list != DescriptionList::kMissing &&
        (disk_.store.list == DescriptionList::kShort || disk_.store.listed != disk_.store.panels))
    {
        if (disk_.store.list == DescriptionList::kShort)
            disk_.store.list = DescriptionList::kUnmarked;
        disk_.store.listed = disk_.store.panels;
        StoreWritten();
        writtenUncounted_ = true;
    }
    marked_ = disk_.store.list == DescriptionList::kMarked;
    listUnwritten_ = false;
    const bool keptRead = disk_.kept[index].has_value() && !(asked && answer == Answer::kYes);
    shown_ = keptRead ? *disk_.kept[index] : disk_.saved[index];
    if (asked && answer != Answer::kYes)
        TakeStoredPanels();
    changed_ = keptRead || (asked && answer != Answer::kYes);
    if (asked && answer == Answer::kStop)
        Stop();
}

// The store kept by No holds panels added since the save that a kill took
// from their catalogue: those the working copy lacks and no document of the
// folder, saved or kept, names join the opened one. A panel it lacks was
// deleted (or renamed) since the save and leaves the catalogue.
void DocumentLifeModel::TakeStoredPanels()
{
    std::erase_if(shown_, [this](const std::string& panel) { return !disk_.store.panels.contains(panel); });
    for (const std::string& panel : disk_.store.panels)
    {
        bool named = disk_.workingCopy->panels.contains(panel);
        for (int document = 0; document < kDocuments; ++document)
        {
            const size_t at = static_cast<size_t>(document);
            named = named || disk_.saved[at].contains(panel) || (disk_.kept[at] && disk_.kept[at]->contains(panel));
        }
        if (!named)
            shown_.insert(panel);
    }
}

// Panel > Add Panel works on the overview's tab.
void DocumentLifeModel::AddPanel(const std::string& name)
{
    deviceTabShown_ = false;
    shown_.insert(name);
    disk_.store.panels.insert(name);
    StoreWritten();
    changed_ = true;
}

// Its menu works on the overview's tab. The description list keeps the
// panel's row until it is next written.
void DocumentLifeModel::DeletePanel(const std::string& name)
{
    ShowOverview();
    shown_.erase(name);
    disk_.store.panels.erase(name);
    StoreWritten();
    changed_ = true;
}

void DocumentLifeModel::RenamePanel(const std::string& name, const std::string& newName)
{
    ShowOverview();
    shown_.erase(name);
    shown_.insert(newName);
    disk_.store.panels.erase(name);
    disk_.store.panels.insert(newName);
    StoreWritten();
    changed_ = true;
}

void DocumentLifeModel::PasteOntoAddedPanel()
{
    ShowOverview();
    StoreWritten();
    changed_ = true;
    WriteDescriptions();
}

void DocumentLifeModel::DescribeAddedPanel()
{
    ShowOverview();
    changed_ = true;
    WriteDescriptions();
}

void DocumentLifeModel::ChangeCrosspoints()
{
    ShowOverview();
    StoreWritten();
    changed_ = true;
}

// The drop may rewrite the panel's session parked in the store.
void DocumentLifeModel::PutCameraOnAKey()
{
    StoreWritten();
    deviceTabShown_ = true;
    if (!panelEdit_)
        panelEdit_ = disk_.store.cameraKeys;
    ++*panelEdit_;
    changed_ = true;
}

void DocumentLifeModel::RenameFirstSource(int number, bool listBlocked)
{
    deviceTabShown_ = false;
    disk_.store.source = number;
    StoreWritten();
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
    disk_.store.listed.clear();
}

void DocumentLifeModel::StoreControllerEdit(int maxInputs)
{
    controllerSession_ = true;
    disk_.store.maxInputs = maxInputs;
    StoreWritten();
    deviceTabShown_ = true;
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
    disk_.store.listed = disk_.store.panels;
    listUnwritten_ = false;
    StoreWritten();
}

// The save rewrites the document, the store (the list, the panel's edit)
// and the lock, and makes the working copy of the store it leaves. A stop
// while the panel's session is asked about stops the save.
void DocumentLifeModel::Save(Answer sessionAnswer)
{
    SaveBegun();
    const size_t index = static_cast<size_t>(open_);
    if (panelEdit_ && sessionAnswer == Answer::kStop)
    {
        Stop();
        return;
    }
    if (panelEdit_)
        disk_.store.cameraKeys = *std::exchange(panelEdit_, std::nullopt);
    WriteDescriptions();
    disk_.saved[index] = shown_;
    images_.saved[index] = Fresh();
    disk_.workingCopy = disk_.store;
    images_.workingCopy = images_.store;
    writtenUncounted_ = false;
    copyAsKilled_ = false;
    disk_.kept[index].reset();
    images_.kept[index].reset();
    images_.lock = Fresh();
    changed_ = false;
}

// The overview's tab first; then the save closes the open edit sessions,
// whatever becomes of it: the controller's, left open after its own Save,
// leaves the store.
void DocumentLifeModel::SaveBegun()
{
    ShowOverview();
    if (std::exchange(controllerSession_, false))
        StoreWritten();
}

void DocumentLifeModel::SaveFailedPartway()
{
    writtenUncounted_ = writtenUncounted_ || !changed_;
    WriteDescriptions();
}

void DocumentLifeModel::ShowOverview()
{
    if (std::exchange(deviceTabShown_, false))
        StoreWritten();
}

// The folder left behind gets its working copy back and is not opened
// again.
void DocumentLifeModel::SaveAsElsewhere()
{
    // The save writes the description list before the store is copied.
    WriteDescriptions();
    Close(false);
    running_ = false;
}

void DocumentLifeModel::Exit(Answer saveAnswer, Answer sessionAnswer)
{
    if (CloseAsked(saveAnswer, sessionAnswer))
        running_ = false;
}

// The question parks the edit of a device's tab still shown in the store
// first; Cancel shows that tab again, and leaving it parks the edit again.
bool DocumentLifeModel::CloseAsked(Answer answer, Answer sessionAnswer)
{
    const bool deviceTabShown = std::exchange(deviceTabShown_, false);
    if (deviceTabShown || panelEdit_)
        StoreWritten();
    if (changed_ && answer == Answer::kCancel)
    {
        deviceTabShown_ = deviceTabShown;
        return false;
    }
    if (changed_ && answer == Answer::kStop)
    {
        Stop();
        return false;
    }
    if (changed_ && answer == Answer::kYes)
        Save(sessionAnswer);
    if (!running_)
        return false;
    Close();
    return true;
}

// The work of another document of the folder keeps the store and its
// working copy as they are, for that document's next open.
void DocumentLifeModel::Close(bool storeReopened)
{
    changed_ = false;
    if (open_ == kUntitled)
        return;
    disk_.kept[static_cast<size_t>(open_)].reset();
    images_.kept[static_cast<size_t>(open_)].reset();
    images_.lock.reset();
    // A panel's edit left on its tab is parked in the store and dropped
    // again: the store's files change although it holds what it held.
    if (std::exchange(panelEdit_, std::nullopt))
        StoreWritten();
    if (OtherKeepsWork())
    {
        // Left for that work, the store is closed: its files are written
        // out.
        StoreWritten();
        return;
    }
    disk_.store = *disk_.workingCopy;
    images_.store = *images_.workingCopy;
    disk_.workingCopy.reset();
    images_.workingCopy.reset();
    if (!std::exchange(copyAsKilled_, false))
        return;
    if (storeReopened)
        StoreWritten();
    else
        storeAsKilled_ = true;
}

void DocumentLifeModel::Stop(bool diskFull)
{
    running_ = false;
    if (open_ == kUntitled)
        return;
    if (listUnwritten_)
        WriteDescriptions();
    // On a full disk the open of the store that the close puts back writes
    // what fits before the disk's limit and no more: the folds at the start
    // of its files, not the records it would free past them. So the store is
    // the copy as the kill left it or with its folds brought up to date, and
    // the next open of the folder finishes what is left.
    if (!changed_)
    {
        const bool finishedAsFits = diskFull && copyAsKilled_;
        Close(!diskFull);
        if (finishedAsFits)
            StoreWritten();
        return;
    }
    if (!diskFull)
    {
        disk_.kept[static_cast<size_t>(open_)] = shown_;
        images_.kept[static_cast<size_t>(open_)] = Fresh();
    }
    images_.lock.reset();
    // The store is kept as it is, its files written out.
    StoreWritten();
    // The panel's edit kept in the panel asks for it to be programmed: the
    // list is written.
    if (panelEdit_)
    {
        disk_.store.cameraKeys = *std::exchange(panelEdit_, std::nullopt);
        WriteDescriptions();
    }
}

// The lock stays, naming a process that is gone.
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
