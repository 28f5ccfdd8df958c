#pragma once

#include "CDialog.h"

#include <string>

class CJR4Editor;

// "Add/Edit  Alternate JR4 port": the name, address and port of the one
// alternate controller port. Saving replaces every alternate port of the
// model with the one shown and stores the model under the controller.
class CAddJR4Port : public CDialog
{
public:
    static constexpr int kResourceId = 602;
    static constexpr int kName = 1480;
    static constexpr int kAddress = 1481;
    static constexpr int kPort = 1482;
    static constexpr int kDefaultPort = 5001;

    explicit CAddJR4Port(CJR4Editor& model, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CJR4Editor& model_;
    int port_ = kDefaultPort;
};
