// The whole-device operations the document runs on a temporary panel
// editor made by model text.

#include "CKorEditor.h"

int CKorEditor::OpenDevice(const std::string& name, const std::string&, int mode, int setCurrent, int reloadModel)
{
    OpenDevice(name, mode, setCurrent != 0, reloadModel != 0);
    return lastOpenLoaded_ ? 1 : 0;
}

int CKorEditor::StoreNewDevice(const std::string& name, const std::string&)
{
    return StoreNewDevice(name);
}

void CKorEditor::RefreshEditSession(const std::string& name, CGlobalSrcDstEdit& journal, const std::string&)
{
    RefreshEditSession(name, &journal);
}

void CKorEditor::RefreshStoredDevice(const std::string& name, CGlobalSrcDstEdit& journal, CJR4Editor& systemModel,
                                     const std::string&)
{
    RefreshStoredDevice(name, &journal, &systemModel);
}
