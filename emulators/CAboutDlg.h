#pragma once

#include "PanelVariant.h"

#include <QDialog>

// The about box: the program's icon, its name and version, and "OK".
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    CAboutDlg(const PanelVariant& variant, QWidget* parent);
};
