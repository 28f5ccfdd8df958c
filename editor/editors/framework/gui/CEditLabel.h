#pragma once

#include "CDialog.h"
#include "CLabelSheet.h"
#include "LabelPanel.h"

class QComboBox;
class QTableWidget;

// "Edit Labels for Printing": the key labels of the open panel, one cell
// per label line, to recolour, restyle and restrict before printing. OK
// copies them into the program's label print table.
class CEditLabel : public CDialog
{
public:
    static constexpr int kResourceId = 410;
    static constexpr int kDeviceName = 1012;
    static constexpr int kDeviceType = 1040;
    static constexpr int kLabels = 1260;
    static constexpr int kBlack = 1246;
    static constexpr int kWhite = 1245;
    static constexpr int kBackgroundList = 1188;
    static constexpr int kChangeFont = 1190;
    static constexpr int kPrintSelection = 1221;
    // Pixels per twip on the screen (96 dpi).
    static constexpr int kTwipsPerPixel = 15;

    explicit CEditLabel(LabelPanel panel, QWidget* parent = nullptr);

    void LayoutLabels();
    const CLabelSheet& Sheet() const { return sheet_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

private:
    void OnChangeFont();
    void OnBackgroundComboChange();
    void OnPrintSelection();
    void ApplyBackground(const std::string& word);
    // The widget's selection into the grid's current cell and selection end.
    void TakeSelection();
    // The grid model into the table widget.
    void ShowGrid();
    void ShowCell(int row, int col);

    LabelPanel panel_;
    CLabelSheet sheet_;
    QTableWidget* table_ = nullptr;
    QComboBox* backgrounds_ = nullptr;
};
