/*
 * Hands the shared dialog its QJ32 table; being static, Variant() can run before the base class is
 * constructed.
 */
#pragma once

#include "CPanelEmulatorDlg.h"

// The main dialog of QJ32PanelEmulator.
class CQJ32PanelEmulatorDlg : public CPanelEmulatorDlg
{
    Q_OBJECT
public:
    explicit CQJ32PanelEmulatorDlg(const QString& settingsFolder, QWidget* parent = nullptr)
        : CPanelEmulatorDlg(Variant(), settingsFolder, parent)
    {
    }

    static const PanelVariant& Variant();
};
