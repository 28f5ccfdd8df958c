#include "CPanelDetailDlg.h"

#include "CZEBQJDlg.h"
#include "QJWindowSizing.h"
#include "ScreenRoom.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, IDC_STATIC, "Panel Name:", {7, 8, 54, 10}},
    {ControlKind::Edit, CPanelDetailDlg::kPanelName, "", {62, 7, 110, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Panel Type:", {182, 8, 54, 10}},
    {ControlKind::Edit, CPanelDetailDlg::kPanelType, "", {237, 7, 70, 12}, ControlStyle::kReadOnly},
};
constexpr DialogTemplate kTemplate{"Panel Detail", 620, 160, kControls};
constexpr DialogRect kFaceRect{7, 26, 606, 127};

} // namespace

CPanelDetailDlg::CPanelDetailDlg(const CZEBQJDlg& source, QWidget* parent)
    : CDialog(kResourceId, parent), source_(source), face_(source.Face()), frame_(new QFrame(this))
{
    Build(kTemplate);
    frame_->setObjectName(ControlName(kFace));
    frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame_->setGeometry(DialogUnits::ToPixels(kFaceRect));
    frame_->installEventFilter(this);
    setMinimumSize(QJWindowSizing::kDetailDialogMinimum);
    setSizeGripEnabled(true);
}

bool CPanelDetailDlg::OnInitDialog()
{
    Control(kPanelName)->setProperty("text", QString::fromStdString(source_.DeviceName()));
    Control(kPanelType)->setProperty("text", QString::fromStdString(source_.ModelText()));
    LayoutFace();
    return CDialog::OnInitDialog();
}

// The face keeps its left and top and its margins to the right and bottom.
void CPanelDetailDlg::LayoutFace()
{
    const QRect design = DialogUnits::ToPixels(kFaceRect);
    const int rightMargin = DialogUnits::X(kTemplate.cx) - design.right();
    const int bottomMargin = DialogUnits::Y(kTemplate.cy) - design.bottom();
    frame_->setGeometry(QRect(design.topLeft(), QPoint(width() - rightMargin, height() - bottomMargin)));
    face_.Place(frame_->contentsRect().width());
}

// A screen narrower than the detail's smallest size holds the detail as
// far as it can: the face is drawn smaller rather than off the screen. The
// toolkit places the dialog after this, by the size it is given here.
void CPanelDetailDlg::showEvent(QShowEvent* event)
{
    const QSize room = ScreenRoom::Of(*this);
    setMinimumSize(QJWindowSizing::kDetailDialogMinimum.boundedTo(room));
    resize(size().boundedTo(room));
    CDialog::showEvent(event);
}

void CPanelDetailDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayoutFace();
    update();
}

bool CPanelDetailDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == frame_ && event->type() == QEvent::Paint)
    {
        QPainter painter(frame_);
        source_.PaintFaceAt(painter, frame_->contentsRect(), face_);
        return true;
    }
    return CDialog::eventFilter(watched, event);
}
