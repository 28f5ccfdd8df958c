#pragma once

#include "CDialog.h"

#include <string>
#include <vector>

class IndexedRows;

// "Level Definition": one level of the controller dialog's level list,
// with the router it belongs to and the levels it follows.
class CLevelDefineDlg : public CDialog
{
public:
    static constexpr int kResourceId = 317;
    static constexpr int kIndex = 1022;
    static constexpr int kName = 1122;
    static constexpr int kType = 1121;
    static constexpr int kRouter = 1123;
    static constexpr int kFollow = 1261;
    static constexpr int kDiscInput = 1105;
    static constexpr int kNameLimit = 16;

    CLevelDefineDlg(const IndexedRows& levels, std::vector<std::string> routerNames, QWidget* parent = nullptr);

    std::string index;
    std::string name;
    std::string type;
    std::string router;
    std::string follow;
    std::string discInput;
    // Nothing sets it; an applied edit writes it into the empty column.
    std::string signalType;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FillFollowLevels();
    std::string CheckedFollowLevels() const;
    bool Refuse(const char* message, int focus);

    const IndexedRows& levels_;
    std::vector<std::string> routerNames_;
    // The name the dialog opened with: empty for a new level.
    std::string storedName_;
};
