#pragma once

#include <QObject>

#include <map>

class QAbstractScrollArea;
class QTableWidget;

// Keeps the column headers of a list readable where the list has room:
// when the list is shown, and when its header texts change, a column
// narrower than its header text (with the header's margins and sort mark)
// is widened to it, as long as the columns then still fit beside a
// vertical scroll bar, so that no horizontal one appears. Columns whose
// header fits keep the width their dialog gave them, and the user may
// still narrow a column by hand. Header texts keep their weight when rows
// are selected.
class HeaderTextFit : public QObject
{
public:
    static void Install(QTableWidget& list);
    // Widens the columns whose header text does not fit, while there is
    // room.
    static void Fit(QTableWidget& list);
    // The width the list's own code gave the column, before a header was
    // fitted: what a printout of the list takes.
    static int GivenWidth(const QTableWidget& list, int column);
    // What a list shows beside its columns: its frame on both sides and
    // the room of its vertical scroll bar, kept free even while all rows
    // fit, since rows may still come.
    static int FrameAndScrollBarWidth(const QAbstractScrollArea& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HeaderTextFit(QTableWidget& list);

    static HeaderTextFit* Of(const QTableWidget& list);
    void FitColumns();
    // The header text with the header's margins, and the sort mark where
    // the column shows it.
    int NeededWidth(int column) const;
    // The width the list shows beside its columns and a vertical scroll bar.
    int FreeWidth() const;
    void Forget(int column);

    QTableWidget& list_;
    // The widths of the widened columns before they were widened.
    std::map<int, int> givenWidths_;
    bool fitting_ = false;
};
