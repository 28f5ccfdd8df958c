#pragma once

#include <functional>
#include <string>
#include <vector>

class CButtonList;
class CFxnAccess;
class CSrcDestDeviceList;

// What the label dialog reads of the panel open in the working view: the
// model (the current view name), the editor's device name and keys, the
// source and destination lists of its embedded system model and the
// function definitions. Missing parts read as empty.
struct LabelPanel
{
    std::string model;
    // The panel model the working view's ZEB-64 editor holds (ZEB-64,
    // ZEB-128 or ZEB-192), empty without one.
    std::string zeb64Model;
    std::string deviceName;
    const CButtonList* keys = nullptr;
    const CSrcDestDeviceList* sources = nullptr;
    const CSrcDestDeviceList* destinations = nullptr;
    const CFxnAccess* functions = nullptr;
    // ZEB-32: the 32 source-grid key labels of the editor and of the panel
    // it refers to as its template.
    std::vector<std::string> sourceKeyLabels;
    std::vector<std::string> templateSourceKeyLabels;

    // The working view installs the provider of the panel it shows; none
    // gives an empty panel.
    using Provider = std::function<LabelPanel()>;
    static void SetProvider(Provider provider);
    static LabelPanel Current();
};
