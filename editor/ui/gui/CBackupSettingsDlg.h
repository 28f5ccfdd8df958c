#pragma once

#include "CDialog.h"
#include "SettingsEvent.h"
#include "SettingsFolderBrowser.h"

#include <array>
#include <string>

// The data-store backup settings: the backup folder (chosen with Browse
// only), the events that make a backup, and whether the folder of a backup
// made from the menu may be renamed.
class CBackupSettingsDlg : public CDialog
{
public:
    static constexpr int kResourceId = 414;
    static constexpr int kFolder = 1256;
    static constexpr int kBrowse = 1257;
    static constexpr int kEvents = 1041;
    static constexpr int kAllowRename = 1216;

    using FolderBrowser = SettingsFolderBrowser::Browser;

    explicit CBackupSettingsDlg(QWidget* parent = nullptr);

    void SetFolderBrowser(FolderBrowser browser) { browser_ = std::move(browser); }

    std::array<SettingsEvent, 4> events;
    std::string folder;
    bool allowRename = false;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    void OnCommand(int id) override;

private:
    void Browse();

    FolderBrowser browser_;
};
