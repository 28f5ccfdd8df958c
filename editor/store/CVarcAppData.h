#pragma once

#include "DevInfo.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// The application's program-wide values that live as long as the process:
// folders, flags, the expander table, the drag state, the device
// descriptions and the label texts. One instance, reached through
// TheAppData(); the application object's start-up and windows are built
// around it. Flags that worker threads read and write are atomic.
class CVarcAppData
{
public:
    // One expander controller; an entry with an empty name is not in use.
    struct ExpanderController
    {
        int port = 0;
        std::string ipAddress;
        std::string name;
    };

    // One job record of the encoding import.
    struct Pipestruct
    {
        std::string text1;
        std::string text2;
        std::string text3;
        int value = 0;
    };

    // One row of the label editor's label table.
    struct LabelTexts
    {
        std::string text1;
        std::string text2;
    };

    // What a drag from the side-bar trees carries.
    enum DragKind
    {
        kDragSources = 1,
        kDragDestinations = 2,
        kDragFunctions = 3
    };

    static constexpr int kExpanderControllerCount = 8;
    static constexpr int kLabelTableSize = 800;
    static constexpr int kLayoutCounterCount = 4;

    std::atomic<bool> nfsServerReady{false};
    std::string parentFolder;
    std::string programFolder;
    std::array<ExpanderController, kExpanderControllerCount> expanderControllers{};

    std::string lastDraggedParentText;
    int dragKind = 0;
    int dropPending = 0;
    std::string lastDraggedText;
    std::vector<std::string> draggedParentTexts;
    std::vector<std::string> draggedTexts;
    std::vector<uint32_t> draggedItemData;
    std::string lastDraggedTextCopy;

    std::atomic<int> srcDestChangedSinceExport{0};
    // The controller dialog's router last renamed; the level list follows it.
    std::string lastEditedRouterName;
    std::atomic<int> templateReloadCount{0};
    int fileOpenEnabled = 0;
    std::vector<DevInfo> deviceDescriptions;
    DevInfo currentDescription;
    std::vector<Pipestruct> pipeJobs;
    std::array<int, kLayoutCounterCount> layoutCounters{};
    std::vector<LabelTexts> labelTable = std::vector<LabelTexts>(kLabelTableSize);
    std::atomic<int> sendAllRequested{0};
    std::atomic<int> panelsOnlyRequested{0};
    std::string programPath;
    std::string currentView;
    // The working view is redrawn on the main window's next one-second tick.
    std::atomic<bool> redrawPending{false};
    // Sets redrawPending and wakes the tick for it; from any thread.
    void RequestRedraw();
    // Set for the duration of one editor Save or Cancel of the working view.
    bool saveInProgress = false;
    bool cancelInProgress = false;

    // While set, the next controller text read gets fresh table-version
    // counters and clears it.
    std::atomic<bool> controllerImported{false};
    std::atomic<int> controllerImportPending{0};
    std::atomic<int> hwProfileImportPending{0};
    // Set while the device editors run over the store; closing then asks first.
    std::atomic<int> editorsBusy{0};
    // Set by the name-service thread when it has ended.
    std::atomic<int> nmsThreadEnded{0};
};

CVarcAppData& TheAppData();
