#pragma once

#include "CDialog.h"
#include "IGridOwner.h"

#include <string>
#include <vector>

class CGridWidget;
class QComboBox;

// Picks the TDM number of one logical level from the physical place of the
// signal: slot, card type, connector and signal. Opened "by BNC" it also
// turns a BNC number into slot and connector.
class CTdmPicker : public CDialog, public IGridOwner
{
public:
    static constexpr int kResourceId = 139;
    static constexpr int kCardType = 1178;
    static constexpr int kSignals = 1507;
    static constexpr int kLevel = 1511;
    static constexpr int kConnector = 1514;
    static constexpr int kSlot = 1517;
    static constexpr int kBncLabel = 1524;
    static constexpr int kBnc = 1525;
    static constexpr int kLevels = 16;

    explicit CTdmPicker(QWidget* parent = nullptr);

    // Inputs: the level column headers of the device list, the level to
    // select (0..15) and whether a BNC number may be entered.
    std::vector<std::string> levelHeaders;
    int level = 0;
    bool byBnc = false;
    // Output: -1 until OK succeeds.
    int tdmNumber = -1;

    // The grid's focus moved to the cell.
    void OnCellChanged(int row, int col);
    void ApplyBncNumber();
    std::intptr_t OnGridNotify(int controlId, const GridNotify& notify) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillLevels();
    void OnCardType();
    void SetupSignalGrid(int rows, int columns);
    int ChosenData(int id) const;

    CGridWidget* grid_;
    int width_ = 0;
    int focusRow_ = -1;
    int focusCol_ = -1;
};
