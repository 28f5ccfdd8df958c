/*
 * Holds a controller's working copy between loading and saving. Open fills the model, and
 * ShowModel derives the number texts and rows from it; the dialog's edits change those, and
 * CollectIntoModel must bring them back before either save. StoreUnderSessionKey parks the edit
 * under a derived key, while Commit also applies the journalled level edits and stores under the
 * device name. The level journal lives in the shared data store, not in the session, so it is
 * emptied when a session starts and again by Commit.
 */
#include "CJR4EditSession.h"

#include "CGlobalSrcDstEdit.h"
#include "CQvlDataStore.h"
#include "CVarcAppData.h"
#include "CurrentEditorName.h"
#include "Format.h"
#include "IEditorStore.h"
#include "JR4LevelUpkeep.h"
#include "JR4ListRows.h"
#include "MessageBox.h"

namespace
{

constexpr const char* kHardwareProfileName = "JR4HWProfile";
constexpr const char* kControllerModel = "JR4-REV-02";
constexpr int kControllerType = 1;
constexpr int kRouterFamily = 1;

// -1 stands for a number that is not set and shows as an empty field; CollectNumbers passes -1 as
// the fallback for the way back.
std::string NumberText(int value)
{
    return value == -1 ? std::string() : std::to_string(value);
}

} // namespace

CJR4EditSession::CJR4EditSession() : routers_(JR4ListRows::kRouterColumns), levels_(JR4ListRows::kLevelColumns)
{
    // Entries left by an earlier session would otherwise be applied to this controller by Commit.
    ClearLevelJournal();
    TheAppData().lastEditedRouterName.clear();
}

void CJR4EditSession::ClearLevelJournal()
{
    if (CQvlDataStore* store = CQvlDataStore::TheDataStore())
        store->ClearEdits(kLevelJournal);
}

bool CJR4EditSession::StoredControllerHasDevices(const char* what)
{
    // A model of its own is loaded from the store, so unsaved changes in an open session do not
    // count here.
    CJR4Editor stored;
    const std::string name = stored.FindControllerName();
    if (name.empty())
        return false;
    stored.LoadByName(name);
    // Searching from -1 finds the first used key; -1 as the result means the list is empty. One
    // empty list is enough to refuse.
    if (stored.Sources().GetNextUsedKey(-1) != -1 && stored.Destinations().GetNextUsedKey(-1) != -1)
        return true;
    ShowMessageBox(Format("Please Configure Sources and Destinations before trying to configure %s", what), MB_OK);
    return false;
}

int CJR4EditSession::CreateJR4ControllerInStore(const std::string& name)
{
    CQvlDataStore* store = CQvlDataStore::TheDataStore();
    // The model is set only after the device was added; a missing store also gives 0.
    if (store == nullptr || store->AddDeviceByFields(name, kControllerType, kRouterFamily, kControllerModel) != 1)
        return 0;
    return store->SetDeviceModel(name, kControllerModel);
}

int CJR4EditSession::Open(const std::string& name, int selector, bool setModel)
{
    // Kept even when loading fails; Commit and StoreEditSession take their target from it.
    deviceName_ = name;
    model_.LoadHardwareProfile(selector, kHardwareProfileName);
    const int loaded = LoadModel(selector, name);
    if (loaded == 0)
        ShowMessageBox(Format("Data could not be loaded for device %s", name.c_str()));
    if (setModel)
        CurrentEditorName() = kControllerModel;
    return loaded;
}

int CJR4EditSession::LoadModel(int selector, const std::string& name)
{
    std::string key = name;
    if (selector != CVarcEditor::kReadStoredEntry)
        CVarcEditor::MakeStoreKey(key);
    // Without a parked edit (none was parked, or saving settled it) the
    // stored controller shows, as for every other editor.
    int loaded = model_.LoadByName(key);
    // The plain name is tried only when it differs from the key, since the same load would just
    // fail again.
    if (loaded == 0 && key != name)
        loaded = model_.LoadByName(name);
    // The parked copy is deleted only after the load above has had its chance to read it.
    IEditorStore* store = TheEditorStore();
    if (selector == CVarcEditor::kReadEditCopy && store != nullptr)
        store->DeleteEditCopy(key);
    ShowModel();
    return loaded;
}

