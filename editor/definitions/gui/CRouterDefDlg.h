#pragma once

#include "CDialog.h"

#include <string>

class IndexedRows;

// "Router Definition": one router of the controller dialog's router list.
// The opener fills the members and reads them back after OK.
class CRouterDefDlg : public CDialog
{
public:
    static constexpr int kResourceId = 313;
    static constexpr int kIndex = 1022;
    static constexpr int kName = 1103;
    static constexpr int kType = 1144;
    static constexpr int kModel = 1140;
    static constexpr int kLevel = 1104;
    static constexpr int kDiscInput = 1105;
    static constexpr int kMonitorOutput = 1106;
    static constexpr int kSimulation = 1141;
    static constexpr int kRefresh = 1142;
    static constexpr int kDeleteRouter = 3;
    static constexpr int kNameLimit = 16;
    static constexpr int kHighestLevel = 32;

    explicit CRouterDefDlg(const IndexedRows& routers, QWidget* parent = nullptr);

    std::string index;
    std::string name;
    std::string type;
    std::string model;
    unsigned level = 0;
    bool simulate = false;
    bool refresh = true;
    std::string discInput;
    std::string monitorOutput;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ReadControls();
    bool Refuse(const char* message, int focus);

    const IndexedRows& routers_;
    // The name the dialog opened with: empty for a new router.
    std::string storedName_;
};
