#pragma once

#include "CDialog.h"

#include <array>
#include <string>

class QListWidget;

// Asks for the model of a new control panel: every panel model the editor
// configures, in a list that is always open, sorted, with "Unknown" chosen
// at first. A double-click on a model is OK.
class CKORNewPanelTypeSelDlg : public CDialog
{
public:
    static constexpr int kResourceId = 270;
    static constexpr int kModel = 1077;
    static constexpr std::array<const char*, 42> kModels = {
        "Unknown",  "KOR-2",    "KOR-32",    "ZEB-2",     "ZEB-36",    "ZEB-36-2", "KOR-64/8",  "ZEB-64",   "ZEB-48",
        "ZEB-32",   "ZEB-72",   "ZEB-72-2",  "ZEB-UMD",   "ZEB-128",   "ZEB-192",  "KOR-XY/16", "ZEB-XY",   "ZEB-MX",
        "ZEB-SX",   "KOR-SD16", "KOR-SX/16", "KOR-MX/16", "DYM-16160", "DYM-1602", "DYM-260",   "DYM-1605", "DYM-30",
        "DYM-1610", "DYM-1600", "DYMD",      "BE-4",      "DYM-1910",  "DYM-40",   "ZEBMMA",    "ZEBMMB",   "ZEB-GPIO",
        "ZEBDTA",   "ZEBDTB",   "ZEB-1",     "ZEB-QJ32",  "ZEB-QJ80",  "ZEB-QJ16"};

    explicit CKORNewPanelTypeSelDlg(QWidget* parent = nullptr);

    // The model chosen; empty until OK.
    std::string model;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    QListWidget* list_ = nullptr;
};
