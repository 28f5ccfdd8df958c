#pragma once

#include "CDialog.h"
#include "SettingsEvent.h"
#include "SettingsFolderBrowser.h"

#include <array>
#include <string>

class QListWidgetItem;

// Where and when the source/destination list is exported: the export
// folder (chosen with Browse only) and the two export events, of which at
// most one is checked.
class CExportSettings : public CDialog
{
public:
    static constexpr int kResourceId = 112;
    static constexpr int kFolder = 1269;
    static constexpr int kBrowse = 1268;
    static constexpr int kEvents = 1041;

    using FolderBrowser = SettingsFolderBrowser::Browser;

    explicit CExportSettings(QWidget* parent = nullptr);

    void SetFolderBrowser(FolderBrowser browser) { browser_ = std::move(browser); }

    std::array<SettingsEvent, 2> events;
    std::string folder;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    void OnCommand(int id) override;

private:
    void Browse();
    void KeepOneChecked(QListWidgetItem* changed);

    FolderBrowser browser_;
};
