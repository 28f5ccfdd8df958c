/*
 * Turns stored salvo steps into editable rows and writes the rows back. The listing methods fill
 * rows from the salvo buffer, the editing methods change only rows and set modified, and Store
 * alone writes to the buffer, clearing its target first. Rows hold names while steps hold keys, so
 * the source and destination lists translate in both directions and must outlive the object, which
 * keeps only references to them and to the buffer. A row's label decides which salvo it is stored
 * in.
 */
#include "SalvoTakes.h"

#include "CConfNameFormatter.h"
#include "CSalvoBuffer.h"
#include "Format.h"
#include "IndexedRows.h"
#include "MessageBox.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr const char* kAll = "All";
constexpr const char* kCustomized = "Customized";
} // namespace

SalvoTakes::SalvoTakes(CSalvoBuffer& salvos, const Names& sources, const Names& destinations, int allLevels)
    : salvos_(salvos), sources_(sources), destinations_(destinations), allLevels_(allLevels)
{
}

std::string SalvoTakes::Label(int salvo)
{
    return "Salvo # " + std::to_string(salvo);
}

int SalvoTakes::SalvoOfLabel(const std::string& label)
{
    std::string digits = label;
    CConfNameFormatter().GetNumberSuffix(digits);
    return IndexedRows::NumberOr(digits, -1);
}

std::string SalvoTakes::LevelText(int mask) const
{
    return mask == allLevels_ ? kAll : kCustomized;
}

// The first tree item (the root included) that carries the key.
std::string SalvoTakes::NameOfKey(const Names& names, int key) const
{
    // The first match wins. With the root first under key -1, a step whose source is -1 shows the
    // root's text.
    for (const auto& [text, itemKey] : names)
        if (itemKey == key)
            return text;
    // An unknown key gives an empty name, and StoreRow refuses a row with an empty name.
    return {};
}

int SalvoTakes::KeyOfName(const Names& names, const std::string& name)
{
    for (const auto& [text, key] : names)
        if (text == name)
            return key;
    // The same -1 marks a step as free when it stands in the destination.
    return -1;
}

// The one-salvo listing calls every mask below the full one customised;
// the all-salvos listing every mask that is not the full one.
SalvoTake SalvoTakes::TakeOfStep(int salvo, int step, bool exactAll) const
{
    // A const method still sees the referenced buffer as non-const, so std::as_const is needed to
    // read through the const Step.
    const SalvoStep& stored = std::as_const(salvos_).Step(salvo, step);
    // If the full mask is 7, a mask of 15 reads "All" in the one-salvo listing and "Customized" in
    // the listing of all salvos.
    const bool all = exactAll ? stored.levelMask == allLevels_ : stored.levelMask >= allLevels_;
    return {Label(salvo), NameOfKey(destinations_, stored.destination), NameOfKey(sources_, stored.source),
            stored.levelMask, all ? kAll : kCustomized};
}

void SalvoTakes::ListSalvo(int salvo)
{
    rows.clear();
    // Walks all the steps and closes gaps: steps 0 and 5 in use become rows 0 and 1.
    for (int step = 0; step < kMaxTakes; ++step)
        if (std::as_const(salvos_).Step(salvo, step).destination != -1)
            rows.push_back(TakeOfStep(salvo, step, false));
    if (static_cast<int>(rows.size()) > kRowsBeforeBlank)
        rows.emplace_back();
}

void SalvoTakes::ListAllSalvos()
{
    rows.clear();
    // Ends each salvo at its first free step, unlike ListSalvo, which looks past gaps.
    for (int salvo = 0; salvo < CSalvoBuffer::kBufferCount; ++salvo)
        for (int step = 0; step < kMaxTakes && std::as_const(salvos_).Step(salvo, step).destination != -1; ++step)
            rows.push_back(TakeOfStep(salvo, step, true));
}

void SalvoTakes::AppendBlankRowIfLong()
{
    // The label test keeps repeated calls from adding a second blank row.
    if (static_cast<int>(rows.size()) > kRowsBeforeBlank && !rows.back().label.empty())
        rows.emplace_back();
}

bool SalvoTakes::HasLabel(int row) const
{
    return row >= 0 && row < static_cast<int>(rows.size()) && !rows[static_cast<size_t>(row)].label.empty();
}

// A row without a label (none there, or the blank row) becomes a new take
// of the shown salvo at that place.
void SalvoTakes::Place(int row, DropKind kind, const std::string& name, const std::string& label, int mask)
{
    // Inserting rather than filling pushes the closing blank row down, so it stays last.
    if (!HasLabel(row))
        rows.insert(rows.begin() + std::min(row, static_cast<int>(rows.size())), SalvoTake{label, "", "", 0, ""});
    SalvoTake& take = rows[static_cast<size_t>(row)];
    (kind == kDestinations ? take.destination : take.source) = name;
    take.mask = mask;
    take.levelText = LevelText(mask);
    modified = true;
}

