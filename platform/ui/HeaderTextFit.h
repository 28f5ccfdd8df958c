#pragma once

#include <QObject>

class QTableWidget;

// Keeps every column header of a list readable: when the list is shown,
// and when its header texts change, a column narrower than its header text
// (with the header's margins and sort mark) is widened to it. Columns that
// are wide enough keep the width their dialog gave them, and the user may
// still narrow a column by hand.
class HeaderTextFit : public QObject
{
public:
    static void Install(QTableWidget& list);
    // Widens the columns whose header text does not fit.
    static void Fit(QTableWidget& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HeaderTextFit(QTableWidget& list);

    QTableWidget& list_;
};
