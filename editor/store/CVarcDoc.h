#pragma once

#include "CDocument.h"
#include "CControllerLinkMemo.h"
#include "CDocumentLife.h"
#include "CDocumentLock.h"
#include "CJR4Definition.h"
#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "CQvlEditorStore.h"
#include "CRefusedImportNames.h"
#include "CSharedSettingsFile.h"
#include "CStoreDamageNotice.h"
#include "CStoreFolders.h"
#include "CTempFolderCleaner.h"
#include "CVarcEditor.h"
#include "CImportMap.h"
#include "DocumentAddresses.h"
#include "QJMgrMsg.h"
#include "devImpEntry.h"
#include "logList.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CCfgLayoutEditor;
class CConfParse;
class CStoreDamageProbe;
class ISrcDestTable;
class TextFileWriter;
class UserFile;
class CXPointListEditor;
class DevMgrMsgXferDevCfg;
struct CDeviceRecord;

// The editor's one document: one installation, kept as a small ".vrc" file
// of paths and names and a data store in the folder beside it. It owns the
// store, the installation's controller model, the lock file that keeps a
// second PC out, and the settings file's document values.
class CVarcDoc : public CDocument
{
    // Carries out the rule of the document's life with the steps below.
    friend class CDocumentLife;

public:
    static constexpr int kFileVersion = 7;
    static constexpr const char* kTemporaryDirectory = CStoreFolders::kTemporaryDirectory;
    // Beside the installation: what only the document file holds, as it was
    // when the system ended the editor with unsaved changes. Its name is
    // this prefix and the document's own file name, so that another
    // document of the same folder never reads it.
    static constexpr const char* kUnsavedDocumentPrefix = "varc_unsaved_";
    // The question at the open of a folder that an editor left without
    // closing its document; what Yes discards follows it.
    static constexpr const char* kRevertQuestion =
        "Program terminated abruptly. Do you want to revert to your last saved datastore?";

    CVarcDoc();
    ~CVarcDoc() override;

    // The program's document (the last one constructed), or nullptr.
    static CVarcDoc* TheDocument();

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    // The kept work of a document (`varc_unsaved_X.vrc`) is refused,
    // naming the document to open instead, and so is a file that cannot be
    // read as a document, saying why.
    bool RefusesToOpen(const std::string& path) override;
    // The backup that the open of a damaged installation opened instead.
    std::string PathOpened(const std::string& requested) const override;
    // A document opened from a backup in place of a damaged installation
    // says so: its file has the installation's name.
    std::string GetTitle() const override;
    bool OnSaveDocument(const std::string& path) override;
    void OnCloseDocument() override;
    // The close of an end the user did not choose (a stop signal): with
    // unsaved changes the edits parked on device tabs are stored under
    // their devices, what only the document file holds is kept beside the
    // installation and the store stays as an abrupt end leaves it, beside
    // its working copy, so that the next open offers to keep them; a new
    // installation never saved is saved into a folder of its own. Without
    // changes, the normal close. The lock goes either way.
    void CloseUnasked();
    // At start: tells where a new installation kept at the last stop is,
    // once.
    static void TellKeptNewInstallation();
    // Empty when the file reads whole as a document, with the names its
    // catalogue holds; else why it does not, in the user's words.
    static std::string WhyNotADocument(const std::string& path, std::vector<std::string>& devices);
    static std::string WhyNotADocument(const UserFile& file, std::vector<std::string>& devices);
    // The file read whole under the size limit of a document: the bytes a
    // check passes are then the bytes an open reads.
    static UserFile ReadDocumentFile(const std::string& path);
    // The file that keeps the unsaved work of the document at that path.
    static std::string UnsavedDocumentPath(const std::string& documentPath);
    // A Sources or Destinations page whose rows its own checks refused at
    // such an end: the rows as the page shows them go to a file beside the
    // installation in the form the edited-list import reads, never into
    // the controller; the next start names the file and how to bring it
    // back.
    void KeepRefusedList(ISrcDestTable& table);
    // At start: tells where the rows of a list refused at the last stop
    // are, once, unless the message of what was kept told it already.
    static void TellKeptList();
    void Serialize(CArchive& archive) override;
    // Changed when the installation differs from its saved generation,
    // whatever command changed it, when an edit session holds changes, or
    // when the open took in kept work.
    bool IsModified() const override;
    // False also makes the installation as it is now the saved generation.
    void SetModifiedFlag(bool modified) override;
    // An edit still on its device's tab counts as a change too: it is
    // parked first, and the question names the devices whose edits a Yes
    // stores; Cancel shows the tab again.
    bool SaveModified() override;
    std::string SaveQuestion() const override;

