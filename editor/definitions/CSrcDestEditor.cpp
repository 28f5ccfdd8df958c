/*
 * Loads the controller's sources or destinations into the device list and keeps the side tables
 * that go with the rows. OpenDevice sets the mode, loads the model and calls BuildList, which
 * turns each used key of the model's list into a row. Later edits live in the list, in the pending
 * tables and in the change marks, and IsModified reads those marks when a session ends.
 * StoreEditSession and KeepEditSession both lead to SaveListAndUpdateEditors. The rename and index
 * callbacks move a destination's tie pools and attributes along with it.
 */
#include "CSrcDestEditor.h"

#include "CDeviceDescriptionBatch.h"
#include "CQvlDataStore.h"
#include "CVarcAppData.h"
#include "DeviceLevelText.h"
#include "ISrcDestView.h"
#include "MessageBox.h"

#include <algorithm>

namespace
{
constexpr int kNameJournal = 1;
// Spare slots added beyond the index that made the table grow, so that the next higher indexes
// need no new resize.
constexpr int kTableStep = 30;

// The level is zero-based and selects one bit: fromLevels 5 (binary 101) covers levels 0 and 2.
// The value -1 has every bit set but means no levels, so it has to be ruled out before the bit
// test.
bool PoolCoversLevel(const poolentry& pool, int level)
{
    return pool.fromLevels != -1 && (pool.fromLevels & (1 << level)) != 0;
}

// The result points into the model's pool list, so use it before that list changes; an unknown id
// gives null.
const poolentry* FindPool(const CJR4Editor& model, int id)
{
    const auto& pools = model.TiePools().pools;
    const auto found = std::find_if(pools.begin(), pools.end(), [id](const poolentry& p) { return p.index == id; });
    return found == pools.end() ? nullptr : &*found;
}
} // namespace

// list_ takes its pointer from ownList_, which works only because ownList_ is declared, and so
// initialised, before list_.
CSrcDestEditor::CSrcDestEditor() : ownList_(std::make_unique<CDeviceListModel>()), list_(ownList_.get())
{
    list_->Attach(&model_, this, CQvlDataStore::TheDataStore());
}

CSrcDestEditor::~CSrcDestEditor() = default;

// The new list is not owned and must stay alive as long as the editor uses it. list_ is redirected
// before ownList_ is destroyed, so it never points at a deleted list; on a second call the reset
// does nothing.
void CSrcDestEditor::AttachList(CDeviceListModel& list)
{
    list_ = &list;
    list_->Attach(&model_, this, CQvlDataStore::TheDataStore());
    ownList_.reset();
}

// LoadDeviceRow fills these six columns in this order, and the level columns start at column 6. A
// change here needs the same change there.
std::vector<std::string> CSrcDestEditor::FixedHeaders()
{
    return {"Row  ", "Index     ", "8 Char Name", "4 Char Name", "Category", "Linked"};
}

void CSrcDestEditor::OpenDevice(int editorId)
{
    CreateButtons(0);
    if (CQvlDataStore* store = CQvlDataStore::TheDataStore())
        store->ClearEdits(kNameJournal);
    mode_ = editorId;
    objectName_ = FindControllerName();
    pendingPools_.Clear();
    pendingAttributes_.Clear();
    model_.LoadByName(objectName_);
    model_.AskMoveDiscInputToLevels();
    list_->Attach(&model_, this, CQvlDataStore::TheDataStore());
    BuildList();
    pendingPools_.Clear();
    SetEditedDevice(editorId, objectName_);
    // Must come after BuildList, since a freshly loaded table has to count as unmodified whatever
    // flags the loading left in the list.
    ClearChangeMarks();
    list_->SetListType(editorId);
    TheAppData().currentView = kViewName;
}

