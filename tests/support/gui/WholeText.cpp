/*
 * Measures whether texts in a window, a table header or a combo box popup have the room they need.
 * CutOrCovered first collects the shown controls with their rectangles in window coordinates, then
 * passes each shown text through Fault, which tests its size, its parent's edge and its neighbours
 * and stops at the first problem. OfLabel, OfHeader and OfDropDown each measure one named thing by
 * their own rules. Nothing is kept between calls: sizes come from the live widgets, so the window
 * has to be laid out first, and shown for CutOrCovered to find anything in it.
 */
#include "WholeText.h"

#include "ShownControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

#include <algorithm>
#include <utility>

namespace WholeText
{
namespace
{

// The first match wins when several labels hold the same text. Hidden labels are searched too.
const QLabel* FindLabel(const QWidget& window, const QString& text)
{
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// Where the label draws its text, in its parent's coordinates: a label
// that wraps takes the lines it needs at its width.
QRect TextArea(const QLabel& label)
{
    if (label.wordWrap())
        return QRect(label.pos(), QSize(label.width(), label.heightForWidth(label.width())));
    return QRect(label.pos(), QSize(label.fontMetrics().horizontalAdvance(label.text()), label.height()));
}

// Looks at siblings only: their geometry() is in the parent's coordinates, as the text area is, so
// nothing has to be mapped. Group boxes are passed over because they are drawn around the labels
// they frame.
std::string Overlap(const QLabel& label, const QRect& text)
{
    for (const QWidget* other : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        const bool encloses = qobject_cast<const QGroupBox*>(other) != nullptr;
        if (other != &label && !other->isHidden() && !encloses && other->geometry().intersects(text))
            return "lies under " + other->objectName().toStdString() + " " + other->metaObject()->className();
    }
    return std::string();
}

// Needs(30, 16, "px high") gives "needs 30 px high, has 16".
std::string Needs(int needed, int has, const char* what = "px")
{
    return "needs " + std::to_string(needed) + " " + what + ", has " + std::to_string(has);
}

// A button's caption as drawn: "&&" shows one ampersand, a single one
// underlines the next letter and takes no room.
QString Caption(const QAbstractButton& button)
{
    QString caption;
    const QString text = button.text();
    for (int at = 0; at < text.size(); ++at)
    {
        // Skipping the mark and copying what follows covers both cases: "&Save" gives "Save" and
        // "A && B" gives "A & B". An ampersand at the very end has nothing after it and stays.
        if (text[at] == '&' && at + 1 < text.size())
            ++at;
        caption += text[at];
    }
    return caption;
}

QStyleOptionButton ButtonOption(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    // A style may keep room for the default frame around such a button, which makes the contents
    // rectangle smaller, so the feature has to be passed on.
    if (const auto* push = qobject_cast<const QPushButton*>(&button); push != nullptr && push->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return option;
}

// Where the style draws a button's caption: inside a push button's frame,
// right of a check box's or radio button's mark.
QRect CaptionArea(const QAbstractButton& button)
{
    const QStyleOptionButton option = ButtonOption(button);
    // A button that is neither push nor radio button is measured as a check box; ShowsText lets no
    // other kind through to here.
    const QStyle::SubElement element =
        qobject_cast<const QPushButton*>(&button) != nullptr    ? QStyle::SE_PushButtonContents
        : qobject_cast<const QRadioButton*>(&button) != nullptr ? QStyle::SE_RadioButtonContents
                                                                : QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(element, &option, &button);
}

// The room a text needs and the room it has: the lines a wrapping label
// breaks its text into, the one line of any other label, a button's
// caption, a frame's title.
std::pair<QSize, QSize> NeededAndGiven(const QWidget& widget)
{
    // Wrapping labels go first: their sizeHint() proposes a width of its own, while
    // heightForWidth() tells the height at the width the label really has.
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label != nullptr && label->wordWrap())
        return {QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width())), label->size()};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return {QSize(button->fontMetrics().horizontalAdvance(Caption(*button)), button->fontMetrics().height()),
                CaptionArea(*button).size()};
    // A needed height of 0 never exceeds the given one, so a group box is judged by its width
    // alone.
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget))
        return {QSize(frame->minimumSizeHint().width(), 0), frame->size()};
    return {widget.sizeHint(), widget.size()};
}

