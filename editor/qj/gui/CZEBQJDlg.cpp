#include "CZEBQJDlg.h"

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "QJ panel", {7, 7, 200, 10}},
};
constexpr DialogTemplate kTemplate{"QJ Panel", 400, 250, kControls};

} // namespace

CZEBQJDlg::CZEBQJDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}
