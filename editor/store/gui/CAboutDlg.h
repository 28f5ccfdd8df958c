#pragma once

#include "CDialog.h"

// "About VarcV4": the program's icon, its version, a picture and a link to
// the help pages.
class CAboutDlg : public CDialog
{
public:
    static constexpr int kResourceId = 100;
    static constexpr int kIcon = 1340;
    static constexpr int kVersion = 1339;
    static constexpr int kPicture = 1341;
    static constexpr int kHelpLink = 1372;

    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    void ShowPictures();
    void MakeHelpLink();
};
