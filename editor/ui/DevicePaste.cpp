#include "DevicePaste.h"

#include "CEditorFactory.h"
#include "CQvlDataStore.h"
#include "Format.h"
#include "MessageBox.h"

#include <memory>

namespace
{

constexpr int kOpenAsStored = CVarcEditor::kReadStoredEntry;

bool InFamily(const std::string& model, std::initializer_list<const char*> family)
{
    for (const char* member : family)
        if (model == member)
            return true;
    return false;
}

// Opens both devices and stores the copied one's configuration under the
// target with the target's header; false when any step failed.
bool CopyConfiguration(CVarcEditor& source, CVarcEditor& target, const std::string& copied,
                       const std::string& copiedModel, const std::string& targetName, const std::string& targetModel)
{
    if (source.OpenDevice(copied, copiedModel, kOpenAsStored, 0, 1) == 0 ||
        target.OpenDevice(targetName, targetModel, kOpenAsStored, 0, 1) == 0)
        return false;
    source.CopyHeaderFieldsFrom(target);
    return source.StoreDevice(targetName) == 1;
}

} // namespace

bool DevicePaste::Accepts(const std::string& copiedModel, const std::string& targetModel)
{
    for (const auto family : {std::initializer_list<const char*>{"ZEB-64", "ZEB-128", "ZEB-192"},
                              std::initializer_list<const char*>{"ZEB-36", "ZEB-36-2"},
                              std::initializer_list<const char*>{"ZEB-72", "ZEB-72-2"}})
        if (InFamily(copiedModel, family))
            return InFamily(targetModel, family);
    return copiedModel == targetModel;
}

void DevicePaste::Paste(CQvlDataStore& store, const std::string& copied, const std::string& target, const Mark& mark)
{
    if (store.FindDevice(copied) < 0)
        return;
    const std::string copiedModel = store.GetDeviceModel(copied);
    const std::string targetModel = store.GetDeviceModel(target);
    const std::string editorClass = CEditorFactory::PanelEditorClass(copiedModel);
    std::unique_ptr<CVarcEditor> source = CEditorFactory::CreateByClass(editorClass);
    std::unique_ptr<CVarcEditor> destination = CEditorFactory::CreateByClass(editorClass);
    if (source == nullptr || destination == nullptr || !Accepts(copiedModel, targetModel))
    {
        ShowMessageBox(kMismatch, MB_OK);
        return;
    }
    mark(kCopyingPicture);
    const bool stored = CopyConfiguration(*source, *destination, copied, copiedModel, target, targetModel);
    mark(0);
    if (!stored)
        ShowMessageBox(Format("Data could not be saved for device %s", target.c_str()), MB_OK);
}
