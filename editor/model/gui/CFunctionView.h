#pragma once

#include "CFunctionTreePane.h"

class CFxnAccess;

// The "Button Functions" pane: the panel functions grouped as their
// definition file groups them. Functions are dragged onto a key of the
// panel in the working view or double-clicked to go on the selected key.
class CFunctionView : public CFunctionTreePane
{
public:
    CFunctionView(const CFxnAccess& functions, CVarcAppData& drag, QWidget* parent = nullptr);

    // Fills the tree once; later calls change nothing.
    void OnInitialUpdate();

protected:
    bool IsQJTree() const override { return false; }
    void OnDoubleClick() override;

private:
    const CFxnAccess& functions_;
};
