/*
 * Hands the shared dialog its QJ80 table; being static, Variant() can run before the base class is
 * constructed.
 */
#pragma once

#include "CPanelEmulatorDlg.h"

// The main dialog of QJ80PanelEmulator.
class CQJ80PanelEmulatorDlg : public CPanelEmulatorDlg
{
    Q_OBJECT
public:
    explicit CQJ80PanelEmulatorDlg(const QString& settingsFolder, QWidget* parent = nullptr)
        : CPanelEmulatorDlg(Variant(), settingsFolder, parent)
    {
    }

    static const PanelVariant& Variant();
};
