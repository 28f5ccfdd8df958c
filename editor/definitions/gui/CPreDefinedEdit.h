#pragma once

#include "CDialog.h"

#include <string>

// "Create pre-defined controllers": the name, address and two ports of one
// pre-defined controller.
class CPreDefinedEdit : public CDialog
{
public:
    static constexpr int kResourceId = 502;
    static constexpr int kName = 1005;
    static constexpr int kAddress = 1303;
    static constexpr int kNmsPort = 1007;
    static constexpr int kConfigPort = 1304;

    explicit CPreDefinedEdit(QWidget* parent = nullptr);

    std::string name;
    std::string ipAddress;
    int nmsPort = 0;
    int configPort = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
