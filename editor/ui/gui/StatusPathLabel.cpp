/*
 * Keeps a status text whole in whole_ and displays a version cut to the current width.
 * SetWholeText and resizeEvent both end in ShowFitted, which starts again from whole_, so widening
 * the pane brings back what was cut.
 */
#include "StatusPathLabel.h"

#include <QFontMetrics>

namespace
{

// The text after the path's last separator; the whole text when it has none.
QString NameIn(const QString& text)
{
    // Without a separator lastIndexOf gives -1, so mid starts at 0.
    return text.mid(text.lastIndexOf('/') + 1);
}

} // namespace

StatusPathLabel::StatusPathLabel(QWidget* parent) : QLabel(parent) {}

void StatusPathLabel::SetWholeText(const QString& text)
{
    whole_ = text;
    ShowFitted();
}

int StatusPathLabel::NameWidth() const
{
    const QMargins margins = contentsMargins();
    // Adds the same margins that ShowFitted takes off, so at this width Fit has exactly the name's
    // room.
    return fontMetrics().horizontalAdvance(NameIn(whole_)) + margins.left() + margins.right() + 2 * margin();
}

QString StatusPathLabel::Fit(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString name = NameIn(text);
    const QString folder = text.left(text.size() - name.size());
    // At width 100 a 60-pixel name leaves 40 for the folder; a 120-pixel name gives -20 and is
    // itself cut at the right.
    const int folderRoom = width - metrics.horizontalAdvance(name);
    if (folderRoom < 0)
        return metrics.elidedText(name, Qt::ElideRight, width);
    if (folder.isEmpty() || folderRoom < metrics.horizontalAdvance(QChar(0x2026)))
        return name;
    return metrics.elidedText(folder, Qt::ElideMiddle, folderRoom) + name;
}

void StatusPathLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    ShowFitted();
}

void StatusPathLabel::ShowFitted()
{
    setText(Fit(whole_, fontMetrics(), contentsRect().width() - 2 * margin()));
}
