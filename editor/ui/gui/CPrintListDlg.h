#pragma once

#include "CDialog.h"

// "Printing Options" before a source or destination list is printed: the
// levels (the default) or each device's long name and description, and for
// destinations the width of a level column in characters.
class CPrintListDlg : public CDialog
{
public:
    static constexpr int kResourceId = 509;
    static constexpr int kPrintLevels = 1317;
    static constexpr int kPrintLongNames = 1318;
    static constexpr int kColumnSizeLabel = 1328;
    static constexpr int kColumnSize = 1329;
    static constexpr int kSourceMode = 7;
    static constexpr int kDestinationMode = 8;
    static constexpr int kMinColumnSize = 10;
    static constexpr int kMaxColumnSize = 32;

    explicit CPrintListDlg(int listMode, QWidget* parent = nullptr);

    // After IDOK: whether long names and descriptions were chosen.
    bool LongNames() const { return longNames_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool IsDestinationMode() const { return listMode_ == kDestinationMode; }
    void ShowColumnSize();
    // False, with the message shown, for a size out of range.
    bool TakeColumnSize();

    int listMode_;
    bool longNames_ = false;
};
