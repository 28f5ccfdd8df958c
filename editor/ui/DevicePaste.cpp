/*
 * Copies configuration between two stored devices by opening both in temporary editors and storing
 * one of them under the target's name. A full paste stores the copied device's editor after giving
 * it the target's header, whereas a sources paste alters and stores the target's own editor, so
 * its remaining keys survive. Both look up the models first, refuse unsuitable pairs before
 * opening anything, and bracket the work with the mark. The mark is cleared before a failure is
 * reported, and it must be callable, as an empty std::function throws.
 */
#include "DevicePaste.h"

#include "CCfgQJ32Editor.h"
#include "CEditorFactory.h"
#include "CQvlDataStore.h"
#include "Format.h"
#include "MessageBox.h"
#include "SourceKeyPaste.h"

#include <memory>

namespace
{

constexpr int kOpenAsStored = CVarcEditor::kReadStoredEntry;
constexpr std::initializer_list<const char*> kZeb64Family = {"ZEB-64", "ZEB-128", "ZEB-192"};
constexpr std::initializer_list<const char*> kQJModels = {"ZEB-QJ32", "ZEB-QJ80", "ZEB-QJ16"};
constexpr std::initializer_list<const char*> kPasteSourceModels = {"ZEB-64", "ZEB-128",  "ZEB-192", "ZEB-48", "ZEB-32",
                                                                   "ZEBMMA", "ZEB-GPIO", "ZEBMMB",  "ZEBDTA", "ZEBDTB"};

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
    // The target is opened only if the copied device opened, and a result of 0 from either ends
    // the copy before anything is stored.
    if (source.OpenDevice(copied, copiedModel, kOpenAsStored, 0, 1) == 0 ||
        target.OpenDevice(targetName, targetModel, kOpenAsStored, 0, 1) == 0)
        return false;
    // Must precede the store: the source editor is about to be written under the target's name and
    // would otherwise bring the copied device's header with it.
    source.CopyHeaderFieldsFrom(target);
    return source.StoreDevice(targetName) == 1;
}

void ReportFailedStore(const std::string& target)
{
    ShowMessageBox(Format("Data could not be saved for device %s", target.c_str()), MB_OK);
}

} // namespace

// The copied model picks the family, and the target must then be in that same family; models
// outside the three need an exact match. ZEB-64 onto ZEB-192 passes through the first family,
// while ZEB-48 onto ZEB-64 reaches the final comparison and fails.
bool DevicePaste::Accepts(const std::string& copiedModel, const std::string& targetModel)
{
    for (const auto family : {kZeb64Family, std::initializer_list<const char*>{"ZEB-36", "ZEB-36-2"},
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
    // These models use CCfgQJ32Editor with its own load and save calls, so they branch off before
    // an editor is created by class name.
    if (InFamily(copiedModel, kQJModels))
    {
        PasteQJ(copied, copiedModel, target, targetModel, mark);
        return;
    }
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
        ReportFailedStore(target);
}

void DevicePaste::PasteQJ(const std::string& copied, const std::string& copiedModel, const std::string& target,
                          const std::string& targetModel, const Mark& mark)
{
    CCfgQJ32Editor source(copiedModel);
    CCfgQJ32Editor destination(targetModel);
    source.ResetModel();
    destination.ResetModel();
    // No family applies here: ZEB-QJ32 onto ZEB-QJ80 is refused.
    if (targetModel != copiedModel)
    {
        ShowMessageBox(kMismatch, MB_OK);
        return;
    }
    mark(kCopyingPicture);
    bool stored = source.LoadPanel(copied, kOpenAsStored) != 0 && destination.LoadPanel(target, kOpenAsStored) != 0;
    if (stored)
    {
        // Same order as in CopyConfiguration: the identity first, then the save under the target's
        // name.
        source.TakeIdentityOf(destination);
        stored = source.SavePanel(target, CVarcEditor::ModelToPluginName(targetModel)) == 1;
    }
    mark(0);
    if (!stored)
        ReportFailedStore(target);
}

bool DevicePaste::TakesPasteSources(const std::string& copiedModel)
{
    return InFamily(copiedModel, kPasteSourceModels);
}

void DevicePaste::PasteSources(CQvlDataStore& store, const std::string& copied, const std::string& target,
                               const Mark& mark)
{
    if (store.FindDevice(copied) < 0)
        return;
    const std::string copiedModel = store.GetDeviceModel(copied);
    const std::string targetModel = store.GetDeviceModel(target);
    const std::string editorClass = CEditorFactory::PanelEditorClass(copiedModel);
    std::unique_ptr<CVarcEditor> source = CEditorFactory::CreateByClass(editorClass);
    std::unique_ptr<CVarcEditor> destination = CEditorFactory::CreateByClass(editorClass);
    // The table is checked for the copied model alone; the target is judged separately below,
    // because a wrong target gets no message.
    if (!TakesPasteSources(copiedModel) || source == nullptr || destination == nullptr)
    {
        ShowMessageBox(kNoPasteSources, MB_OK);
        return;
    }
    const bool zeb64 = InFamily(copiedModel, kZeb64Family);
    // Within the ZEB-64 family the models may differ, so ZEB-64 to ZEB-128 goes on. ZEB-48 to
    // ZEB-32 ends here, although both are in the paste-sources table.
    if (zeb64 ? !InFamily(targetModel, kZeb64Family) : targetModel != copiedModel)
        return;
    mark(kCopyingSourcesPicture);
    bool stored = source->OpenDevice(copied, copiedModel, kOpenAsStored, 0, 1) != 0 &&
                  destination->OpenDevice(target, targetModel, kOpenAsStored, 0, 1) != 0;
    if (stored)
    {
        SourceKeyPaste::Paste(*source, *destination, zeb64);
        stored = destination->StoreDevice(target) == 1;
    }
    mark(0);
    if (!stored)
        ReportFailedStore(target);
}
