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
    // The help pages' first page, in the program's folder.
    static constexpr const char* kHelpTarget = "HTML/index.html";

    explicit CAboutDlg(QWidget* parent = nullptr);

    // Where the help link leads: the help pages beside the program.
    static QString HelpPath();

protected:
    bool OnInitDialog() override;

private:
    void ShowPictures();
    void MakeHelpLink();
};
