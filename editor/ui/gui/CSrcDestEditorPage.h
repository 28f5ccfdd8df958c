#pragma once

#include "CSrcDestEditor.h"
#include "CWorkingViewPage.h"

#include <memory>
#include <string>

class CSrcDestPanel;
class CWorkingView;
class QPushButton;

// The source/destination editor as the page of the Sources and
// Destinations tabs: the editor with its panel, the view's command buttons
// seated at the panel's button places, the tab's leave check as the
// editor's store of the edit session, and the lists' validation and save.
class CSrcDestEditorPage : public CWorkingViewPage
{
public:
    explicit CSrcDestEditorPage(CWorkingView& view);
    ~CSrcDestEditorPage() override;

    CVarcEditor* Editor() override { return &editor_; }
    QWidget* Window() override;
    void Open(const OpenRequest& request) override;
    int Leave() override { return editor_.StoreEditSession(false, false); }
    // A name still typed into a cell counts: leaving the page stores it.
    bool HoldsUnsavedEdit() const override;
    bool SaveLists() override { return editor_.SaveList() != 0; }
    void FitToView(QSize viewSize) override;

    CSrcDestEditor& SrcDestEditor() { return editor_; }
    CSrcDestPanel& Panel() { return *panel_; }

private:
    void SeatCommandButtons();
    void PlaceCommandButtons();
    QPushButton* FindCommandButton(const std::string& caption) const;
    void OpenDeviceLinker();

    CWorkingView& view_;
    CSrcDestEditor editor_;
    std::unique_ptr<CSrcDestPanel> panel_;
    bool linkerConnected_ = false;
};