    // The store and its folder.
    void CreateDefaultStoreObjects();
    void EnsureDefaultObject(const std::string& name, const std::string& text);
    void CloseCurrentStore();
    int OpenStoreBesideDocument(const std::string& path, int openMode);
    bool AcquireLock(CDocumentLock& lock, const std::string& documentPath);
    bool RefusesSaveIntoStore(const std::string& path) const;
    void ReleaseLock();
    const CDocumentLock& Lock() const { return lock_; }

    // The settings file.
    int LoadSettingsFile();
    void SaveSettings();
    void WriteSettingsFile();
    void ResetPreConfiguredControllers();
    static std::string SettingsFilePath();
    // The broadcast address after a load: the current one, else the
    // default, else the subnet of this PC's only address, else all ones.
    static std::string SettleBroadcastAddress(const std::string& current, const std::string& fallback,
                                              const std::vector<std::string>& localAddresses);

    // Working copy and backups.
    void CopyDataStore(const std::string& source, const std::string& destination, int mode);
    int ResetWorkingCopy(const std::string& folder, int revert);
    std::string MakeBackup(int kind, const std::string& folder, int event);
    void BackupOnEvent(int event);
    static std::string TwoDigits(int number) { return CStoreFolders::TwoDigits(number); }

    // Device descriptions and the launch log.
    int LoadDeviceDescriptions();
    // Writes the list file, or leaves it to the batch of this thread that
    // holds it (CDeviceDescriptionBatch).
    void SaveDeviceDescriptions();
    // A failed write is told at once (the file and why); the rows, their
    // update requests included, stay in memory and are written again at the
    // next Save or stop. A stop that still cannot write them keeps them
    // beside the store, and the next open of the folder writes them.
    void WriteDeviceDescriptions();
    bool DeviceDescriptionsUnwritten() const { return descriptionsUnwritten_; }
    std::string DeviceDescriptionsPath() const;
    static std::string KeptDeviceDescriptionsPath(const std::string& folder);
    static void WriteLog(std::string text);

    // Housekeeping.
    CTempFolderCleaner::Outcome DeleteTempFiles();
    void WriteVersionFile();
    int LoadCrosspointLists();
    void SaveCrosspointLists();
    int LoadLayoutCatalogue();
    bool EditDeviceLabels();
    bool DeleteDevice(const std::string& name);
    CCfgLayoutEditor* GetLayoutCatalogue() const { return layoutCatalogue_.get(); }
    CXPointListEditor* GetCrosspointLists() const { return crosspointLists_.get(); }
    int IsNodeIdDuplicated(std::string name, int& nodeId);

    // Operations on live devices: programming a list of devices, removing
    // devices from the document, and the physical rename and locate
    // requests sent through the controller.
    void ProgramPanelsByArea(const std::vector<std::string>& names);
    int RemoveSelectedDevices(const std::vector<std::string>& names);
    int RemoveOneDevice(std::string name, int storeFlag, int choiceCode);
    // The physical rename of a live panel, sent through the document's
    // controller, which the request finds itself; the family word ("kor",
    // "zeb", ...) names the panel's family to the controller.
    void SendConfigViaController(const std::string& currentName, const std::string& newName,
                                 const std::string& newModel, const std::string& familyWord, int nodeId);
    // The physical rename of the controller at that address.
    void SendConfigToAddress(const std::string& currentName, const std::string& newName, const std::string& address,
                             int port);
    // True, after the delete's refusal, when a tab edits the device.
    bool IsBeingEdited(const std::string& name) const;
    // True, after the refusal (a format that takes the device's name), when
    // a tab edits the device: a command that would write over the stored
    // device waits until the tab is closed.
    static bool RefusedWhileEdited(const std::string& name, const char* refusal);

