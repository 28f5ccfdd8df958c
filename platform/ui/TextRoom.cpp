#include "TextRoom.h"

#include "DialogUnits.h"

#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace
{

// Space kept between a text and the control that follows it, and between
// a text and the line of the frame it stands in.
constexpr int kTextGap = DialogUnits::X(2);

bool SameRow(const QRect& one, const QRect& other)
{
    return one.top() <= other.bottom() && other.top() <= one.bottom();
}

bool Encloses(const QWidget& frame, const QRect& area)
{
    return qobject_cast<const QGroupBox*>(&frame) != nullptr && frame.geometry().contains(area);
}

} // namespace

void TextRoom::Give(QLabel& text)
{
    if (text.text().isEmpty() || text.text().contains('\n'))
        return;
    Widen(text);
    Heighten(text);
}

void TextRoom::Widen(QLabel& text)
{
    const bool fits = text.wordWrap() ? text.heightForWidth(text.width()) <= text.height() &&
                                            text.minimumSizeHint().width() <= text.width()
                                      : OneLineWidth(text) <= text.width();
    if (fits)
        return;
    const int room = RightLimit(text) - text.x() + 1;
    const int wanted = OneLineWidth(text);
    // A text that wraps keeps wrapping when a line of its own does not fit
    // either: its lines show more of it than a cut line would.
    if (text.wordWrap() && wanted > room)
        return;
    text.setWordWrap(false);
    text.resize(std::max(text.width(), std::min(wanted, room)), text.height());
}

void TextRoom::Heighten(QLabel& text)
{
    // Only a text shown on one line is given the height of its line: a
    // text that wraps into more lines than its rectangle holds needs a
    // wider rectangle, not a taller one.
    const int lineHeight = text.fontMetrics().height() + 2 * text.margin();
    if (text.wordWrap() && text.heightForWidth(text.width()) > lineHeight)
        return;
    const int missing = lineHeight - text.height();
    if (missing <= 0)
        return;
    const QRect area = text.geometry();
    if (IsFree(text, QRect(area.left(), area.bottom() + 1, area.width(), missing)))
        text.setGeometry(area.adjusted(0, 0, 0, missing));
    else if (IsFree(text, QRect(area.left(), area.top() - missing, area.width(), missing)))
        text.setGeometry(area.adjusted(0, -missing, 0, 0));
}

int TextRoom::RightLimit(const QLabel& text)
{
    const QWidget& window = *text.parentWidget();
    const QRect area = text.geometry();
    int limit = window.width() - 1;
    for (const QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        if (other == &text || other->isWindow())
            continue;
        const QRect place = other->geometry();
        if (Encloses(*other, area))
            limit = std::min(limit, place.right() - kTextGap);
        else if (SameRow(area, place) && place.left() > area.left())
            limit = std::min(limit, place.left() - kTextGap);
    }
    return std::max(limit, area.right());
}

bool TextRoom::IsFree(const QLabel& text, const QRect& strip)
{
    const QWidget& window = *text.parentWidget();
    if (!window.rect().contains(strip))
        return false;
    for (const QWidget* other : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != &text && !other->isWindow() && !Encloses(*other, text.geometry()) &&
            other->geometry().intersects(strip))
            return false;
    return true;
}

int TextRoom::OneLineWidth(const QLabel& text)
{
    return text.fontMetrics().horizontalAdvance(text.text()) + 2 * text.margin() + 1;
}
