/*
 * Hands the shared dialog its QJ16 table; being static, Variant() can run before the base class is
 * constructed.
 */
#pragma once

#include "CPanelEmulatorDlg.h"

// The main dialog of QJ16PanelEmulator.
class CQJ16PanelEmulatorDlg : public CPanelEmulatorDlg
{
    Q_OBJECT
public:
    explicit CQJ16PanelEmulatorDlg(const QString& settingsFolder, QWidget* parent = nullptr)
        : CPanelEmulatorDlg(Variant(), settingsFolder, parent)
    {
    }

    static const PanelVariant& Variant();
};