void CJR4EditSession::ShowModel()
{
    numbers = {NumberText(model_.GetMxMaxInputs()),    NumberText(model_.GetMxMaxOutputs()),
               NumberText(model_.GetMxMaxLevels()),    NumberText(model_.GetMxDiscInput()),
               NumberText(model_.GetMxMmDiscOutput()), NumberText(model_.GetPlMaxOutputs()),
               NumberText(model_.GetPlMaxPanels())};
    routers_.Clear();
    RouterConfigData router;
    for (int position = 0; model_.GetRouter(position, router) != 0; ++position)
    {
        // Levels refer to routers by name, so of several routers with one name only the first gets
        // a row.
        if (!routers_.HasName(JR4ListRows::kRouterName, router.name))
            routers_.Insert(routers_.FindEndRow(), JR4ListRows::RouterRow(router));
    }
    levels_ = JR4ListRows::LevelRowsOf(model_);
}

void CJR4EditSession::CollectNumbers()
{
    std::array<int, kNumberCount> values{};
    for (int field = 0; field < kNumberCount; ++field)
        values[static_cast<size_t>(field)] = IndexedRows::NumberOr(numbers[static_cast<size_t>(field)], -1);
    // The comparison must come before the setters, which overwrite the old values. Only these
    // three limits raise the changed flag; the other four numbers are stored without it.
    if (values[kMaxInputs] != model_.GetMxMaxInputs() || values[kMaxOutputs] != model_.GetMxMaxOutputs() ||
        values[kMaxLevels] != model_.GetMxMaxLevels())
        changed = 1;
    model_.SetMxMaxInputs(values[kMaxInputs]);
    model_.SetMxMaxOutputs(values[kMaxOutputs]);
    model_.SetMxMaxLevels(values[kMaxLevels]);
    model_.SetMxDiscInput(values[kDiscInput]);
    model_.SetMxMmDiscOutput(values[kMmDiscOutput]);
    model_.SetPlMaxOutputs(values[kPartylineMaxOutputs]);
    model_.SetPlMaxPanels(values[kPartylineMaxPanels]);
}

void CJR4EditSession::CollectIntoModel()
{
    CollectNumbers();
    // The level type number has no column: each level keeps the one it was
    // loaded with.
    std::vector<LevelConfigData> loadedLevels;
    // The levels are copied now because ClearLevels below empties the table they come from.
    LevelConfigData loaded;
    for (int position = 0; model_.GetLevel(position, loaded) != 0; ++position)
        loadedLevels.push_back(loaded);
    model_.ClearRouters();
    model_.ClearLevels();
    RouterConfigData router;
    // Routers go in before levels: the level loop looks up each router's index in the rebuilt
    // table.
    for (int row = 0; row < routers_.Count(); ++row)
    {
        if (JR4ListRows::ReadRouterRow(routers_, row, router))
            model_.AddRouter(router);
    }
    for (int row = 0; row < levels_.Count(); ++row)
    {
        LevelConfigData level;
        if (!JR4ListRows::ReadLevelRow(levels_, row, level))
            continue;
        // Matching is by level number, not by row, so reordered rows keep their type. A level at
        // -1 whose number was not loaded stays at -1.
        for (const LevelConfigData& before : loadedLevels)
        {
            if (before.number == level.number && level.signalType == -1)
                level.signalType = before.signalType;
        }
        // The row holds a router name, but the model takes the index as text; a level without a
        // router gets "-1".
        const int routerIndex = level.router.empty() ? -1 : model_.FindRouterByName(level.router);
        level.router = std::to_string(routerIndex);
        model_.AddLevel(level);
    }
}

void CJR4EditSession::MoveChangedFlag()
{
    if (changed == 1)
    {
        // The flag is moved, not copied: a second save without further edits does not mark the
        // export as outdated again.
        TheAppData().srcDestChangedSinceExport = 1;
        changed = 0;
    }
}

int CJR4EditSession::StoreUnderSessionKey(const std::string& name)
{
    CollectIntoModel();
    MoveChangedFlag();
    std::string key = name;
    CVarcEditor::MakeStoreKey(key);
    std::vector<uint8_t> edit;
    if (!model_.ConfigBytes(edit))
        return 0;
    // When the store already holds the same bytes, 1 is returned and nothing is written.
    if (IEditorStore* editorStore = TheEditorStore();
        editorStore != nullptr && editorStore->HoldsEditAlready(key, edit))
        return 1;
    // The parked edit gets a store object of its own the first time, with
    // no catalogue record: nothing lists it as a second controller.
    if (CQvlDataStore* store = CQvlDataStore::TheDataStore())
        store->CreateStoreObject(key, CVarcEditor::ModelToPluginName(kControllerModel));
    return model_.StoreConfigBytes(key, edit);
}

