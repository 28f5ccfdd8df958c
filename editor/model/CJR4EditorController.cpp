/*
 * Keeps the model in step with the controller's stored text: loading skips the parse when name and
 * bytes match the last ones seen. A failed load clears the edited-device name, so StoreController
 * refuses until a later load succeeds.
 */
#include "CJR4Editor.h"

#include "IEditorStore.h"

std::string CJR4Editor::LoadController()
{
    const std::string controller = FindControllerName();
    IEditorStore* store = TheEditorStore();
    std::vector<uint8_t> stored;
    if (controller.empty() || store == nullptr || !store->ReadDeviceData(controller, stored))
    {
        editedDeviceName.clear();
        controllerText_.clear();
        return std::string();
    }
    if (controller == editedDeviceName && stored == controllerText_)
        return controller;
    if (LoadByName(controller) == 0)
    {
        editedDeviceName.clear();
        controllerText_.clear();
        return std::string();
    }
    controllerText_ = std::move(stored);
    return controller;
}

int CJR4Editor::StoreController()
{
    const std::string controller = FindControllerName();
    if (controller.empty() || controller != editedDeviceName)
        return 0;
    // A model that could not be stored no longer holds what the store holds:
    // the next LoadController reads the stored text again.
    controllerText_.clear();
    if (SaveToStore(controller) == 0)
        return 0;
    // Reading the text back gives the next LoadController the bytes as the store returns them, so
    // it finds them equal and keeps the model.
    if (IEditorStore* store = TheEditorStore())
        store->ReadDeviceData(controller, controllerText_);
    return 1;
}