// Width is tested before height, so a text that lacks both is reported for its width.
std::string Cut(const QWidget& widget)
{
    const auto [needed, given] = NeededAndGiven(widget);
    if (needed.width() > given.width())
        return Needs(needed.width(), given.width());
    if (needed.height() > given.height())
        return Needs(needed.height(), given.height(), "px high");
    return std::string();
}

QString TextOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget))
        return frame->title();
    return QString();
}

// The kind is tested as well as the text, because TextOf also answers for other buttons, such as
// tool buttons, which are not checked here.
bool ShowsText(const QWidget& widget)
{
    return !TextOf(widget).isEmpty() &&
           (qobject_cast<const QLabel*>(&widget) != nullptr || qobject_cast<const QPushButton*>(&widget) != nullptr ||
            qobject_cast<const QCheckBox*>(&widget) != nullptr ||
            qobject_cast<const QRadioButton*>(&widget) != nullptr ||
            qobject_cast<const QGroupBox*>(&widget) != nullptr);
}

// Gives widgets with different parents one common origin, so that their rectangles can be
// intersected. The window has to be an ancestor of the widget, as mapTo() demands.
QRect InWindow(const QWidget& widget, const QWidget& window)
{
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

std::string Describe(const QWidget& widget)
{
    const std::string name = widget.objectName().toStdString();
    return std::string(widget.metaObject()->className()) + (name.empty() ? "" : " " + name);
}

// QRect(10, 20, 80, 15) reads "10,20 80x15".
std::string Where(const QRect& area)
{
    return std::to_string(area.x()) + "," + std::to_string(area.y()) + " " + std::to_string(area.width()) + "x" +
           std::to_string(area.height());
}

// A control with its rectangle in window coordinates, worked out once for the comparison with
// every text. The widget still belongs to the window.
struct Shown
{
    const QWidget* widget;
    QRect area;
};

// The controls a text may not meet: everything shown in the window but
// holders of other widgets and the insides of controls.
std::vector<Shown> ControlsShown(const QWidget& window)
{
    std::vector<Shown> shown;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && !widget->isWindow() && !ShownControls::HoldsOthers(*widget) &&
            !ShownControls::InsideAControl(*widget, window))
            shown.push_back({widget, InWindow(*widget, window)});
    return shown;
}

// A text that meets a control beside it, or touches it, reads as one with
// the control's text.
std::string Met(const QWidget& text, const QRect& area, const std::vector<Shown>& controls)
{
    // Ancestors and descendants overlap by nature and are left out. One pixel more on each side
    // turns touching into meeting: a text ending at x = 79 meets a field that starts at 80, but
    // not one that starts at 81.
    for (const Shown& other : controls)
        if (other.widget != &text && !text.isAncestorOf(other.widget) && !other.widget->isAncestorOf(&text) &&
            other.area.intersects(area.adjusted(-1, 0, 1, 0)))
            return "at " + Where(area) + " meets " + Describe(*other.widget) + " at " + Where(other.area);
    return std::string();
}

std::string Fault(const QWidget& text, const QWidget& window, const std::vector<Shown>& controls)
{
    if (std::string cut = Cut(text); !cut.empty())
        return cut;
    // Both rectangles are in the parent's coordinates, so this tests the direct parent's edge, not
    // that of a holder further up.
    if (!text.parentWidget()->rect().contains(text.geometry()))
        return "runs past the edge of " + Describe(*text.parentWidget());
    // A frame may surround controls that are its siblings, so lying over them is no fault.
    if (qobject_cast<const QGroupBox*>(&text) != nullptr)
        return std::string();
    return Met(text, InWindow(text, window), controls);
}

} // namespace

