#pragma once

#include "IFunctionTreeHost.h"

class CWorkingView;

// What the main window's function trees reach of its working view: drops
// and double-clicks go to the key being edited, the system model names the
// levels, and the QJ panel shown gives the multiple insert its rows.
class CFunctionTreeHost : public IFunctionTreeHost
{
public:
    explicit CFunctionTreeHost(CWorkingView& view) : view_(view) {}

    QWidget* WorkingView() override;
    void DropOnWorkingView(QPoint workingViewPoint) override;
    void AssignFunction(const std::string& text, const std::string& parentText) override;
    void AssignQJFunction(const std::string& text, uint32_t data) override;
    void AssignQJFunctionRange(const std::string& text, uint32_t data, int count) override;
    // The rows of the QJ key grid's selected range; 0 while no QJ panel shows.
    int SelectedKeyRowCount() override;
    int MultipleInsertLimit() override;
    int NextInsertRow() override;
    const CJR4Editor* SystemModel() override;

private:
    CWorkingView& view_;
};