    // Replaces the installation by a backup's copy, the backup's ".vrc"
    // file given, after asking; true when the restored document is open.
    bool RestoreFromBackup(const std::string& backupDocument);

    // Renaming a device of the data store: its own editor writes the
    // configuration again under the new name, then the old object goes.
    void RenameDevice(std::string currentName, std::string model, std::string ipAddress);
    // The same for a panel open in its editor: the stored configuration
    // goes to the new name, the edit stays in the editor, and the panel's
    // tab takes the new name. False (after the message) when nothing was
    // renamed.
    bool RenameEditedPanel(const std::string& currentName, const std::string& newName);

    // What the document shows around the main window.
    void ShowPathInStatusBar(const std::string& path);

    // Compression of a QJ panel's configuration text for its transfer.
    // GzipFile: 0, -1 on a read or write error, or zlib's error from its set-up.
    static int GzipFile(FILE* input, FILE* output, int level);
    static void ReportZlibError(int code);
    // Run by the QJ manager's worker on its own thread: compresses the text
    // it wrote into the transfer folder and sends it to the panel.
    void WriteQJConfigGz(const std::string& deviceName, const std::string& textPath);

    // The device model text of a data-store type; empty for a type that is
    // no device model. Exact, case-sensitive comparison.
    static std::string PluginToModelName(std::string pluginName);

    // Transfers to and from devices: the parameters of the folder the
    // controller mounts, the names of transfer folders and files, the
    // controller's address, and the steps every programming operation shares.
    bool TransferParametersUsable() const;
    void SetupTransferParameters(int alwaysAsk);
    void EnsureTransferParameters();
    static int WriteBytesToFile(const std::string& path, const std::string& bytes);
    static void MakeTempFileName(std::time_t time, std::string& out, int number, int withFolder, int forwardSlash);
    static void FillTransferRequest(DevMgrMsgXferDevCfg* request, const std::string& deviceName,
                                    const std::string& controllerAddress, int port, const std::string& mountPath,
                                    const std::string& remoteFolder, const std::string& baseFolder,
                                    const std::string& subFolder, const std::string& transferName);
    // The controller's file for a device: its identifier plus ".conf", in lower case.
    static std::string ConfFileName(const std::string& deviceName);
    static void MakeFilePath(std::string& out, const std::string& baseFolder, const std::string& part1,
                             const std::string& part2, const std::string& fileName, const std::string& extension);
    int GetControllerAddress(std::string& address, int& port, std::string& name);
    bool IsControllerOnline(std::string& name);
    std::unique_ptr<DevMgrMsgXferDevCfg> PrepareTransferRequest(const std::string& deviceName,
                                                                const std::string& controllerAddress, int port);
    // Names the request's folders from the current serial, which stays.
    void NameTransferRequest(DevMgrMsgXferDevCfg& request, const std::string& deviceName,
                             const std::string& controllerAddress, int port);
    // Controllers' texts ask the old-data question when asked to. A run over
    // many panels passes the system model it read once for all of them.
    int RefreshStoredText(const std::string& deviceName, const std::string& model, bool askOnOldData,
                          CJR4Editor* systemModel = nullptr);
    static bool FindDeviceOnline(const std::string& name, const std::string& model, int type, CDeviceRecord& entry);
    bool WriteTransferFile(DevMgrMsgXferDevCfg& request, const std::string& deviceName, const std::string& model,
                           const std::string& bytes);
    static bool QueueTransferRequest(std::unique_ptr<DevMgrMsgXferDevCfg> request, const std::string& refusedText);

    // Transfers to one device, each one request to the device manager;
    // program hands QJ panels to the QJ manager instead.
    int ProgramDevice(const std::string& name);
    int VerifyDevice(const std::string& name);
    void RenameControllerOnDevice(const std::string& currentName, const std::string& newName,
                                  const std::string& address, int port);
    void RenamePanelOnDevice(const std::string& currentName, const std::string& requestDeviceName,
                             const std::string& model, const std::string& newName, int nodeId);
    void SendLocateCommand(const std::string& name, int nodeId, const std::string& address, int port, int on);

