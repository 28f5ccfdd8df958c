// Imports that create or fill the controller: a configuration text taken
// from a controller, and the older management software's device lists.
#include "CVarcDoc.h"

#include "CConfNameFormatter.h"
#include "DialogService.h"
#include "CPdkToolbox.h"
#include "CRefusedImportNames.h"
#include "CVarcAppData.h"
#include "FileOpenArgs.h"
#include "Format.h"
#include "IMessageTarget.h"
#include "JR4NameArgs.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"
#include "TextFileReader.h"
#include "UserFile.h"

namespace
{

constexpr unsigned kDeviceListsChanged = WM_USER + 400;
constexpr int kControllerKey = 1;
constexpr int kStoreKey = 3;
constexpr int kPdkRefused = 2;
constexpr int kPdkDone = 1;

std::string ExtensionOf(const std::string& path)
{
    const size_t dot = path.rfind('.');
    const size_t separator = path.find_last_of("\\/");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator))
        return std::string();
    return path.substr(dot + 1);
}

// The largest installation's configuration text is a few megabytes.
constexpr UserFile::Limit kConfigurationLimit{64u << 20, "a JR-4 configuration is a few megabytes at most"};

// The configuration text with LF line ends, or why the file is none: it
// must hold a section ("[ROUTER_TABLE]") at the start of a line.
std::string ReadControllerText(const UserFile& file, std::string& whyNot)
{
    whyNot = file.WhyNotText("a JR-4 configuration");
    if (!whyNot.empty())
        return std::string();
    TextFileReader reader;
    reader.OpenBytes(file.Bytes());
    std::string text = reader.ReadAll();
    if (!text.starts_with('[') && text.find("\n[") == std::string::npos)
        whyNot = Format("%s is not a JR-4 configuration: no line begins a section such as [ROUTER_TABLE].",
                        file.Shown().c_str());
    return text;
}

// The controller's name asked for; empty when cancelled or left blank.
std::string AskControllerName()
{
    JR4NameArgs args;
    if (RunDialog(args) != IDOK)
        return std::string();
    std::string name = args.name;
    CConfNameFormatter().Trim(name, CConfNameFormatter::trimLeading);
    if (name.empty())
        ShowMessageBox("Jr-4 name can not be blank");
    return name;
}

} // namespace

int CVarcDoc::AddControllerDevice(const std::string& name, int type, int family, const std::string& model)
{
    if (dataStore.AddDeviceByFields(name, type, family, model) != 1)
        return 0;
    return dataStore.SetDeviceModel(name, model);
}

// The file is read and checked before the controller is made, so that a
// file that is no configuration leaves no empty controller behind.
int CVarcDoc::ImportControllerConf()
{
    if (!CJR4Editor().FindControllerName().empty())
    {
        ShowMessageBox("An JR-4 configuration can only be added to a document that has no JR-4 defined");
        return 0;
    }
    FileOpenArgs args{
        "Import JR-4 Configuration File", {{"JR4 Config Files(*.conf, *.dat)", "*.conf;*.dat"}}, "conf", "", ""};
    if (RunDialog(args) != IDOK)
        return 0;
    const std::string name = AskControllerName();
    if (name.empty())
        return 0;
    const UserFile file = UserFile::Read(args.path, kConfigurationLimit);
    std::string whyNot;
    const std::string text = ReadControllerText(file, whyNot);
    if (!whyNot.empty())
    {
        ShowMessageBox(Format("Configuration file %s could not be opened\n%s", file.Shown().c_str(), whyNot.c_str()));
        return 0;
    }
    if (AddControllerDevice(name, 1, 1, "JR4-REV-02") == 0)
    {
        ShowMessageBox(Format("Failed to create device object %s in datastore", name.c_str()));
        return 0;
    }
    const int written = dataStore.WriteDeviceData(name, text);
    TellDeviceListsChanged();
    TheAppData().controllerImported = true;
    return written;
}

// The panes that list the installation's devices and the store's objects
// read them again.
void CVarcDoc::TellDeviceListsChanged()
{
    PostToMainWindow(kDeviceListsChanged, kControllerKey, 0);
    PostToMainWindow(kDeviceListsChanged, kStoreKey, 0);
}

int CVarcDoc::ImportPdkDeviceList()
{
    FileOpenArgs args{"Import PDK Source and Destination Device Lists",
                      {{"PDK Files(*.qdm, *qsm, *pdn, *psn)", "*.qdm;*.qsm;*.pdn;*.psn"}},
                      "conf",
                      "",
                      ""};
    if (RunDialog(args) != IDOK)
        return 0;
    CJR4Editor model;
    std::string controller = model.FindControllerName();
    CConfNameFormatter().Trim(controller, CConfNameFormatter::trimLeading);
    if (controller.empty())
    {
        ShowMessageBox("PDK file can only be loaded to a document that has a JR-4 defined");
        return kPdkRefused;
    }
    if (model.LoadFromStore(0xBEEF, controller) == 0)
        return 0;
    const std::string extension = ExtensionOf(args.path);
    CRefusedImportNames refused;
    int read = 1;
    if (extension == "qsm" || extension == "qdm")
        read = CPdkToolbox::ReadListA(args.path, model,
                                      extension == "qsm" ? CPdkToolbox::kSources : CPdkToolbox::kDestinations, refused);
    else if (extension == "psn" || extension == "pdn")
        read = CPdkToolbox::ReadListB(args.path, model,
                                      extension == "psn" ? CPdkToolbox::kSources : CPdkToolbox::kDestinations, refused);
    // A file that was refused changes nothing of the controller.
    if (read == 0)
        return 0;
    model.SaveToStore(controller);
    refused.Tell();
    return kPdkDone;
}
