#pragma once

#include "CDialog.h"
#include "IMessageTarget.h"
#include "LevelAssignment.h"

class CQVListCtrl;

// "Logical to Physical Level Assignment": which physical level each of a
// panel's logical levels uses, picked by name in place. A physical level
// picked twice is reported in the error list and both cells are coloured.
class CLogtoPhy : public CDialog, public IMessageTarget
{
public:
    static constexpr int kResourceId = 473;
    static constexpr int kList = 1288;
    static constexpr int kErrors = 1289;
    static constexpr int kSetDefaults = 1290;
    static constexpr int kChoiceColumn = 2;
    static constexpr uint32_t kErrorColour = 0xC8C8FF; // RGB(255, 200, 200)

    CLogtoPhy(const LevelAssignment::Names& physicalNames, int rows, const LevelAssignment::Map& assignment,
              QWidget* parent = nullptr);

    const LevelAssignment::Map& Assignment() const { return assignment_.Assignment(); }
    CQVListCtrl& List() const { return *list_; }

    void PostMessage(unsigned, std::uintptr_t, std::intptr_t) override {}
    std::intptr_t SendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;

private:
    LevelAssignment::Names Chosen() const;
    void OnSetDefaults();
    void OnErrorSelected();

    LevelAssignment assignment_;
    LevelAssignment::Names physicalNames_;
    CQVListCtrl* list_;
};
