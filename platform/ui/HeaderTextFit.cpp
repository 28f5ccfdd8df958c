#include "HeaderTextFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

HeaderTextFit::HeaderTextFit(QTableWidget& list) : QObject(&list), list_(list)
{
    list.installEventFilter(this);
    connect(list.model(), &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation)
            {
                if (orientation == Qt::Horizontal)
                    Fit(list_);
            });
}

void HeaderTextFit::Install(QTableWidget& list)
{
    new HeaderTextFit(list);
}

void HeaderTextFit::Fit(QTableWidget& list)
{
    const QHeaderView* header = list.horizontalHeader();
    for (int column = 0; column < list.columnCount(); ++column)
    {
        if (header->isSectionHidden(column) || list.columnWidth(column) == 0)
            continue;
        const int needed = header->sectionSizeHint(column);
        if (list.columnWidth(column) < needed)
            list.setColumnWidth(column, needed);
    }
}

bool HeaderTextFit::eventFilter(QObject* watched, QEvent* event)
{
    // The style and the font a list is drawn with are settled when it is
    // first shown, so the texts are measured again then.
    if (watched == &list_ && event->type() == QEvent::Show)
        Fit(list_);
    return QObject::eventFilter(watched, event);
}
