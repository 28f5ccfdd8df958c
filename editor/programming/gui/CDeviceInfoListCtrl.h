#pragma once

#include "CQVListCtrl.h"
#include "DeviceInfoTable.h"

#include <vector>

class QKeyEvent;

// The device information list: the panel's rows with in-place editors for
// description, area and update request, sorting by a header click with
// the direction shown in the header, and the description dialog on a
// double click or Enter.
class CDeviceInfoListCtrl : public CQVListCtrl
{
public:
    static constexpr int kRowHeight = 24;

    explicit CDeviceInfoListCtrl(QWidget* parent = nullptr);

    DeviceInfoTable& Table() { return table_; }
    const DeviceInfoTable& Table() const { return table_; }

    // Columns with their titles, widths and editors.
    void InsertColumns();
    // Shows the table's rows again.
    void ShowRows();
    std::vector<int> SelectedRows() const;
    void EditDescription(int row);
    void OnColumnClick(int column);
    // The header bitmap a column shows: 430, 431 or 0.
    int HeaderBitmap(int column) const;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowHeaderBitmaps();

    DeviceInfoTable table_;
};
