/*
 * Shows a model's picture below a two-button tool bar, with the dialog serving as the window its
 * mvImage works in. OnInitDialog creates the image object, places the bars and loads the file;
 * after that, zooming, resizing and scrolling reach the image only once it is ready. The space
 * left for the picture depends on which scroll bars are shown, so the layout is redone after each
 * scroll bar setting.
 */
#include "CProductViewDlg.h"

#include "CPictureFinder.h"
#include "CResourceImages.h"
#include "Format.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "Win1252.h"

#include <QPainter>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

namespace
{

// The dialog has no controls of its own: the tool bar and the picture.
constexpr DialogTemplate kTemplate{"Product View", 420, 294, {}};

// Drawn in code on a transparent pixmap: a lens, a handle and a horizontal stroke, which a
// vertical stroke turns into a plus.
QIcon Magnifier(bool plus)
{
    QPixmap pixmap(15, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawEllipse(QRectF(1, 1, 9, 9));
    painter.drawLine(QPointF(9, 9), QPointF(14, 14));
    painter.drawLine(QPointF(3.5, 5.5), QPointF(7.5, 5.5));
    if (plus)
        painter.drawLine(QPointF(5.5, 3.5), QPointF(5.5, 7.5));
    return QIcon(pixmap);
}

} // namespace

CProductViewDlg::CProductViewDlg(QWidget* parent)
    : CDialog(kResourceId, parent), toolBar_(new QToolBar(this)), horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this))
{
    Build(kTemplate);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(CResourceImages::Bitmap(kIconId, 32, 32))));
    toolBar_->setObjectName("id" + QString::number(kToolBarId));
    toolBar_->setIconSize(QSize(15, 15));
    QAction* zoomIn = toolBar_->addAction(Magnifier(true), "", this, [this] { OnZoomIn(); });
    zoomIn->setObjectName("id" + QString::number(ID_ZOOM_IN));
    QAction* zoomOut = toolBar_->addAction(Magnifier(false), "", this, [this] { OnZoomOut(); });
    zoomOut->setObjectName("id" + QString::number(ID_ZOOM_OUT));
    horizontal_->hide();
    vertical_->hide();
    // actionTriggered comes from the user's actions and not from setValue, so positions set by
    // SetScrollBar do not return to the image. At this moment sliderPosition is already the new
    // place while value is still the old one.
    connect(horizontal_, &QScrollBar::actionTriggered, this,
            [this](int action)
            {
                if (picture_ && picture_->IsReady() && action == QAbstractSlider::SliderMove)
                    picture_->OnHScroll(mvImage::kThumbTrack, horizontal_->sliderPosition());
            });
    connect(vertical_, &QScrollBar::actionTriggered, this,
            [this](int action)
            {
                if (picture_ && picture_->IsReady() && action == QAbstractSlider::SliderMove)
                    picture_->OnVScroll(mvImage::kThumbTrack, vertical_->sliderPosition());
            });
}

CProductViewDlg::~CProductViewDlg() = default;

bool CProductViewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Running the dialog again keeps the image object of the first run.
    if (!picture_)
        picture_ = std::make_unique<mvImage>(*this);
    PlaceBars();
    LoadPicture();
    return true;
}

void CProductViewDlg::LoadPicture()
{
    // The adjusted name replaces the caller's, so the search, the message and the title all use
    // the same form.
    model = CPictureFinder::AdjustModel(model);
    const std::string folder = picturesFolder.empty() ? ProgramFolder::Path() + "/Images" : picturesFolder;
    const std::string path = CPictureFinder::Find(folder, model);
    // Without a file the title and the image stay as they were.
    if (path.empty())
    {
        ShowMessageBox(Format("Sorry, no Image exists for this MODEL -> %s", model.c_str()), MB_OK | MB_ICONERROR);
        return;
    }
    setWindowTitle(FromWin1252(model));
    if (picture_->Load(path))
        picture_->FitToWindow();
}

QRect CProductViewDlg::PictureArea() const
{
    // isVisibleTo tells whether the bar would show along with the dialog. isVisible would be false
    // for both bars until the dialog itself is on screen, as during OnInitDialog.
    const int barWidth = vertical_->isVisibleTo(this) ? vertical_->sizeHint().width() : 0;
    const int barHeight = horizontal_->isVisibleTo(this) ? horizontal_->sizeHint().height() : 0;
    const int top = toolBar_->sizeHint().height();
    // In a 420 by 294 dialog with a tool bar 25 high and both scroll bars 16 thick, the picture
    // gets 404 by 253 starting at y 25. A dialog smaller than its bars gives 0, not a negative
    // size.
    return QRect(0, top, std::max(0, width() - barWidth), std::max(0, height() - top - barHeight));
}

QSize CProductViewDlg::ClientSize() const
{
    return PictureArea().size();
}

void CProductViewDlg::SetScrollBar(Qt::Orientation orientation, const ScrollBar& bar)
{
    QScrollBar* scrollBar = orientation == Qt::Horizontal ? horizontal_ : vertical_;
    // While this is set, resizeEvent still places the bars but does not call OnSize, so a size
    // change caused by setting a bar cannot start another round.
    settingBars_ = true;
    // The highest position leaves the last page in view: range 500 with page 200 ends at 301. A
    // page larger than the range gives 0.
    scrollBar->setRange(0, std::max(0, bar.range - bar.page + 1));
    scrollBar->setPageStep(bar.page);
    scrollBar->setValue(bar.position);
    scrollBar->setVisible(bar.visible);
    settingBars_ = false;
    PlaceBars();
}

void CProductViewDlg::Redraw(bool)
{
    update();
}

void CProductViewDlg::PlaceBars()
{
    toolBar_->setGeometry(0, 0, width(), toolBar_->sizeHint().height());
    const QRect area = PictureArea();
    // QRect's bottom and right are the last pixels inside, hence the + 1 to start just outside the
    // picture.
    horizontal_->setGeometry(0, area.bottom() + 1, area.width(), horizontal_->sizeHint().height());
    vertical_->setGeometry(area.right() + 1, area.top(), vertical_->sizeHint().width(), area.height());
}

void CProductViewDlg::paintEvent(QPaintEvent*)
{
    if (!picture_ || !picture_->IsReady())
        return;
    QPainter painter(this);
    // The picture is drawn with its area's corner as the origin, and the clip keeps a zoomed
    // picture off the tool bar and scroll bars.
    painter.translate(PictureArea().topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), ClientSize()));
    picture_->Draw(painter, true);
}

void CProductViewDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    PlaceBars();
    if (picture_ && picture_->IsReady() && !settingBars_)
        picture_->OnSize();
}

// One zoom step per wheel message, whatever its size.
void CProductViewDlg::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        OnZoomIn();
    else
        OnZoomOut();
}

void CProductViewDlg::OnZoomIn()
{
    if (picture_ && picture_->IsReady())
        picture_->ZoomIn();
    update();
}

void CProductViewDlg::OnZoomOut()
{
    if (picture_ && picture_->IsReady())
        picture_->ZoomOut();
    update();
}
