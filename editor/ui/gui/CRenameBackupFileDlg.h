#pragma once

#include "CDialog.h"

#include <string>

// The name of the folder a backup made from the menu goes into, one folder
// inside the backup root: not empty, not taken, no "\", "/" or ":", and
// neither "." nor "..". Cancel keeps the proposed name.
class CRenameBackupFileDlg : public CDialog
{
public:
    static constexpr int kResourceId = 111;
    static constexpr int kName = 1250;

    explicit CRenameBackupFileDlg(QWidget* parent = nullptr);

    // In: the proposed name and the backup root; out: the final name.
    std::string name;
    std::string backupDirectory;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The refusal for the name, or empty when it is acceptable.
    std::string Refusal(const std::string& candidate) const;

    std::string proposed_;
};
