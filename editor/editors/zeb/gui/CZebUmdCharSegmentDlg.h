#pragma once

#include "CDialog.h"
#include "UmdSectionArgs.h"

#include <string>

class QComboBox;
class QLineEdit;
class QLabel;

// Edits one section of the under-monitor display: a constant label or the
// destination device's name, the colour, flashing and the LED bar. A tally
// event offers only red and a constant label; the cell range is shown but
// cannot be changed.
class CZebUmdCharSegmentDlg : public CDialog
{
public:
    static constexpr int kResourceId = 368;
    static constexpr int kEdit = 1030;
    static constexpr int kColour = 1155;
    static constexpr int kFlashing = 1156;
    static constexpr int kUseLabel = 1158;
    static constexpr int kUseDevice = 1159;
    static constexpr int kFirstCell = 1160;
    static constexpr int kLastCell = 1161;
    static constexpr int kLedBar = 1162;
    static constexpr int kEditCaption = 1163;

    explicit CZebUmdCharSegmentDlg(QWidget* parent = nullptr);

    // In before the dialog runs; after OK the user's choices.
    UmdSectionArgs values;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Empty when the typed text can be taken; else the message.
    std::string Refusal(bool label, const std::string& typed) const;
    void ShowLabel();
    void ShowDevice();
    void FillCellList(QComboBox* list, int selected);

    QComboBox* colours_ = nullptr;
    QComboBox* firstCells_ = nullptr;
    QComboBox* lastCells_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QLabel* caption_ = nullptr;
};