    // Whole-installation runs: the controller, then all panels in one
    // request, then the QJ panels; verify sends the panels only.
    int ProgramAllDevices(int panelsOnly);
    int ProgramAll();
    int VerifyAllPanels();
    int VerifyDevices(int unused);
    // The QJ requests a program-all run gathers, handed over at its end.
    std::vector<std::unique_ptr<QJMgrMsg>> qjRequests;

    // Reading configurations back from the devices: the requests that make
    // the controller leave a device's file in the transfer folder, and what
    // the import workers call once it has arrived (on their threads). The
    // arrived file is read as text; 0 when it could not be read.
    int ImportPanelEncoding(const std::string& name);
    int ImportAllEncodings();
    int ApplyImportedEncoding(const std::string& name, std::string& model, const std::string& folder);
    int ImportHardwareProfileFile(std::string& name, const std::string& folder);
    // The controller's hardware profile, kept as the store object
    // "JR4HWProfile": have the controller update, clear, take or give it,
    // or show the stored one.
    void UpdateHardwareProfile();
    void ClearHardwareProfile();
    void SetHardwareProfile();
    void GetHardwareProfile();
    void PreviewHardwareProfile();
    // Loads the controller's stored text into the model; asking on old data
    // whether its disconnect inputs go into the levels.
    // The system model panels are written against during a run over many
    // of them: the stored controller text, which no panel changes.
    static void ReadPanelModel(CJR4Editor& model);
    static void LoadControllerText(CJR4Editor& model, const std::string& controller, bool askOnOldData);
    // Exports of the source/destination lists and imports of edited lists
    // and of other systems' lists. Table kinds: 7 sources, 8 destinations.
    static constexpr int kSourceTable = 7;
    static constexpr int kDestinationTable = 8;
    void ExportSrcDestList(int event);
    int WriteSrcDestExport(TextFileWriter& file, int revision);
    static int GetNextRevision(const std::string& path);
    int ExportSrcDestCsv(TextFileWriter& file);
    void ExportSrcDestCsvCommand();
    int ExportEditableSrcDestList(TextFileWriter& file, int kind);
    struct EditableListHeader
    {
        int kind = kSourceTable;
        std::string controller;
        std::string address;
        // Names whole where group and extension would not give them back.
        bool namesAsTyped = false;
    };
    void WriteEditableList(TextFileWriter& file, const EditableListHeader& header, const CJR4Editor& model,
                           const std::vector<CSrcDestDeviceDef>& devices);
    void OnExportEditableList();
    void OnImportEditedList();
    int ImportEditedSrcDestList(const std::string& path);
    void ParseEditedLine(const std::string& line);
    static std::string JoinNameParts(const std::string& group, const std::string& extension, bool shortForm);
    int ValidateEditedList(int kind, const std::string& path);
    void ApplyEditedList();
    void WriteEditedListErrors(const std::string& path);
    void ImportDatatekCommand();
    int ParseDatatekFile(const std::string& path, CJR4Editor& model, int unused);
    int ParseDatatekSections(CConfParse& parser, CJR4Editor& model);
    static std::string ReadDatatekToken(CConfParse& parser);
    int ParseDatatekDevices(CConfParse& parser, int block, CJR4Editor& model);
    static int FilterName(std::string& name);
    void WriteDatatekImportLog(const CSrcDestDeviceList& oldSources, const CSrcDestDeviceList& oldDestinations,
                               const CJR4Editor& model, const std::string& path);
    void WriteDatatekLogBody(TextFileWriter& file, const CSrcDestDeviceList& oldSources,
                             const CSrcDestDeviceList& oldDestinations, const CJR4Editor& model,
                             const std::string& path);
    void EditDatatekExcludes();
    int ImportControllerConf();
    int AddControllerDevice(const std::string& name, int type, int family, const std::string& model);
    int ImportPdkDeviceList();
    // The table the source/destination editor shows; null while none.
    void SetSrcDestTable(ISrcDestTable* table) { srcDestTable_ = table; }
    std::vector<logList> logEntries;
    // The devices the other-vendor import left out for their names.
    CRefusedImportNames datatekRefusals;
    std::vector<devImpEntry> importEntriesA;
    std::vector<devImpEntry> importEntriesB;
    CImportMap importMap;

