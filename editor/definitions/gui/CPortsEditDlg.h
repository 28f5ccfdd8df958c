#pragma once

#include "CDialog.h"
#include "SerialPortRows.h"

#include <vector>

class CSerialPorts;

// "Configure Serial Ports": the controller's six serial ports in a list,
// the selected one edited through five drop-down lists.
class CPortsEditDlg : public CDialog
{
public:
    static constexpr int kResourceId = 106;
    static constexpr int kPortText = 1220;
    static constexpr int kProtocol = 1183;
    static constexpr int kBaud = 1184;
    static constexpr int kDataBits = 1185;
    static constexpr int kParity = 1186;
    static constexpr int kStopBits = 1187;
    static constexpr int kList = 1219;
    static constexpr int kSave = 1359;

    explicit CPortsEditDlg(CSerialPorts& ports, QWidget* parent = nullptr);

    // Makes the row the selected one and shows it in the choices.
    void SelectRow(int row);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

private:
    void ShowRows();
    void OnChoiceChanged();

    CSerialPorts& ports_;
    std::vector<SerialPortRows::Row> rows_;
    int selected_ = -1;
    bool showing_ = false;
};
