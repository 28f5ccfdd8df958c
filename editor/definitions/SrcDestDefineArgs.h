#pragma once

#include "DeviceDefinition.h"

#include <string>

class CDeviceListModel;
class CJR4Editor;
class CSrcDestEditor;

// The tabbed device definition dialog as the source/destination editor
// opens it: the device (or the several devices) to show and, after IDOK,
// the definition of the main page and, when the user added or edited the
// linked device, of the linked page. After IDCANCEL the indexes the pages
// reserved are handed back.
struct SrcDestDefineArgs
{
    int editorId = 7;
    CJR4Editor* model = nullptr;
    CDeviceListModel* list = nullptr;
    // The editor whose pending destination records the pages read and write.
    CSrcDestEditor* pending = nullptr;
    std::string prompt;
    std::string label4;
    std::string label8;
    bool severalDevices = false;
    int rowKey = -1;
    DeviceDefinition main;
    bool hasLinked = false;
    DeviceDefinition linked;
    int reservedIndex = -1;
    int reservedLinkedIndex = -1;
};
