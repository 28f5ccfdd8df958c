#pragma once

#include "ProgStatusRows.h"

#include <QObject>

class QTableWidget;

// The programming status panel's device list: it keeps the rows in core
// (one per transfer id, with the progress total) and shows them in the
// dialog's list control, whose progress column it draws as a bar. A click
// on a column header sorts by that column.
class ProgMultiColListBox : public QObject
{
public:
    explicit ProgMultiColListBox(QTableWidget& table);

    void SetProgressColumn(int column);
    void SetRow(int transferId, const ProgStatusRows::Texts& texts);
    int GetAverageProgress() const { return rows_.GetAverageProgress(); }
    // Removes the selected rows.
    void RemoveSelected();
    void Clear();
    const ProgStatusRows& Rows() const { return rows_; }

private:
    void OnHeaderClicked(int column);
    void Show();

    QTableWidget& table_;
    ProgStatusRows rows_;
    // The delegate reads the column from here.
    int progressColumn_ = ProgStatusRows::kNoProgressColumn;
};
