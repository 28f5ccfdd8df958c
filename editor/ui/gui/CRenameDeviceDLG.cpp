/*
 * Collects a new name and model for a device and closes with OK only when two checks have passed.
 * Opening the dialog sets the title and fills both combo boxes from the caller's fields, so those
 * must be set beforehand. OnOK reads the controls into the members, asks RenameDeviceRules and
 * then TransferFileNames, and shows the first refusal. On success the result stays in newName and
 * newModel, and two device list messages are posted before the dialog ends.
 */
#include "CRenameDeviceDLG.h"

#include "CVarcDoc.h"
#include "MainWindowTarget.h"
#include "MessageBox.h"
#include "MsgRouteTable.h"
#include "RenameDeviceRules.h"
#include "TransferFileNames.h"
#include "Win1252.h"

#include <QComboBox>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, IDC_STATIC, "NEW DEVICE INFORMATION", {7, 7, 236, 52}},
    {ControlKind::Static, IDC_STATIC, "New name", {14, 22, 60, 10}},
    {ControlKind::ComboBox, CRenameDeviceDLG::kNewName, "", {80, 20, 156, 13}},
    {ControlKind::Static, IDC_STATIC, "New model", {14, 40, 60, 10}},
    {ControlKind::ComboBox, CRenameDeviceDLG::kNewModel, "", {80, 38, 156, 13}, ControlStyle::kDropDownList},
    {ControlKind::GroupBox, IDC_STATIC, "CURRENT DEVICE INFORMATION", {7, 65, 236, 88}},
    {ControlKind::Static, IDC_STATIC, "Current name", {14, 80, 60, 10}},
    {ControlKind::Edit, CRenameDeviceDLG::kCurrentName, "", {80, 78, 156, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Current model", {14, 98, 60, 10}},
    {ControlKind::Edit, CRenameDeviceDLG::kCurrentModel, "", {80, 96, 156, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "IP Address", {14, 116, 60, 10}},
    {ControlKind::Edit, CRenameDeviceDLG::kIpAddress, "", {80, 114, 156, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Loma node", {14, 134, 60, 10}},
    {ControlKind::Edit, CRenameDeviceDLG::kNode, "", {80, 132, 156, 12}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, IDOK, "OK", {67, 162, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {133, 162, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Rename device", 250, 184, kControls};
constexpr const char* kControllerModel = "JR4-REV-02";
constexpr int kStoreContentChanged = 3;
constexpr int kDeviceSetChanged = 1;

} // namespace

CRenameDeviceDLG::CRenameDeviceDLG(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
    names_ = Control<QComboBox>(kNewName);
    names_->setEditable(true);
    models_ = Control<QComboBox>(kNewModel);
}

bool CRenameDeviceDLG::OnInitDialog()
{
    CDialog::OnInitDialog();
    setWindowTitle(FromWin1252(caption));
    FillModels();
    FillSuggestions();
    return true;
}

void CRenameDeviceDLG::FillModels()
{
    models_->clear();
    // A controller gets one fixed model and a locked box; preselectedModel and modelChoice play no
    // part in that case.
    if (controller)
    {
        models_->addItem(kControllerModel);
        models_->setCurrentIndex(0);
        models_->setEnabled(false);
        return;
    }
    for (const std::string& model : RenameDeviceRules::ModelChoices())
        models_->addItem(FromWin1252(model));
    // findText gives -1 for a model that is not among the choices, and the first choice is then
    // shown instead. A disabled box still supplies newModel on OK, so the selection matters even
    // when the user cannot change it.
    const int preselected = models_->findText(FromWin1252(preselectedModel));
    models_->setCurrentIndex(preselected >= 0 ? preselected : 0);
    models_->setEnabled(modelChoice);
}

// The list has room for one short of its slots: more names than that are
// not offered at all.
void CRenameDeviceDLG::FillSuggestions()
{
    names_->clear();
    const std::size_t count = suggestedNames.size();
    if (count >= 1 && count <= kMaxSuggestions - 2)
    {
        for (const std::string& name : suggestedNames)
            names_->addItem(FromWin1252(name));
    }
    // An editable combo box takes its first added item as the current one and shows its text.
    // Clearing the text last leaves the field blank, so a suggestion counts only when the user
    // picks it.
    names_->setEditText(QString());
}

void CRenameDeviceDLG::DoDataExchange(bool saveAndValidate)
{
    ExchangeText(saveAndValidate, kCurrentName, currentName);
    ExchangeText(saveAndValidate, kCurrentModel, currentModel);
    ExchangeText(saveAndValidate, kIpAddress, ipAddress);
    ExchangeText(saveAndValidate, kNode, node);
    // The combo boxes are exchanged in this direction only; FillModels and FillSuggestions load
    // them.
    if (saveAndValidate)
    {
        newName = ToWin1252(names_->currentText());
        newModel = ToWin1252(models_->currentText());
    }
}

void CRenameDeviceDLG::OnOK()
{
    UpdateData(true);
    RenameDeviceRules::Request request{currentName, newName, newModel, controller, {}};
    CVarcDoc* document = CVarcDoc::TheDocument();
    // Without checkUnique or without a document nameInStore stays empty. FindDevice results from 0
    // up count as found.
    if (checkUnique && document != nullptr)
        request.nameInStore = [document](const std::string& name)
        {
            return document->dataStore.FindDevice(name) >= 0;
        };
    std::string refusal = RenameDeviceRules::Check(request);
    // A physical rename may take the name of the stored device it is to
    // become; a rename in the store keeps the renamed device's own file.
    if (refusal.empty() && document != nullptr)
        refusal = TransferFileNames::NameRefusal(document->dataStore, newName, checkUnique ? currentName : newName);
    // The dialog stays open for another try. By now newName and newModel already hold the refused
    // entries, so a caller should read them only after IDOK.
    if (!refusal.empty())
    {
        ShowMessageBox(refusal, MB_OK);
        return;
    }
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, kStoreContentChanged, 0);
    PostToMainWindow(WM_DEVICE_LIST_CHANGED, kDeviceSetChanged, 0);
    EndDialog(IDOK);
}