// The outer loop runs over the numbers, so the result ascends whatever the order in the model, and
// the break keeps a repeated number from giving a second column. Named levels numbered 3 and 1 and
// an unnamed level 2 give {1, 3}.
std::vector<int> CSrcDestEditor::LevelNumbersOfColumns() const
{
    std::vector<int> numbers;
    for (int number = 1; number <= CDeviceListModel::kLevelSlots; ++number)
        for (int position = 0; position < model_.GetLevelCount(); ++position)
        {
            LevelConfigData level;
            model_.GetLevel(position, level);
            if (level.number == number && !level.name.empty())
            {
                numbers.push_back(number);
                break;
            }
        }
    return numbers;
}

void CSrcDestEditor::NoteNameInTables(int index, const std::string& name8)
{
    if (index < 0)
        return;
    // Has to run first: it makes indexTable_ longer than index, and nameTable_ then takes over
    // that size.
    NoteIndexInTable(index);
    if (index >= static_cast<int>(nameTable_.size()))
        nameTable_.resize(indexTable_.size());
    nameTable_[static_cast<size_t>(index)] = name8;
}

// A slot holds its own index when used and -1 when not. Index 40 on an empty table makes 70 slots,
// with 40 in slot 40 and -1 in the others. Negative indexes are ignored.
void CSrcDestEditor::NoteIndexInTable(int index)
{
    if (index < 0)
        return;
    if (index >= static_cast<int>(indexTable_.size()))
        indexTable_.resize(static_cast<size_t>(index) + kTableStep, -1);
    indexTable_[static_cast<size_t>(index)] = index;
}

void CSrcDestEditor::LoadDeviceRow(const CSrcDestDeviceDef& device, int rowNumber, const std::vector<int>& levelNumbers)
{
    list_->AddIndexUse(device.key, 1);
    NoteNameInTables(device.key, device.longName);
    std::vector<std::string> texts{std::to_string(rowNumber), std::to_string(device.key),
                                   device.longName,           device.shortName,
                                   device.category,           device.linkText};
    std::array<std::string, 16> poolNames;
    if (!IsSources())
        model_.GetDestTiePoolNames(device.key, poolNames);
    uint32_t marks = 0;
    for (int number : levelNumbers)
    {
        // Level numbers count from 1, array slots from 0.
        const int value = device.levels[static_cast<size_t>(number - 1)];
        const int column = static_cast<int>(texts.size());
        texts.push_back(value == -1 ? std::string(IsSources() ? 4 : 5, ' ')
                                    : DeviceLevelText::Format(value, IsSources()));
        const std::string pool = DeviceLevelText::TrimLeft(poolNames[static_cast<size_t>(number - 1)]);
        // A blank name and "$" both stand for no pool. Columns from 16 on get no mark, because the
        // marks have only the upper 16 bits of the row value to go into.
        if (!IsSources() && !pool.empty() && pool != "$" && column < 16)
            marks |= 1u << column;
    }
    devEntry entry{rowNumber,        device.key,       device.group,      device.shortGroup, device.optionD,
                   device.linkA,     device.linkB,     device.linkText,   device.category,   device.longName,
                   device.shortName, device.extraText, device.description};
    // The row number takes the low 16 bits and the column marks the high 16. Row 5 with a pool in
    // column 6 gives 5 | 0x40 << 16, which is 0x400005.
    list_->LoadRow(texts, static_cast<uint32_t>(rowNumber) | marks << 16, entry);
}

// Rebuilds everything from the model: the index and name tables are emptied with the rows, as
// LoadDeviceRow fills both again. Headers follow the same level numbers as the cells, which keeps
// the two aligned.
void CSrcDestEditor::BuildList()
{
    const std::vector<int> levelNumbers = LevelNumbersOfColumns();
    std::vector<std::string> headers = FixedHeaders();
    for (int number : levelNumbers)
        for (int position = 0; position < model_.GetLevelCount(); ++position)
        {
            LevelConfigData level;
            model_.GetLevel(position, level);
            if (level.number == number)
            {
                headers.push_back(level.name);
                break;
            }
        }
    nameTable_.clear();
    indexTable_.clear();
    list_->DeleteAllRows();
    list_->SetListType(mode_);
    list_->SetColumns(headers);
    const CSrcDestDeviceList& devices = DeviceList();
    int rowNumber = 0;
    // Starting from -1 finds the first used key, and a negative key ends the walk. Row numbers are
    // therefore given in key order, before the sort by name.
    for (int key = devices.GetNextUsedKey(-1); key >= 0; key = devices.GetNextUsedKey(key))
    {
        CSrcDestDeviceDef device;
        devices.GetDeviceCopy(key, device);
        LoadDeviceRow(device, rowNumber++, levelNumbers);
    }
    list_->SetSortTarget();
    list_->SortByName();
    list_->ResyncEntries();
}