    // Test seams: the clock and this PC's addresses.
    void SetClock(std::function<std::time_t()> clock);
    void SetLocalAddressSource(std::function<std::vector<std::string>()> source);

    std::string defaultBroadcastAddress;
    std::string reservedText;
    CJR4Definition jr4Definition;
    std::string logicalSourceListName = "logicalSourceDevices";
    std::string logicalDestListName = "logicalDestDevices";
    std::string deviceListEditorName = "rostedit";
    CVarcEditor sessionEditor;
    std::string mountPath;
    std::string mountDirectory = "c:\\qvl";
    std::string reservedPath;
    int fileVersion = 0;
    CQvlDataStore dataStore;
    int transferSerial = 0;
    // Set by the program-all requests; the run clears it when it ends.
    std::atomic<int> programmingUnderWay{0};
    std::string iniScratch;
    std::string dataSubdirectory = "temp";
    CJR4Editor controllerModel;
    std::unique_ptr<CJR4Editor> importJr4;
    std::string notesText;
    std::string notesAux;
    // Broadcast and mount-point addresses.
    DocumentAddresses addresses;

private:
    // The settings file as this editor last read or wrote it.
    CSharedSettingsFile settingsFile_;

    void DropRenamedDevice(const std::string& currentName, const std::string& newName, bool listed);
    static void TellDeviceListsChanged();
    CControllerLinkMemo::Link LookUpControllerLink();
    struct ControllerLink
    {
        std::string address;
        int port = -1;
        std::string name;
        // Set once the controller was found; a run keeps one link for all
        // its devices.
        bool found = false;
    };
    bool FindControllerFor(ControllerLink& link, const char* undefinedText, const char* offLineText);
    bool FindControllerAgain(CJR4Editor& controllerText, ControllerLink& link, const char* undefinedText,
                             const char* offLineText);
    static bool QueueQJProgramming(const std::string& deviceName, const std::string& model);
    struct AllDevicesRun;
    enum class PanelStep
    {
        kAdded,
        kSkipped,
        kStopped
    };
    int RunOverAllDevices(const AllDevicesRun& run);
    bool RunControllerPhase(const AllDevicesRun& run, CJR4Editor& controllerText,
                            std::unique_ptr<DevMgrMsgXferDevCfg>& request);
    void SendControllerText(const AllDevicesRun& run, std::unique_ptr<DevMgrMsgXferDevCfg>& request,
                            const std::string& controller, const ControllerLink& link);
    PanelStep AddPanelToRun(const AllDevicesRun& run, CJR4Editor& controllerText, CJR4Editor& panelModel,
                            ControllerLink& link, DevMgrMsgXferDevCfg& request, const std::string& name);
    PanelStep GatherQJRequest(const std::string& name, const std::string& model);
    bool AddPanelFile(DevMgrMsgXferDevCfg& request, const std::string& name, CJR4Editor& panelModel);
    void IncreaseTransferSerial();
    bool CompressQJText(const std::string& textPath, const std::string& outputPath);
    bool RefuseUnlistedDevice(const std::string& name, const std::string& model, int operation);
    bool ImportControllerFirst(CJR4Editor& controllerText, std::unique_ptr<DevMgrMsgXferDevCfg>& request);
    void QueueControllerImport(std::unique_ptr<DevMgrMsgXferDevCfg>& request, const std::string& controller,
                               const ControllerLink& link);
    void TellNothingToImport();
    void ProgramListedDevices(const std::vector<std::string>& names);
    PanelStep AddListedDevice(CJR4Editor& controllerText, CJR4Editor& panelModel, ControllerLink& link,
                              std::unique_ptr<DevMgrMsgXferDevCfg>& request, const std::string& name);
    PanelStep SendListedController(std::unique_ptr<DevMgrMsgXferDevCfg>& request, const std::string& name,
                                   const std::string& model);
    struct ChassisCommand;
    void RunChassisCommand(const ChassisCommand& command);
    bool SendChassisCommand(const ChassisCommand& command, const std::string& controller);
    PanelStep AddPanelToImport(CJR4Editor& controllerText, DevMgrMsgXferDevCfg& request, const std::string& name);
    void HandQJRequestsOver();
    // An active device that is not an edit session's copy and whose model
    // the run counts.
    bool HasActiveDevice(const std::function<bool(const std::string& model)>& counts);

