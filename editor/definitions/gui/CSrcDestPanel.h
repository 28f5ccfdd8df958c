#pragma once

#include "CDeviceListCtrl.h"
#include "ISrcDestView.h"

#include <QWidget>

class CSrcDestEditor;

// The source/destination editor's face in the working view: the device
// list in the table area, the hatched button panels and, for destinations,
// the legend. The working view places its command buttons at the panel's
// button rectangles.
class CSrcDestPanel : public QWidget, public ISrcDestView
{
public:
    CSrcDestPanel(CSrcDestEditor& editor, QWidget* parent = nullptr);
    ~CSrcDestPanel() override;

    CDeviceListCtrl& List() { return *list_; }
    QRect ButtonRect(const std::string& caption) const;
    // Sizes the columns after the editor has built its table.
    void FitColumns();

    void FocusList() override;
    void ShowList(bool shown) override;
    void EndInPlaceEdit() override;
    void ScrollToRow(int row) override;
    bool IsValidationChecked() const override;
    void ShowValidationChecked(bool checked) override;
    bool BeginProgress() override { return false; }
    void StepProgress(const std::string&) override {}
    void EndProgress() override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    // The validation check box, once the page has seated it in the panel.
    QPushButton* ValidationBox() const;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceList();

    CSrcDestEditor& editor_;
    CDeviceListCtrl* list_;
};
