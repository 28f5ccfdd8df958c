#include "CSampleInstallation.h"

#include "CCfgMenu.h"
#include "CCfgPanelQJ32.h"
#include "CCfgQJ32Editor.h"
#include "CJR4Editor.h"
#include "CKor32Editor.h"
#include "CVarcDoc.h"
#include "CZeb48Editor.h"
#include "Kor32Layout.h"
#include "QJKeyAssigner.h"
#include "SrcDestPaneTree.h"

#include <filesystem>

namespace
{

constexpr const char* kLoopback = "127.0.0.1";
// Catalogue records as the editor's own Add Device makes them.
constexpr int kRouterFamily = 1;
constexpr int kControllerType = 1;
constexpr int kPanelType = 4;
// The sample controller's sources and a destination, as its text names them.
constexpr const char* kSources[] = {"CAM    1", "CAM    2", "VTR    1"};
constexpr const char* kDestination = "MIC    1";

// A KOR-32 with the sources on its first keys and a default destination.
bool AddKor32Panel()
{
    const char* name = CSampleInstallation::kKorPanel;
    if (CKorEditor::AddNewPanelDevice(name, "KOR-32") == 0)
        return false;
    CKor32Editor editor;
    editor.OpenDevice(name, CVarcEditor::kReadStoredEntry, false, true);
    int key = Kor32Layout::kFirstSourceKey;
    for (const char* source : kSources)
    {
        editor.keyList.SetExtraText(key, 1, source);
        key = Kor32Layout::NextSourceKey(key);
    }
    editor.SetDefaultDestination(kDestination);
    return editor.StoreDevice(name) == 1;
}

// A ZEB-48 whose source list offers the sources.
bool AddZeb48Panel()
{
    const char* name = CSampleInstallation::kZebPanel;
    if (CKorEditor::AddNewPanelDevice(name, "ZEB-48") == 0)
        return false;
    CZeb48Editor editor;
    editor.OpenDevice(name, CVarcEditor::kReadStoredEntry, false, true);
    int row = 1;
    for (const char* source : kSources)
        editor.AssignSourceToRow(row++, source);
    return editor.StoreDevice(name) == 1;
}

// The first menu of a QJ32 panel, "Main" on the layout "16x2 and NAV",
// with the sources on the first keys of its 16x2 partition.
void AddQJ32MainMenu(CCfgQJ32Editor& panel, const CJR4Editor& installation)
{
    constexpr int kSixteenByTwoAndNav = 1;
    CCfgMenu& menu = *panel.GetFirstPanel()->Menu(0);
    panel.NameNewMenu(menu, "Main");
    menu.layout = kSixteenByTwoAndNav;
    CCfgPartition& keys = *menu.Partition(0);
    QJKeyAssigner::ClaimPartition(panel, keys);
    const QJKeyAssigner assigner(&installation, &panel);
    int row = 1;
    for (const char* source : kSources)
        row = assigner.AssignSource(keys, row, source, false).nextRow;
}

// Every source and destination on offer on the panel, as the user ticks
// them in its check panes.
void OfferAllDevices(CCfgPanelQJ32& panel)
{
    for (QJDeviceTable* table : {&panel.sources, &panel.destinations})
        for (const CSrcDestDevQJ& entry : table->MadeRows())
            if (entry.key >= 0)
                SrcDestPaneTree::SetEntryFlag(*table, entry.key, SrcDestPaneTree::kChecked);
}

// A QJ32 panel stored with the installation's sources and destinations on
// offer and a menu of source keys.
bool AddQJ32Panel()
{
    const char* name = CSampleInstallation::kPanel;
    if (CKorEditor::AddNewPanelDevice(name, "ZEB-QJ32") == 0)
        return false;
    CJR4Editor installation;
    installation.LoadByName(CSampleInstallation::kController);
    CCfgQJ32Editor::SetInstallationProvider([&installation] { return &installation; });
    CCfgQJ32Editor panel;
    panel.AddPanel(name);
    panel.RefreshFromInstallation();
    OfferAllDevices(*panel.GetFirstPanel());
    AddQJ32MainMenu(panel, installation);
    const bool saved = panel.SaveNewPanel(name, "ZEB-QJ32") == 1;
    CCfgQJ32Editor::SetInstallationProvider(nullptr);
    return saved;
}

bool AddDevices(CVarcDoc& document, const std::string& controllerText)
{
    document.dataStore.AddDeviceByFields(CSampleInstallation::kController, kControllerType, kRouterFamily,
                                         "JR4-REV-02");
    return document.dataStore.WriteDeviceData(CSampleInstallation::kController, controllerText) == 1 &&
           AddQJ32Panel() && AddKor32Panel() && AddZeb48Panel();
}

} // namespace

bool CSampleInstallation::Make(const std::string& folder, const std::string& controllerText)
{
    CVarcDoc document;
    if (!document.OnNewDocument())
        return false;
    document.addresses.broadcastAddress = kLoopback;
    document.addresses.mountPointAddress = kLoopback;
    if (!AddDevices(document, controllerText))
        return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool saved = document.OnSaveDocument(folder + "/" + kDocumentName);
    document.WriteSettingsFile();
    document.OnCloseDocument();
    return saved;
}
