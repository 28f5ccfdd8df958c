#pragma once

// The largest installation of the benchmarks stored in a document: the
// controller with the largest controller text and 500 KOR-32 panels, each
// with a source on every source key (the same sources on every panel).
// Tests store it with fewer panels.
#include "CKor32Editor.h"
#include "CKorEditor.h"
#include "CVarcDoc.h"
#include "Format.h"
#include "Kor32Layout.h"
#include "MaximalControllerModel.h"

#include <filesystem>
#include <string>

namespace bench_model
{

constexpr int kPanels = 500;
constexpr int kControllerType = 1;
constexpr int kRouterFamily = 1;
constexpr const char* kControllerName = "Router";
constexpr int kSourceKeyStride = 90;

// The source on a panel's n-th source key (from 0).
inline std::string HeldSource(int sourceKey)
{
    const int source = sourceKey * kSourceKeyStride;
    return Format("%s%5d", GroupName8(source % kGroups).c_str(), source);
}

inline std::string PanelName(int panel)
{
    return Format("P%03d", panel);
}

// The first panel's stored text; empty when it could not be stored.
inline std::string StoreFirstPanel(CVarcDoc& document)
{
    const std::string name = PanelName(0);
    if (CKorEditor::AddNewPanelDevice(name, "KOR-32") == 0)
        return std::string();
    CKor32Editor editor;
    editor.OpenDevice(name, CVarcEditor::kReadStoredEntry, false, true);
    int sourceKey = 0;
    for (int key = Kor32Layout::kFirstSourceKey; key <= Kor32Layout::kLastSourceKey;
         key = Kor32Layout::NextSourceKey(key), ++sourceKey)
        editor.keyList.SetExtraText(key, 1, HeldSource(sourceKey));
    if (editor.StoreDevice(name) != 1)
        return std::string();
    std::string text;
    document.dataStore.ReadDeviceData(name, text);
    return text;
}

// The controller and the panels (fewer for a test in a slower build) into
// the new document's store; false when one could not be stored.
inline bool StoreLargestInstallation(CVarcDoc& document, int panels = kPanels)
{
    CJR4Editor controller;
    BuildMaximalModel(controller);
    document.dataStore.AddDeviceByFields(kControllerName, kControllerType, kRouterFamily, "JR4-REV-02");
    controller.SaveToStore(kControllerName);
    const std::string text = StoreFirstPanel(document);
    if (text.empty())
        return false;
    for (int panel = 1; panel < panels; ++panel)
    {
        const std::string name = PanelName(panel);
        if (CKorEditor::AddNewPanelDevice(name, "KOR-32") == 0 || document.dataStore.WriteDeviceData(name, text) != 1)
            return false;
    }
    return true;
}

// The installation saved as "Largest.vrc" in the folder, made for it, with
// its settings file; the document's path, empty when it could not be made.
inline std::string SaveLargestInstallation(const std::filesystem::path& folder, int panels = kPanels)
{
    CVarcDoc document;
    if (!document.OnNewDocument())
        return std::string();
    document.addresses.broadcastAddress = "127.0.0.1";
    document.addresses.mountPointAddress = "127.0.0.1";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Largest.vrc").string();
    const bool saved = StoreLargestInstallation(document, panels) && document.OnSaveDocument(path);
    document.WriteSettingsFile();
    document.OnCloseDocument();
    return saved ? path : std::string();
}

} // namespace bench_model
