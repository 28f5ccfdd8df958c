/*
 * Binds one working model, one device list and an optional view into an editor whose mode_ decides
 * whether it handles sources or destinations. Commands, callbacks from the list and the document's
 * import all change the same rows and leave their traces in the change marks. OpenDevice has to
 * run before the table is used, as it sets the mode and fills the model and the list. The session
 * ends through StoreEditSession or KeepEditSession, and both save through
 * SaveListAndUpdateEditors.
 */
#pragma once

#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "CPendingDestTable.h"
#include "CVarcEditor.h"
#include "DeviceDefinition.h"
#include "IDeviceListHost.h"
#include "ISrcDestTable.h"
#include "ReplicaNames.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CQvlDataStore;
class ISrcDestView;
// Declarations are enough here because the dialog arguments appear only in function signatures; a
// source file that creates or reads them includes their headers.
struct DeviceGroupDefineArgs;
struct DeviceReplicateArgs;
struct SrcDestDefineArgs;

// The editor of the installation's sources or destinations as one table:
// it loads the controller's model into its own copy, shows the model's
// source or destination list in its device list, changes rows by its
// commands and, on save, rebuilds that list of the model from the rows and
// stores the whole model under the controller's name. Destinations keep
// their tie pools and attributes pending, by name, until they are saved.
class CSrcDestEditor : public CVarcEditor, public IDeviceListHost, public ISrcDestTable
{
public:
    // Taken from the list model so that mode_ can be handed to its SetListType unchanged.
    static constexpr int kSources = CDeviceListModel::kSources;
    static constexpr int kDestinations = CDeviceListModel::kDestinations;
    // Row numbers below this limit fit the low 16 bits that LoadDeviceRow reserves for them.
    static constexpr int kMaxDevices = 3072;
    static constexpr unsigned kTreePanesMessage = 0x0400 + 400;
    // Written to the application data's currentView at the end of OpenDevice.
    static constexpr const char* kViewName = "srcdesteditor";

    CSrcDestEditor();
    ~CSrcDestEditor() override;

    // The list the table is shown in (the working view's list control); the
    // editor keeps a list of its own until one is attached.
    void AttachList(CDeviceListModel& list);
    // The view is not owned and may be null. Whoever sets it must clear it before the view goes
    // away.
    void SetView(ISrcDestView* view) { view_ = view; }
    // Do not keep this reference across AttachList, which may destroy the list it refers to.
    CDeviceListModel& List() { return *list_; }
    CJR4Editor& Model() { return model_; }
    int Mode() const { return mode_; }
    const std::string& ObjectName() const { return objectName_; }

    // Opening and the table.
    using CVarcEditor::OpenDevice;
    // The using declaration above keeps the base class overloads callable, which this one would
    // otherwise hide.
    void OpenDevice(int editorId);
    // Rows are read from the model again, so row edits not yet committed to the model are lost.
    void BuildList();
    static std::vector<std::string> FixedHeaders();
    // With saving set there is no question; cancelling takes precedence over saving and stores
    // nothing.
    int StoreEditSession(bool cancelling, bool saving);
    // The rows into the controller as leaving the page with Yes stores
    // them, for an end that no one answers (a stop); an unchanged page
    // writes nothing, where leaving it rewrites every row.
    int KeepEditSession();
    // The other editors are updated only if SaveList returns 1; any other result is passed back as
    // it is.
    int SaveListAndUpdateEditors();

    // Change marks.
    bool IsModified() const;
    void SetModified() { modified_ = 1; }
    // Joins the editor's bits with those of the list, so a name change counts whichever side
    // noticed it.
    int NamesChanged() const { return namesChanged_ | list_->NamesChangedFlags(); }
    int IndexChanged() const { return indexChanged_ | list_->IndexChangedFlag(); }