int CJR4EditSession::Commit()
{
    // The rows must be in the model before the journal is applied, so that the level edits work on
    // the current tables.
    CollectIntoModel();
    MoveChangedFlag();
    if (CQvlDataStore* store = CQvlDataStore::TheDataStore())
    {
        CGlobalSrcDstEdit journal;
        edit_message entry;
        // GetEdit returns 0 past the last entry, which ends the copy into the local journal.
        for (int index = 0; store->GetEdit(kLevelJournal, index, entry) != 0; ++index)
            journal.AddEntry(entry);
        model_.ApplyLevelEditsToSources(journal);
        model_.ApplyLevelEditsToDestinations(journal);
    }
    // Without this, the next Commit would apply the same level edits a second time.
    ClearLevelJournal();
    return model_.SaveToStore(deviceName_);
}

bool CJR4EditSession::ConfirmLevelsWithoutRouter() const
{
    int without = 0;
    std::string lastName;
    for (int row = 0; row < levels_.Count(); ++row)
    {
        if (levels_.Text(row, JR4ListRows::kLevelRouter).empty())
        {
            ++without;
            // Used in the question only when the count is 1, where the last name found is also the
            // only one.
            lastName = levels_.Text(row, JR4ListRows::kLevelName);
        }
    }
    if (without == 0)
        return true;
    const std::string question =
        without == 1
            ? Format("Level %s doesn't have a router assigned. Do you want to save it anyway?", lastName.c_str())
            : Format(" %d Levels don't have a router assigned. Do you want to save them anyway?", without);
    return ShowMessageBox(question, MB_YESNO) == IDYES;
}

void CJR4EditSession::AskMoveDiscInputToLevels()
{
    // Any value other than 1 ends here without a question.
    oldFormat = model_.GetRouterDiscInputsRead();
    if (oldFormat != 1)
        return;
    if (ShowMessageBox("You are Reading an old datastore. Do you want to put the Router disc. input into its levels?",
                       MB_YESNO) != IDYES)
        return;
    for (int row = 0; row < levels_.Count(); ++row)
    {
        const std::string router = levels_.Text(row, JR4ListRows::kLevelRouter);
        if (router.empty())
            continue;
        const int input = model_.GetRouterDiscInput(model_.FindRouterByName(router));
        // A negative input becomes an empty cell: 12 shows as "12", -1 as nothing. An existing
        // level value is overwritten.
        levels_.SetText(row, JR4ListRows::kLevelDiscInput, input < 0 ? std::string() : std::to_string(input));
        changed = 1;
    }
}

void CJR4EditSession::UpdateMaxLevels()
{
    // Only the text changes here; CollectNumbers later compares it with the model and raises the
    // changed flag if it differs.
    numbers[kMaxLevels] = std::to_string(JR4ListRows::MaxLevels(routers_));
}

void CJR4EditSession::RepairLevelRouterNames()
{
    JR4ListRows::RepairRouterNames(levels_, JR4ListRows::RouterNames(routers_), TheAppData().lastEditedRouterName);
    changed = 1;
    UpdateMaxLevels();
}

void CJR4EditSession::AfterLevelAdded()
{
    JR4LevelUpkeep::AfterLevelAdded(model_, JR4ListRows::LevelNumbers(levels_));
    changed = 1;
}

void CJR4EditSession::AfterLevelDeleted(int number)
{
    changed = 1;
    // Read before RemoveFollowedLevel touches the rows. A deleted level whose row is still in
    // levels_ at this call would count as remaining.
    const std::vector<int> remaining = JR4ListRows::LevelNumbers(levels_);
    JR4LevelUpkeep::AfterLevelDeleted(model_, remaining);
    JR4ListRows::RemoveFollowedLevel(levels_, number);
}

void CJR4EditSession::JournalLevelRemoved(int number, const std::string& name)
{
    // Without a store the deletion goes unrecorded and unreported; Commit likewise skips the
    // journal then.
    CQvlDataStore* store = CQvlDataStore::TheDataStore();
    if (store == nullptr)
        return;
    edit_message entry;
    entry.kind = kLevelRemovedKind;
    entry.number = number;
    entry.valueA = number;
    entry.text = name;
    store->AddEdit(kLevelJournal, entry);
}
