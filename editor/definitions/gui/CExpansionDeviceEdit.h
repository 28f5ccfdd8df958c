#pragma once

#include "CDialog.h"

#include <string>

// "Expansion Devices Edit": the name, address and configuration port of one
// expander controller.
class CExpansionDeviceEdit : public CDialog
{
public:
    static constexpr int kResourceId = 601;
    static constexpr int kName = 1477;
    static constexpr int kAddress = 1478;
    static constexpr int kPort = 1479;

    explicit CExpansionDeviceEdit(QWidget* parent = nullptr);

    std::string name;
    std::string ipAddress;
    int port = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