bool SalvoTakes::Drop(DropKind kind, const std::vector<std::string>& names, int startRow,
                      const std::vector<int>& selected, const std::string& label, int mask)
{
    if (names.empty())
        return true;
    if (!selected.empty())
    {
        // Names are dealt out in rotation: A and B on five selected rows give A, B, A, B, A. A row
        // that cannot take a source still uses up its turn.
        size_t next = 0;
        for (int row : selected)
        {
            const std::string& name = names[next++ % names.size()];
            if (kind == kDestinations || (HasLabel(row) && !rows[static_cast<size_t>(row)].destination.empty()))
                Place(row, kind, name, label, mask);
        }
        AppendBlankRowIfLong();
        return true;
    }
    // A negative start row means appending after the last row.
    int row = startRow < 0 ? static_cast<int>(rows.size()) : startRow;
    bool placedAll = true;
    for (const std::string& name : names)
    {
        if (row >= kMaxTakes)
        {
            ShowMessageBox(Format("The limit of takes for each buffer is: %d", kMaxTakes), MB_OK);
            placedAll = false;
            break;
        }
        // A source never creates a row; it needs one that already has a destination. HasLabel
        // comes first because it also checks the range before rows is indexed.
        if (kind == kSources && (!HasLabel(row) || rows[static_cast<size_t>(row)].destination.empty()))
        {
            ShowMessageBox("You must choose the destination device first", MB_OK);
            placedAll = false;
            break;
        }
        // Names placed before a refusal stay in the list.
        Place(row++, kind, name, label, mask);
    }
    AppendBlankRowIfLong();
    return placedAll;
}

void SalvoTakes::PlaceDestination(const std::string& name, int& insertRow, const std::string& label, int mask)
{
    ++insertRow;
    if (insertRow >= kMaxTakes)
    {
        ShowMessageBox(Format("The limit of takes for each salvo is: %d", kMaxTakes), MB_OK);
        return;
    }
    Place(insertRow, kDestinations, name, label, mask);
}

void SalvoTakes::PlaceSource(const std::string& name, int& insertRow, const std::string& label, int mask)
{
    const int next = insertRow + 1;
    if (next >= kMaxTakes)
    {
        ShowMessageBox(Format("The limit of takes for each salvo is: %d", kMaxTakes), MB_OK);
        return;
    }
    // Only the row directly after insertRow is tried; there is no search further down.
    if (!HasLabel(next) || rows[static_cast<size_t>(next)].destination.empty())
        return;
    // Moved only once the row is known to accept the source, so a refusal leaves the position
    // unchanged.
    insertRow = next;
    Place(insertRow, kSources, name, label, mask);
}

void SalvoTakes::Copy(const std::vector<int>& selected)
{
    clipboard_.clear();
    for (int row : selected)
        if (row >= 0 && row < static_cast<int>(rows.size()))
            clipboard_.push_back(rows[static_cast<size_t>(row)]);
    pasteAvailable_ = true;
}

void SalvoTakes::Paste(const std::string& label)
{
    // Each take is a copy, so the clipboard stays as it was and can be pasted again under another
    // label.
    for (SalvoTake take : clipboard_)
    {
        take.label = label;
        take.levelText = LevelText(take.mask);
        rows.push_back(take);
        modified = true;
    }
}

void SalvoTakes::Delete(const std::vector<int>& selected)
{
    std::vector<int> doomed = selected;
    // Highest row first: each erase shifts the rows below it up, so deleting 2 before 5 would make
    // 5 point at the wrong take.
    std::sort(doomed.rbegin(), doomed.rend());
    for (int row : doomed)
        if (row >= 0 && row < static_cast<int>(rows.size()))
            rows.erase(rows.begin() + row);
    modified = true;
}

void SalvoTakes::SetMask(int row, int mask)
{
    // The row must exist, as the index is not checked.
    rows[static_cast<size_t>(row)].mask = mask;
    rows[static_cast<size_t>(row)].levelText = LevelText(mask);
    modified = true;
}

int SalvoTakes::FreeStep(int salvo) const
{
    // Reads the buffer as it stands, so steps filled earlier in the same Store count as taken.
    for (int step = 0; step < kMaxTakes; ++step)
        if (std::as_const(salvos_).Step(salvo, step).destination == -1)
            return step;
    return -1;
}

// Only complete takes of a salvo 0-127 within its 128 steps are stored.
bool SalvoTakes::StoreRow(const SalvoTake& take, int salvo, int step)
{
    if (take.destination.empty() || take.source.empty() || !CSalvoBuffer::IsStepPosition(salvo, step))
        return false;
    SalvoStep& stored = salvos_.Step(salvo, step);
    stored.source = KeyOfName(sources_, take.source);
    stored.destination = KeyOfName(destinations_, take.destination);
    stored.levelMask = take.mask;
    return true;
}

int SalvoTakes::StoredRows() const
{
    const bool blankLast = !rows.empty() && rows.back().label.empty();
    return static_cast<int>(rows.size()) - (blankLast ? 1 : 0);
}

int SalvoTakes::Store(bool allSalvos, int target)
{
    int notStored = 0;
    // Cleared before writing, because the loop only fills steps that have a row; takes deleted
    // from the list would otherwise survive in the buffer.
    if (allSalvos)
        salvos_.ResetAll();
    else
        salvos_.ClearSalvo(target);
    int salvo = target;
    int step = 0;
    for (int row = 0; row < StoredRows(); ++row)
    {
        const SalvoTake& take = rows[static_cast<size_t>(row)];
        // A blank row inside the list is passed over and not counted as not stored.
        if (take.label.empty())
            continue;
        const int named = SalvoOfLabel(take.label);
        // Each take goes to the first free step of the salvo it names, so rows of one salvo need
        // not be adjacent. A label outside the range or a full salvo gives -1, which StoreRow
        // turns down.
        if (allSalvos)
            step = named >= 0 && named < CSalvoBuffer::kBufferCount ? FreeStep(named) : -1;
        else if (named != salvo)
        {
            salvo = named;
            step = 0;
        }
        if (!StoreRow(take, named, step))
            ++notStored;
        // Advances after a refused row too: in the one-salvo view an incomplete second row leaves
        // step 1 free and the third row goes to step 2.
        ++step;
    }
    modified = false;
    return notStored;
}
