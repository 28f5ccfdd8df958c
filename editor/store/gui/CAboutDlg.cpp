/*
 * Builds the About box from a fixed control table and fills in, when the dialog opens, what the
 * table leaves empty: the version text and two pictures painted in code. Both pictures are drawn
 * to the size of the labels that show them, so the controls must have been built first. The help
 * caption from the table is turned into a link whose click goes to HelpPages.
 */
#include "CAboutDlg.h"

#include "CVarcApp.h"
#include "HelpPages.h"
#include "MessageBox.h"
#include "Win1252.h"

#include <QLabel>
#include <QPainter>
#include <QUrl>

namespace
{
constexpr DialogControl kControls[] = {
    {ControlKind::Static, CAboutDlg::kIcon, "", {11, 10, 21, 21}},
    {ControlKind::Static, CAboutDlg::kVersion, "", {40, 10, 119, 9}, ControlStyle::kCenterVertical},
    {ControlKind::Static, CAboutDlg::kHelpLink, "VARC V4 Help", {40, 24, 119, 9}, ControlStyle::kCenterVertical},
    {ControlKind::Static, CAboutDlg::kPicture, "", {40, 38, 119, 24}},
    {ControlKind::PushButton, IDOK, "OK", {178, 7, 50, 14}},
};
constexpr DialogTemplate kTemplate{"About VarcV4", 235, 70, kControls};

// The program's icon: a router crosspoint grid on a blue tile.
QPixmap ProgramIcon(QSize size)
{
    QPixmap icon(size);
    // A new pixmap has undefined content, so it is cleared first; otherwise the corners outside
    // the rounded tile could show garbage.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 70, 150));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(icon.rect().adjusted(1, 1, -1, -1), 4, 4);
    painter.setPen(QPen(Qt::white, 2));
    // The grid lines sit at whole quarters: a 32 pixel icon gives step 8, lines at 8, 16 and 24
    // that run from 4 to 28, and a dot of radius 4 on the middle crossing at 16.
    const int step = size.width() / 4;
    for (int line = 1; line < 4; ++line)
    {
        painter.drawLine(step * line, step / 2, step * line, size.height() - step / 2);
        painter.drawLine(step / 2, step * line, size.width() - step / 2, step * line);
    }
    painter.setBrush(QColor(255, 200, 0));
    painter.drawEllipse(QPoint(step * 2, step * 2), step / 2, step / 2);
    return icon;
}

// The picture: the product's name on a gradient band.
QPixmap ProductPicture(QSize size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(0, 70, 150));
    band.setColorAt(1, QColor(120, 170, 230));
    painter.fillRect(picture.rect(), band);
    QFont font = painter.font();
    font.setBold(true);
    // Multiplying before dividing matters in integer arithmetic: a height of 24 gives 16, while 2
    // / 3 on its own would be 0.
    font.setPixelSize(size.height() * 2 / 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, CVarcApp::kTitle);
    return picture;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(kResourceId, parent)
{
    Build(kTemplate);
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Control<QLabel>(kVersion)->setText(FromWin1252(CVarcApp::kVersionText));
    ShowPictures();
    MakeHelpLink();
    return true;
}

void CAboutDlg::ShowPictures()
{
    QLabel* icon = Control<QLabel>(kIcon);
    icon->setPixmap(ProgramIcon(icon->size()));
    QLabel* picture = Control<QLabel>(kPicture);
    picture->setPixmap(ProductPicture(picture->size()));
}

void CAboutDlg::MakeHelpLink()
{
    QLabel* link = Control<QLabel>(kHelpLink);
    // The caption is read before setText replaces it with markup, so the visible wording stays
    // that of the control table.
    const QString caption = link->text();
    const QString target = QUrl::fromLocalFile(QString::fromStdString(HelpPages::FirstPage())).toString();
    link->setText(QString("<a href=\"%1\">%2</a>").arg(target, caption));
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // With this off the label emits linkActivated instead of opening the target itself, and the
    // handler below depends on that signal.
    link->setOpenExternalLinks(false);
    connect(link, &QLabel::linkActivated, this, [] { HelpPages::Open(); });
}
