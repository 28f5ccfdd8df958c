#pragma once

#include "CDocument.h"
#include "CDocumentLock.h"
#include "CJR4Definition.h"
#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "CStoreFolders.h"
#include "CVarcEditor.h"
#include "DocumentAddresses.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCfgLayoutEditor;
class CXPointListEditor;

// The editor's one document: one installation, kept as a small ".vrc" file
// of paths and names and a data store in the folder beside it. It owns the
// store, the installation's controller model, the lock file that keeps a
// second PC out, and the settings file's document values.
class CVarcDoc : public CDocument
{
public:
    static constexpr int kFileVersion = 7;
    static constexpr const char* kTemporaryDirectory = CStoreFolders::kTemporaryDirectory;

    CVarcDoc();
    ~CVarcDoc() override;

    // The program's document (the last one constructed), or nullptr.
    static CVarcDoc* TheDocument();

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    bool OnSaveDocument(const std::string& path) override;
    void OnCloseDocument() override;
    void Serialize(CArchive& archive) override;
    bool SaveModified() override;

    // The store and its folder.
    void CreateDefaultStoreObjects();
    void CloseCurrentStore();
    int OpenStoreBesideDocument(const std::string& path, int openMode);
    bool AcquireLock(const std::string& documentPath);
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
    void ResetWorkingCopy(const std::string& folder, int revert);
    std::string MakeBackup(int kind, const std::string& folder, int event);
    void BackupOnEvent(int event);
    static std::string TwoDigits(int number) { return CStoreFolders::TwoDigits(number); }

    // Device descriptions and the launch log.
    int LoadDeviceDescriptions();
    void SaveDeviceDescriptions();
    std::string DeviceDescriptionsPath() const;
    static void WriteLog(std::string text);

    // Housekeeping.
    void DeleteTempFiles();
    void WriteVersionFile();
    int LoadCrosspointLists();
    void SaveCrosspointLists();
    int LoadLayoutCatalogue();
    bool EditDeviceLabels();
    void DeleteDevice(const std::string& name);
    CCfgLayoutEditor* GetLayoutCatalogue() const { return layoutCatalogue_.get(); }
    CXPointListEditor* GetCrosspointLists() const { return crosspointLists_.get(); }
    int IsNodeIdDuplicated(std::string name, int& nodeId);

    // Operations on live devices: programming a list of devices, removing
    // devices from the document, and the physical rename and locate
    // requests sent through the controller.
    void ProgramPanelsByArea(const std::vector<std::string>& names);
    int RemoveSelectedDevices(const std::vector<std::string>& names);
    int RemoveOneDevice(std::string name, int storeFlag, int choiceCode);
    void SendLocateCommand(std::string name, int nodeId, std::string address, int port, int on);
    void SendConfigViaController(std::string currentName, std::string newName, std::string newModel,
                                 std::string familyWord, int nodeId, std::string address, int port);
    void SendConfigToAddress(std::string currentName, std::string newName, std::string address, int port);
    bool IsBeingEdited(const std::string& name) const;

    // The device model text of a data-store type; empty for a type that is
    // no device model. Exact, case-sensitive comparison.
    static std::string PluginToModelName(std::string pluginName);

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
    std::string iniScratch;
    std::string dataSubdirectory = "temp";
    CJR4Editor controllerModel;
    std::unique_ptr<CJR4Editor> importJr4;
    std::string notesText;
    std::string notesAux;
    // Broadcast and mount-point addresses.
    DocumentAddresses addresses;

private:
    void SerializeStoring(CArchive& archive);
    void SerializeLoading(CArchive& archive);
    void StartNewTemporaryStore();
    void EnsureChassisTable();
    bool SaveIntoOtherFolder(const std::string& path, const std::string& storeDirectory, bool& written);
    void CopyIntoExistingStore(const std::string& path, const std::string& storeFolder,
                               const std::string& documentFolder, bool& cancelled, bool& written);
    bool ReadDocumentOrStartNew(const std::string& path);
    std::string StoreDirectoryWithSeparator() const;
    std::vector<std::string> LocalAddresses() const;
    std::time_t Now() const { return clock_(); }

    CDocumentLock lock_;
    CStoreFolders folders_;
    std::unique_ptr<CCfgLayoutEditor> layoutCatalogue_;
    std::unique_ptr<CXPointListEditor> crosspointLists_;
    std::function<std::time_t()> clock_;
    std::function<std::vector<std::string>()> localAddresses_;
};