    // Pending destination records.
    int SetPendingAssign(const CPendingDestTable::Record& record);
    // The int results of these lookups are 1 for found and 0 for not found.
    int FindPendingAssign(const std::string& name, CPendingDestTable::Record& record) const;
    int HasPendingAssign(const std::string& name) const;
    int SetPendingAttributes(const CPendingDestTable::Record& record);
    int FindPendingAttributes(const std::string& name, CPendingDestTable::Record& record) const;
    void GetPendingTiePoolNames(const std::string& name, std::array<std::string, 16>& names, int levelCount) const;
    // One pool id per zero-based level, -1 where no pending pool covers the level.
    std::array<int, 16> GetPendingPoolIds(const std::string& name) const;
    // Changes only the caller's array; the pending record stays as it is until SetPendingAssign is
    // called with the new values.
    void DropPoolForLevel(int level, std::array<int, 16>& poolIds) const;

    // Applying definitions to rows.
    int AddDestinationRow(const DeviceDefinition& definition, int startIndex);
    void ApplyDestinationEdit(int row, const DeviceDefinition& definition);
    void ApplySourceEdit(int row, const DeviceDefinition& definition);
    void ApplyLevels(int row, const DeviceDefinition& definition);
    void EnsureSelectionVisible();

    // Commands.
    void AddDevice(int editorId, const std::string& name) override;
    void AddGroup(int editorId, const std::string& name) override;
    void EditDevice() override;
    void EditGroupNames(int editorId) override;
    void EditCustomStatus(int editorId) override;
    void ValidateFourCharNames(int editorId) override;
    void DeleteDevice(int editorId, const std::string& name) override;
    void DeleteGroup(int editorId, const std::string& name) override;
    // Does nothing for this table, whose rows are stored through the session and save functions.
    void Store(int, const std::string&) override {}
    void Replicate(int editorId, const std::string& name) override;
    void Verify(int editorId, const std::string& name) override;
    void UnlinkDevice(int deviceIndex);

    // Replication.
    void ReplicateRows(const DeviceDefinition& definition, const DeviceReplicateArgs& args,
                       const ReplicaNames::Parts& parts, int row);
    ReplicaNames::Parts SplitDeviceName(const std::string& name8, const std::string& name4, int row) const;
    const std::vector<ReplicaNames::NamePair>& Replicas() const { return replicas_; }

    // Saving.
    int SaveList();
    int ValidateIndexes();
    int ValidateNames4();
    int ValidateNames8();
    void CommitList();
    void NotifyTreePanes() const;

    // The report viewer started by Verify (the report's path is its argument).
    void SetReportViewer(const std::string& program) { reportViewer_ = program; }
    static std::string VerifyReportPath();

    // Device list host.
    bool AutoNumbering() const override { return replicating_ != 0; }
    void NoteIndexInTable(int index) override;
    void DestinationRenamed(const std::string& oldName, const std::string& newName) override;
    void DestinationIndexChanged(const std::string& name8, int newIndex) override;
    bool FindPendingAttributeCodes(const std::string& name8, std::array<int, 16>& codes) const override;

    // The document's import of an edited list.
    int TableKind() const override { return mode_; }
    bool HasPendingChanges() const override { return IsModified(); }
    bool MarkIndexUsed(int index, bool report) override { return list_->MarkIndexUsed(index, report); }
    bool DeleteRowByName(const std::string& name8) override { return list_->DeleteRowByName(name8); }
    int AddDeviceRow(const CSrcDestDeviceDef& device) override;
    bool RewriteRowByKey(int key, const CSrcDestDeviceDef& device) override;
    // Sets the same mark as SetModified, for callers that know only the ISrcDestTable interface.
    void SetChanged() override { modified_ = 1; }
    std::vector<CSrcDestDeviceDef> TableDevices() const override;
    bool FindDeviceByKey(int key, CSrcDestDeviceDef& device) const override;
    int FindKeyByName(const std::string& name8) const override;
    // Bits add up: 1 followed by 2 leaves 3. ClearChangeMarks resets them.
    void NoteNamesChanged(int bits) override { namesChanged_ |= bits; }
    // Gives out the working copy, so changes made through it are not stored until the table is
    // saved.
    CJR4Editor& TableModel() override { return model_; }

private:
    bool IsSources() const { return mode_ == kSources; }
    // Follows mode_, which is kSources until OpenDevice sets it. The reference goes into model_,
    // so changes reach the working copy directly.
    CSrcDestDeviceList& DeviceList() { return IsSources() ? model_.Sources() : model_.Destinations(); }
    std::string NameLabel(int characters) const;
    SrcDestDefineArgs DefineArgs();
    // One-based numbers in column order: entry n belongs to list column 6 + n, after the fixed
    // headers.
    std::vector<int> LevelNumbersOfColumns() const;
    void LoadDeviceRow(const CSrcDestDeviceDef& device, int rowNumber, const std::vector<int>& levelNumbers);
    void ClearChangeMarks();
    // Ignores a negative index and otherwise grows both tables as needed.
    void NoteNameInTables(int index, const std::string& name8);
    DeviceDefinition DefinitionOfRow(int row) const;
    DeviceDefinition DefinitionOfDevice(const CSrcDestDeviceDef& device) const;
    std::vector<int> LevelValuesOfRow(int row) const;
    CSrcDestDeviceDef DeviceOfRow(int row) const;

