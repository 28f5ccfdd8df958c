/*
 * Displays a device record as ten read-only text fields. The opener fills the public fields after
 * construction and before the dialog is shown, and DoDataExchange copies them into the controls.
 * Data flows in that one direction only, so the fields still hold the opener's values once the
 * dialog has closed.
 */
#include "CTargetDescDlg.h"

#include "MessageBox.h"

namespace
{

// Each caption is paired with an edit control whose id must also appear in DoDataExchange; a
// control missing there would stay blank. Rows are 16 dialog units apart, with the edit 2 units
// above its caption: Port has its caption at 42 and its edit at 40.
constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Target Name", {8, 10, 80, 10}},
    {ControlKind::Edit, CTargetDescDlg::kName, "", {98, 8, 144, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Target IP Address", {8, 26, 80, 10}},
    {ControlKind::Edit, CTargetDescDlg::kAddress, "", {98, 24, 144, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Port", {8, 42, 80, 10}},
    {ControlKind::Edit, CTargetDescDlg::kPort, "", {98, 40, 60, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Model", {8, 58, 80, 10}},
    {ControlKind::Edit, CTargetDescDlg::kModel, "", {98, 56, 144, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Target Type", {8, 74, 80, 10}},
    {ControlKind::Edit, CTargetDescDlg::kType, "", {98, 72, 144, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Target Family", {8, 90, 80, 10}},
    {ControlKind::Edit, CTargetDescDlg::kFamily, "", {98, 88, 144, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Node Id (If applicable)", {8, 106, 89, 10}},
    {ControlKind::Edit, CTargetDescDlg::kNodeId, "", {98, 104, 60, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Target Description", {8, 122, 80, 10}},
    {ControlKind::Edit, CTargetDescDlg::kDescription, "", {98, 120, 144, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Target Area", {8, 138, 80, 10}},
    {ControlKind::Edit, CTargetDescDlg::kArea, "", {98, 136, 144, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Target Update Req:", {8, 154, 80, 10}},
    {ControlKind::Edit, CTargetDescDlg::kUpdateRequest, "", {98, 152, 144, 12}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, IDOK, "OK", {136, 172, 50, 14}},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {192, 172, 50, 14}},
};
constexpr DialogTemplate kTemplate{"Target Description", 252, 194, kControls};

} // namespace

CTargetDescDlg::CTargetDescDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}

void CTargetDescDlg::DoDataExchange(bool saveAndValidate)
{
    // The controls are read-only, so there is nothing to take back from them.
    if (saveAndValidate)
        return;
    // ExchangeText works on strings, so the two numbers pass through local text. A field left at
    // its default shows as "0", not as blank; this holds for the node id of a device that has
    // none, too.
    std::string portText = std::to_string(port);
    std::string nodeText = std::to_string(nodeId);
    ExchangeText(false, kName, name);
    ExchangeText(false, kAddress, address);
    ExchangeText(false, kPort, portText);
    ExchangeText(false, kModel, model);
    ExchangeText(false, kType, type);
    ExchangeText(false, kFamily, family);
    ExchangeText(false, kNodeId, nodeText);
    ExchangeText(false, kDescription, description);
    ExchangeText(false, kArea, area);
    ExchangeText(false, kUpdateRequest, updateRequest);
}