    void SerializeStoring(CArchive& archive);
    // The settings the document file keeps before the store's catalogue.
    void WriteSettings(CArchive& archive) const;
    std::string SettingsBytes() const;
    static std::string DocumentBehindLinks(const std::string& path);
    // The fields before the store's catalogue, as the file holds them.
    struct FileHeader
    {
        int32_t version = 0;
        std::string reservedPath;
        std::string dataSubdirectory;
        std::string deviceListEditorName;
        std::string logicalDestListName;
        std::string logicalSourceListName;
        std::string reservedText;
        std::string notesText;
    };
    static FileHeader ReadFileHeader(CArchive& archive);
    void SerializeLoading(CArchive& archive);
    void StartNewTemporaryStore();
    void EnsureChassisTable();
    bool SaveLockedDocument(const std::string& path, CDocumentLock& target);
    bool SaveGeneration(const std::string& path);
    void ReopenStoreIn(const std::string& folder);
    bool WriteNewInstallation(const std::string& path, const CArchive& document);
    // Says that the save failed and why; false.
    static bool TellNotSaved(const std::string& path, int error);
    // The save is made, but its document could not be put in place; the
    // record it left is finished by the next save or open.
    static void TellSavedNotInPlace(const std::string& path, int error);
    void LeaveOldFolder(const std::string& storeDirectory);
    bool SaveIntoOtherFolder(const std::string& path, const std::string& storeDirectory, bool& copiedAll);
    bool CopyIntoExistingStore(const std::string& storeFolder, const std::string& documentFolder, bool& cancelled);
    std::string FinishInterruptedSave(const std::string& path);
    bool ReadDocumentOrStartNew(const std::string& path, const UserFile& document);
    static bool RefusesKeptWork(const std::string& path);
    // A file that no open of it could read, refused before anything is
    // asked; a missing one and one whose interrupted save an open finishes
    // first are left to the open.
    static bool RefusesUnreadableDocument(const std::string& given);
    // The open once the folder's lock is this editor's: nothing of a folder
    // that another editor holds is read or changed.
    bool OpenLockedDocument(const std::string& given, const std::string& path, CDocumentLock& opening);
    // The lock of the folder being opened becomes the document's; the one
    // of the folder given up goes.
    void TakeOverLock(CDocumentLock& opening);
    void KeepUnsavedDocument();
    void KeepNewInstallation();
    void KeepDeviceDescriptions();
    static void ForgetKeptDeviceDescriptions(const std::string& folder);
    static void ForgetUnsavedDocument(const std::string& documentPath);
    // Every document's kept work in the folder: its store went back to the
    // last saved state, which their catalogues no longer match.
    static void ForgetUnsavedDocuments(const std::string& folder);
    static bool HasUnsavedDocument(const std::string& documentPath);
    // The documents of the folder that have kept work, by file name.
    static std::vector<std::string> DocumentsWithKeptWork(const std::string& folder);
    // Whether a document of the folder other than this one has kept work,
    // whose store part the folder's store holds.
    static bool OtherDocumentKeepsWork(const std::string& documentPath);
    // The revert question, naming what Yes throws away; true for Yes.
    static bool AskToRevert(const std::string& folder);
    bool ReadUnsavedDocument(const std::string& path);
    void TellUnsavedKept(const std::string& path);
    // Kept work of documents no longer in the folder of the document opened
    // (renamed or deleted after the stop): the user chooses, one at a time,
    // whether it becomes that document again, goes, or stays as it is.
    static void OfferKeptWorkOfGoneDocuments(const std::string& path);
    static void OfferKeptWorkOfGoneDocument(const std::string& folder, const std::string& document);
    static std::string TakeKeptListNotice();
    CStoreDamageNotice::Choice AskAboutStoreDamage(const std::string& path, bool damageTold, std::string& backup);
    void ForgetDevicesDeletedSinceSave(StoreDamage& damage);
    void TakeDevicesAddedSinceSave(const std::string& path);
    bool CataloguesController() const;
    CStoreDamageNotice::Choice AskAboutProbedDamage(const std::string& path, const std::vector<std::string>& devices,
                                                    std::unique_ptr<CStoreDamageProbe>& damage, std::string& backup);
    CStoreDamageNotice::Choice AskAboutMissingStore(const std::string& path, const std::vector<std::string>& devices,
                                                    std::string& backup);
    CStoreDamageNotice::Choice TellDamage(const std::string& path, bool storeMissing, CStoreDamageNotice::Facts& facts,
                                          std::string& backup);
    bool OpenBackupInstead(const std::string& backup);
    void SortDamaged(const StoreDamage& damage, CStoreDamageNotice::Facts& facts);
    bool LeaveDamagedInstallation(const std::string& path, const std::string& backup);
    void KeepWhatWasRecovered(const std::string& path);
    bool HasOpenStore() const;
    void CloseStoreFiles();
    std::string StoreDirectoryWithSeparator() const;
    std::vector<std::string> LocalAddresses() const;
    std::time_t Now() const { return clock_(); }
    std::string ExportDate() const;
    std::string ExportFileName(const std::string& suffix) const;
    static bool MakeExportDirectory(const std::string& directory);
    // Writes the export file of the directory (made when missing) with the
    // body, which gives 0 for a blank list, and tells how it went in the
    // words of `what` ("Src/Dest List File"); a blank list leaves the file
    // empty. The file is replaced as one step: a failed write (the disk
    // full) leaves the old one and is told as a failure.
    void WriteExportFile(const std::string& directory, const std::string& fileName, const std::string& what,
                         const std::function<int(TextFileWriter&)>& body);
    int LoadExportModel(CJR4Editor& model, std::string& name, std::string& address);
    void ValidateEditedEntry(devImpEntry& entry);
    void KeepUnrenamedDevice(int index);
    void AddEditedDevice(const devImpEntry& entry, CSrcDestDeviceDef& record);
    void ApplyNewDevice(const CSrcDestDeviceDef& record);
    void ApplyChangedDevice(const CSrcDestDeviceDef& record, int kind);
    static int ResolveLongGroup(CJR4Editor& model, const CSrcDestDeviceDef& record, int group);
    static int ResolveShortGroup(CJR4Editor& model, const std::string& name4, int group4);
    int ReadDatatekDeviceLine(CConfParse& parser, int block, CJR4Editor& model, CSrcDestDeviceDef& record);
    bool ApplyDatatekNameRules(std::string& name, int block);
    bool RefusesDatatekName(const std::string& name, int block);

    CDocumentLock lock_;
    CStoreFolders folders_;
    CDocumentLife life_{*this};
    std::string openedInstead_;
    // The kept unsaved document the open read in place of the saved one.
    std::string keptUnsaved_;
    // The user chose to continue with what a damaged store gave back.
    bool continuedAfterDamage_ = false;
    // The open kept the store's changes left by an abrupt end: the document
    // holds unsaved work even without a kept document of its own.
    bool keptStoreAtOpen_ = false;
    // The last write of the description list failed.
    std::atomic<bool> descriptionsUnwritten_ = false;
    std::unique_ptr<CCfgLayoutEditor> layoutCatalogue_;
    std::unique_ptr<CXPointListEditor> crosspointLists_;
    std::function<std::time_t()> clock_;
    std::function<std::vector<std::string>()> localAddresses_;
    // Guards qjRequests and the serial's increases during runs.
    std::mutex programmingLock_;
    // The device editors reach the document's store through it.
    CQvlEditorStore editorStore_{dataStore, logicalSourceListName, logicalDestListName};
    ISrcDestTable* srcDestTable_ = nullptr;
};
