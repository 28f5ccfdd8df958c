#include "CJR4EditDlg.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "JR-4 controller", {7, 7, 200, 10}},
};
constexpr DialogTemplate kTemplate{"JR-4 Controller", 400, 250, kControls};

} // namespace

CJR4EditDlg::CJR4EditDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}