// The editor's own indexChanged_ and namesChanged_ are not consulted, so code that sets them has
// to set modified_ too if the page is to count as changed.
bool CSrcDestEditor::IsModified() const
{
    return modified_ != 0 || list_->IndexChangedFlag() != 0 || list_->NamesChangedFlags() != 0;
}

void CSrcDestEditor::ClearChangeMarks()
{
    modified_ = 0;
    indexChanged_ = 0;
    namesChanged_ = 0;
    replicating_ = 0;
    dialogOpen_ = 0;
    list_->ClearChangeFlags();
}

// Cancelling returns 0 and answering No returns 1, both without saving. The question appears only
// when a modified page is left without an explicit save; otherwise the result is that of the save.
int CSrcDestEditor::StoreEditSession(bool cancelling, bool saving)
{
    if (view_)
        view_->EndInPlaceEdit();
    if (cancelling)
        return 0;
    if (!saving && IsModified() && ShowMessageBox("Do you want to save the changes?", MB_YESNO) != IDYES)
        return 1;
    return SaveListAndUpdateEditors();
}

// Never asks, and returns 1 for an unmodified page, the value SaveList gives when the other
// editors are to be updated.
int CSrcDestEditor::KeepEditSession()
{
    if (view_)
        view_->EndInPlaceEdit();
    return IsModified() ? SaveListAndUpdateEditors() : 1;
}

// The saved renames and removals reach every device editor and stored
// panel at once; the description marks of the whole Save reach the list
// file in one write.
int CSrcDestEditor::SaveListAndUpdateEditors()
{
    // A named local lives until the function returns, so the batch spans both the save and the
    // update of the other editors.
    const CDeviceDescriptionBatch descriptions;
    const int saved = SaveList();
    if (saved == 1)
        if (CQvlDataStore* store = CQvlDataStore::TheDataStore())
            store->UpdateAllEditors();
    return saved;
}

int CSrcDestEditor::SetPendingAssign(const CPendingDestTable::Record& record)
{
    pendingPools_.Set(record);
    return 1;
}

int CSrcDestEditor::FindPendingAssign(const std::string& name, CPendingDestTable::Record& record) const
{
    return pendingPools_.Find(name, record) ? 1 : 0;
}

int CSrcDestEditor::HasPendingAssign(const std::string& name) const
{
    return pendingPools_.Has(name) ? 1 : 0;
}

int CSrcDestEditor::SetPendingAttributes(const CPendingDestTable::Record& record)
{
    pendingAttributes_.Set(record);
    return 1;
}

int CSrcDestEditor::FindPendingAttributes(const std::string& name, CPendingDestTable::Record& record) const
{
    return pendingAttributes_.Find(name, record) ? 1 : 0;
}

// codes is left untouched when nothing is pending under the name.
bool CSrcDestEditor::FindPendingAttributeCodes(const std::string& name8, std::array<int, 16>& codes) const
{
    CPendingDestTable::Record record;
    if (!pendingAttributes_.Find(name8, record))
        return false;
    codes = record.values;
    return true;
}