std::string OfLabel(const QWidget& window, const QString& text)
{
    const QLabel* label = FindLabel(window, text);
    if (label == nullptr)
        return "no label shows it";
    const QRect area = TextArea(*label);
    // Only a label on one line can fail here, as its area is as wide as the text; a wrapping
    // label's area has the label's width, and the height below decides.
    if (area.width() > label->width())
        return Needs(area.width(), label->width());
    if (area.height() > label->height())
        return Needs(area.height(), label->height(), "px high");
    if (!label->parentWidget()->rect().contains(area))
        return "runs past the edge of its window";
    return Overlap(*label, area);
}

std::string OfHeader(const QTableWidget& list, const QString& title)
{
    const QHeaderView& header = *list.horizontalHeader();
    for (int column = 0; column < list.columnCount(); ++column)
    {
        const QTableWidgetItem* item = list.horizontalHeaderItem(column);
        // A column without a header item gives null and is passed over; the first column with the
        // title decides.
        if (item == nullptr || item->text() != title)
            continue;
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        // A title of 60 px with a margin of 4 needs 68 px.
        const int needed = header.fontMetrics().horizontalAdvance(title) + 2 * margin;
        if (list.columnWidth(column) < needed)
            return Needs(needed, list.columnWidth(column));
        // The position takes scrolling into account: a column 100 px wide that starts at 250 ends
        // at 350 and is cut in a viewport of 300.
        if (header.sectionViewportPosition(column) + list.columnWidth(column) > list.viewport()->width())
            return "runs past the edge of the list";
        return std::string();
    }
    return "no column has it";
}

std::vector<std::string> OfDropDown(const QComboBox& combo)
{
    std::vector<std::string> faults;
    const QAbstractItemView& list = *combo.view();
    const QWidget& popup = *list.window();
    const QPoint listInPopup = list.viewport()->mapTo(&popup, QPoint(0, 0));
    // What is left of the list's viewport inside the popup; entries are measured against this part
    // only.
    const QRect shown = QRect(listInPopup, list.viewport()->size()) & popup.rect();
    for (int entry = 0; entry < combo.count(); ++entry)
    {
        const QModelIndex index = list.model()->index(entry, 0);
        const QRect drawn = list.visualRect(index).translated(listInPopup);
        // right() is the last pixel inside, hence the + 1: an entry from 0 to 119 in a part shown
        // from 0 to 99 shows 99 - 0 + 1 = 100 px.
        const int showing = std::min(drawn.right(), shown.right()) - std::max(drawn.left(), shown.left()) + 1;
        const int needed = list.sizeHintForIndex(index).width();
        if (showing < needed)
            faults.push_back("'" + combo.itemText(entry).toStdString() + "' " + Needs(needed, showing));
    }
    // Only whole lines count: 210 px with rows of 20 make 10 lines. An empty list has a row hint
    // of -1, which max() keeps from becoming the divisor.
    const int lines = list.viewport()->height() / std::max(1, list.sizeHintForRow(0));
    const QScrollBar& bar = *list.verticalScrollBar();
    const bool barShown = bar.isVisible() && popup.rect().contains(QRect(bar.mapTo(&popup, QPoint(0, 0)), bar.size()));
    if (combo.count() > lines && !barShown)
        faults.push_back(std::to_string(combo.count()) + " entries in " + std::to_string(lines) +
                         " lines and no scroll bar in view");
    return faults;
}

std::vector<std::string> CutOrCovered(const QWidget& window)
{
    const std::vector<Shown> controls = ControlsShown(window);
    std::vector<std::string> faults;
    for (const QWidget* text : window.findChildren<QWidget*>())
    {
        if (!text->isVisible() || text->isWindow() || !ShowsText(*text) || ShownControls::InsideAControl(*text, window))
            continue;
        if (const std::string fault = Fault(*text, window, controls); !fault.empty())
            faults.push_back(Describe(*text) + " '" + TextOf(*text).toStdString() + "' " + fault);
    }
    return faults;
}

} // namespace WholeText
