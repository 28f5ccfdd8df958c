#pragma once

#include "CJR4Editor.h"
#include "IndexedRows.h"

#include <array>
#include <string>
#include <vector>

// What the controller dialog edits, without its widgets: a full copy of
// the controller model, the router and level rows, the seven number texts
// and the changed flag. Nothing reaches the data store before a save; the
// store's level journal collects level deletions until then.
class CJR4EditSession
{
public:
    enum Number
    {
        kMaxInputs,
        kMaxOutputs,
        kMaxLevels,
        kDiscInput,
        kMmDiscOutput,
        kPartylineMaxOutputs,
        kPartylineMaxPanels,
        kNumberCount
    };
    static constexpr int kMaxRouters = 16;
    static constexpr int kMaxLevelRows = 16;
    static constexpr int kLevelJournal = 2;
    static constexpr int kLevelRemovedKind = 7;

    // Empties the store's level journal: pending level edits are dropped.
    CJR4EditSession();

    CJR4Editor& Model() { return model_; }
    IndexedRows& Routers() { return routers_; }
    IndexedRows& Levels() { return levels_; }
    const std::string& DeviceName() const { return deviceName_; }

    std::array<std::string, kNumberCount> numbers;
    int changed = 0;
    int oldFormat = 0;

    // Loads the device; the message names it when its text is missing.
    int Open(const std::string& name, int selector, bool setModel);
    // The controls' values into the model; the rows replace its tables.
    void CollectIntoModel();
    int StoreUnderSessionKey(const std::string& name);
    int StoreEditSession() { return StoreUnderSessionKey(deviceName_); }
    // The save of OK and "Save": collect, apply and empty the level
    // journal, store under the device name.
    int Commit();
    void ClearLevelJournal();
    // OK's question about levels without a router; false on No.
    bool ConfirmLevelsWithoutRouter() const;
    void AskMoveDiscInputToLevels();
    // The tie-line and salvo editors need the stored controller's sources
    // and destinations: false without a controller, and false after the
    // message ("...to configure {what}") when either list is empty.
    static bool StoredControllerHasDevices(const char* what);
    // Adds a new controller device of the current model to the data store
    // and sets its model; 0 when the store refused either.
    static int CreateJR4ControllerInStore(const std::string& name);

    // Router and level upkeep after the list commands.
    void UpdateMaxLevels();
    void RepairLevelRouterNames();
    void AfterLevelAdded();
    void AfterLevelDeleted(int number);
    // The level-removed journal entry of a deleted level.
    static void JournalLevelRemoved(int number, const std::string& name);

private:
    int LoadModel(int selector, const std::string& name);
    void ShowModel();
    void MoveChangedFlag();
    void CollectNumbers();

    CJR4Editor model_;
    IndexedRows routers_;
    IndexedRows levels_;
    std::string deviceName_;
};