// Each level gets the first pool in the record that covers it. If pool 4 covers levels 0 and 1 and
// pool 7 covers 1 and 2, the values 4, 7 give 4's name twice, then 7's, then "$". Without a record
// the first entry is a blank instead.
void CSrcDestEditor::GetPendingTiePoolNames(const std::string& name, std::array<std::string, 16>& names,
                                            int levelCount) const
{
    names.fill("$");
    CPendingDestTable::Record record;
    if (!pendingPools_.Find(name, record))
    {
        names[0] = " ";
        return;
    }
    for (int id : record.values)
        if (const poolentry* pool = id == -1 ? nullptr : FindPool(model_, id))
            for (int level = 0; level < std::min(levelCount, 16); ++level)
                if (PoolCoversLevel(*pool, level) && names[static_cast<size_t>(level)] == "$")
                    names[static_cast<size_t>(level)] = pool->name;
}

// Resolves overlaps as GetPendingTiePoolNames does, but for all 16 levels and with -1 for none; an
// id the model does not know is skipped.
std::array<int, 16> CSrcDestEditor::GetPendingPoolIds(const std::string& name) const
{
    std::array<int, 16> ids;
    ids.fill(-1);
    CPendingDestTable::Record record;
    if (!pendingPools_.Find(name, record))
        return ids;
    for (int id : record.values)
        if (const poolentry* pool = id == -1 ? nullptr : FindPool(model_, id))
            for (int level = 0; level < 16; ++level)
                if (PoolCoversLevel(*pool, level) && ids[static_cast<size_t>(level)] == -1)
                    ids[static_cast<size_t>(level)] = id;
    return ids;
}

// Removes the whole pool, not just one level of it: with pool 4 covering levels 0 and 1, dropping
// level 0 turns {4, 4, 7} into {-1, -1, 7}, provided 7 does not cover level 0.
void CSrcDestEditor::DropPoolForLevel(int level, std::array<int, 16>& poolIds) const
{
    for (int& id : poolIds)
        if (const poolentry* pool = id == -1 ? nullptr : FindPool(model_, id))
            if (PoolCoversLevel(*pool, level))
                id = -1;
}

void CSrcDestEditor::DestinationRenamed(const std::string& oldName, const std::string& newName)
{
    const int key = model_.Destinations().FindKeyByName(oldName);
    CPendingDestTable::Record pools = CPendingDestTable::Empty(newName);
    CPendingDestTable::Record attributes = CPendingDestTable::Empty(newName);
    // The model does not know the name, as with a row added since loading, so its values can only
    // come from the pending tables. A known destination takes them from the model instead.
    if (key < 0)
    {
        pools.values = GetPendingPoolIds(oldName);
        CPendingDestTable::Record old;
        if (pendingAttributes_.Find(oldName, old))
            attributes.values = old.values;
    }
    else
    {
        std::array<int, 16> ids{};
        model_.GetDestTiePoolIds(key, ids);
        DestTiePool assign;
        assign.destination = key;
        assign.values = ids;
        model_.SetDestTiePoolAssign(assign);
        pools.values = ids;
        DestTiePool codes;
        if (model_.GetDestAttributes(key, codes))
            attributes.values = codes.values;
    }
    pendingPools_.Set(pools);
    pendingAttributes_.Set(attributes);
}

// The model still holds the destination under its old key, so it is looked up by name and its
// records are stored again under newIndex. Pending records are keyed by name and need no change.
void CSrcDestEditor::DestinationIndexChanged(const std::string& name8, int newIndex)
{
    const int key = model_.Destinations().FindKeyByName(name8);
    if (key < 0)
        return;
    DestTiePool pools;
    if (model_.GetDestTiePoolAssign(key, pools))
    {
        pools.destination = newIndex;
        model_.SetDestTiePoolAssign(pools);
    }
    DestTiePool attributes;
    if (model_.GetDestAttributes(key, attributes))
    {
        attributes.destination = newIndex;
        model_.SetDestAttributes(attributes);
    }
}

void CSrcDestEditor::EnsureSelectionVisible()
{
    const std::vector<int> selected = list_->SelectedRows();
    if (view_ && !selected.empty())
        view_->ScrollToRow(selected.front());
}