    void AddFromDialog(const SrcDestDefineArgs& args);
    int AppendDefinition(const DeviceDefinition& definition, bool select);
    void WriteDefinition(int row, const DeviceDefinition& definition);
    void EditOneFromDialog(int row, const SrcDestDefineArgs& args);
    int GroupOfRow(int row) const;
    void EditSeveralDestinations(const std::vector<int>& selected, const DeviceDefinition& definition);
    static DeviceDefinition DefinitionOfGroup(const DeviceGroupDefineArgs& args);
    void TakeGroupIndex(const DeviceGroupDefineArgs& args);
    void AddGroupFromDialog(const DeviceGroupDefineArgs& args);
    void LinkFirstOfGroup(const DeviceGroupDefineArgs& args);
    void JournalEdit(int row, const DeviceDefinition& definition);
    void ClearLinkOf(int index, int clearedRole, bool slotToo);
    void WriteLevelCells(int row, const DeviceDefinition& definition, bool several);
    void WriteDestinationPools(int row, const DeviceDefinition& definition);
    std::string GroupName8(int row) const;
    std::vector<int> ConfirmDeletion(const char* questionForOne, const char* questionForSeveral) const;
    bool RenameByGroup(int row, const DeviceDefinition& definition);
    bool IsNameTaken(int row, const std::string& name8) const;
    void JournalRename(const std::string& oldName, const std::string& newName) const;

    void RunReplication(const DeviceReplicateArgs& args, int row);
    void ReplicatePartner(const DeviceReplicateArgs& args, int partnerIndex);
    // LinkFirstOfGroup passes the side that is to be primary as the first list.
    void PairReplicas(const std::vector<ReplicaNames::NamePair>& devices,
                      const std::vector<ReplicaNames::NamePair>& partners);
    void AppendReplicas(const DeviceDefinition& definition, const DeviceReplicateArgs& args, int row);

    bool SelectRepeated(int column, bool exactText, const char* message);
    void CommitRow(int row, const std::vector<int>& levelNumbers);
    void ResolveMissingGroups(int row, CSrcDestDeviceDef& device);

    // The lists are given this member's address. Declared before ownList_, it is destroyed after
    // it, so the editor's own list never outlives the model it was attached to.
    CJR4Editor model_;
    // Must stay above list_, which the constructor initialises from it. Empty once an outside list
    // has been attached.
    std::unique_ptr<CDeviceListModel> ownList_;
    CDeviceListModel* list_ = nullptr;
    ISrcDestView* view_ = nullptr;
    std::string objectName_;
    int mode_ = kSources;
    // Indexed by device index. It can be shorter than indexTable_, since NoteIndexInTable grows
    // only that one, so check its own size before reading.
    std::vector<std::string> nameTable_;
    std::vector<int> indexTable_;
    std::vector<ReplicaNames::NamePair> replicas_;
    // The order of the ids in a record matters: where two pools cover the same level, the earlier
    // one wins.
    CPendingDestTable pendingPools_;
    CPendingDestTable pendingAttributes_;
    // The one mark of the editor itself that IsModified looks at; the other two only add detail
    // about what changed.
    int modified_ = 0;
    int indexChanged_ = 0;
    int namesChanged_ = 0;
    // Nonzero only while copies are being made; the list sees it through AutoNumbering.
    int replicating_ = 0;
    int dialogOpen_ = 0;
    // The usual desktop command on Linux that opens a file in the user's preferred application.
    std::string reportViewer_ = "xdg-open";
};
