/*
 * Widens columns that are too narrow for their titles from the room left over, and remembers the
 * width each had before. The helper is a child of its list, which is how the static calls find it
 * and how it gets deleted. Show events and changed horizontal headers lead to FitColumns, while a
 * resize from elsewhere discards the remembered width.
 */
#include "HeaderTextFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

HeaderTextFit::HeaderTextFit(QTableWidget& list) : QObject(&list), list_(list)
{
    // A header drawn bold over a selected row would need more room than its
    // column was fitted to.
    list.horizontalHeader()->setHighlightSections(false);
    list.installEventFilter(this);
    connect(list.model(), &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation)
            {
                if (orientation == Qt::Horizontal)
                    FitColumns();
            });
    connect(list.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column) { Forget(column); });
}

void HeaderTextFit::Install(QTableWidget& list)
{
    new HeaderTextFit(list);
}

HeaderTextFit* HeaderTextFit::Of(const QTableWidget& list)
{
    // The class declares no Q_OBJECT, so dynamic_cast is used here, not qobject_cast.
    for (QObject* child : list.children())
        if (auto* fit = dynamic_cast<HeaderTextFit*>(child))
            return fit;
    return nullptr;
}

void HeaderTextFit::Fit(QTableWidget& list)
{
    if (HeaderTextFit* fit = Of(list))
        fit->FitColumns();
}

int HeaderTextFit::GivenWidth(const QTableWidget& list, int column)
{
    // Without a helper or a remembered width, the current width is the given one.
    if (const HeaderTextFit* fit = Of(list))
        if (const auto given = fit->givenWidths_.find(column); given != fit->givenWidths_.end())
            return given->second;
    return list.columnWidth(column);
}

void HeaderTextFit::FitColumns()
{
    const QHeaderView* header = list_.horizontalHeader();
    int room = FreeWidth();
    // setColumnWidth emits sectionResized at once; the flag keeps Forget from erasing the width
    // just stored.
    fitting_ = true;
    for (int column = 0; column < list_.columnCount(); ++column)
    {
        const int width = list_.columnWidth(column);
        // A column hidden or shrunk to nothing must not reappear because its title needs room.
        if (header->isSectionHidden(column) || width == 0)
            continue;
        const int missing = NeededWidth(column) - width;
        // Columns are served from left to right, and one that cannot be fitted whole is skipped.
        // With room 30 and 40, 20 and 15 missing, only the second is widened, leaving 10.
        if (missing <= 0 || missing > room)
            continue;
        // emplace keeps the first entry: a column given 50, widened to 80 and later to 95, still
        // reports 50.
        givenWidths_.emplace(column, width);
        list_.setColumnWidth(column, width + missing);
        room -= missing;
    }
    fitting_ = false;
}

int HeaderTextFit::NeededWidth(int column) const
{
    const QHeaderView& header = *list_.horizontalHeader();
    const QString title = list_.model()->headerData(column, Qt::Horizontal).toString();
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    int width = header.fontMetrics().horizontalAdvance(title) + 2 * margin;
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == column)
        width += header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) + margin;
    return width;
}

int HeaderTextFit::FrameAndScrollBarWidth(const QAbstractScrollArea& list)
{
    int width = 2 * list.frameWidth();
    if (list.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += list.verticalScrollBar()->sizeHint().width();
    return width;
}

int HeaderTextFit::FreeWidth() const
{
    int shown = list_.width() - FrameAndScrollBarWidth(list_);
    // isHidden tells whether the header was hidden itself; isVisible would also be false while the
    // list is not yet shown.
    if (!list_.verticalHeader()->isHidden())
        shown -= list_.verticalHeader()->sizeHint().width();
    // Negative when the columns already overflow, in which case FitColumns widens none.
    return shown - list_.horizontalHeader()->length();
}

void HeaderTextFit::Forget(int column)
{
    // A resize by the user or the list's own code makes the new width the given one.
    if (!fitting_)
        givenWidths_.erase(column);
}

bool HeaderTextFit::eventFilter(QObject* watched, QEvent* event)
{
    // The style and the font a list is drawn with are settled when it is
    // first shown, so the texts are measured again then.
    if (watched == &list_ && event->type() == QEvent::Show)
        FitColumns();
    return QObject::eventFilter(watched, event);
}
