#include "CSrcDestEditorPage.h"

#include "CDeviceLinker.h"
#include "CFENButton.h"
#include "CSrcDestPanel.h"
#include "CVarcSettings.h"
#include "CWorkingView.h"
#include "SrcDestPanelLayout.h"
#include "Win1252.h"

#include <QPushButton>

namespace
{
constexpr const char* kDeviceLinker = "Device Linker";
constexpr const char* kHiddenCaption = "Add Group";

QSize FittedSize(QSize viewSize)
{
    return viewSize - QSize(2 * CWorkingViewPage::kWindowInset, 2 * CWorkingViewPage::kWindowInset);
}

// The command button's id, from the control name the view gives it.
int CommandButtonId(const QPushButton& button)
{
    return button.objectName().mid(2).toInt();
}
} // namespace

CSrcDestEditorPage::CSrcDestEditorPage(CWorkingView& view)
    : view_(view), panel_(std::make_unique<CSrcDestPanel>(editor_))
{
}

CSrcDestEditorPage::~CSrcDestEditorPage() = default;

QWidget* CSrcDestEditorPage::Window()
{
    return panel_.get();
}

bool CSrcDestEditorPage::HoldsUnsavedEdit() const
{
    return editor_.IsModified() || panel_->List().IsEditingCell();
}

void CSrcDestEditorPage::Open(const OpenRequest& request)
{
    const int mode = request.caption == "Destinations" ? CSrcDestEditor::kDestinations : CSrcDestEditor::kSources;
    editor_.OpenDevice(mode);
    panel_->resize(FittedSize(view_.size()));
    panel_->FitColumns();
    SeatCommandButtons();
    PlaceCommandButtons();
    panel_->ShowValidationChecked(TheSettings().check4Char == 1);
    panel_->update();
}

// The view's size changes with the panes of the mode, which show after the
// page opened: the panel follows it, so that the button margin, its panels
// and the legend stay inside the view.
void CSrcDestEditorPage::FitToView(QSize viewSize)
{
    const QSize fitted = FittedSize(viewSize);
    if (panel_->size() == fitted)
        return;
    panel_->resize(fitted);
    PlaceCommandButtons();
    panel_->update();
}

void CSrcDestEditorPage::PlaceCommandButtons()
{
    for (QPushButton* button : panel_->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setGeometry(panel_->ButtonRect(ToWin1252(button->text())));
}

// The view makes the editors' command buttons once; here the panel takes
// those of its layout (so they show and hide with it), each running the
// view's command of its caption for this list, and hides the others.
void CSrcDestEditorPage::SeatCommandButtons()
{
    for (QPushButton* button : view_.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (dynamic_cast<CFENButton*>(button) == nullptr)
            button->hide();
    for (const auto& group : SrcDestPanelLayout::ButtonGroups())
        for (const std::string& caption : group)
        {
            QPushButton* button = FindCommandButton(caption);
            if (button == nullptr)
                continue;
            button->setParent(panel_.get());
            button->setVisible(caption != kHiddenCaption);
            view_.SetCommandContext(CommandButtonId(*button), editor_.Mode(), editor_.ObjectName(), caption);
            if (caption == kDeviceLinker && !linkerConnected_)
            {
                QObject::connect(button, &QPushButton::clicked, panel_.get(), [this] { OpenDeviceLinker(); });
                linkerConnected_ = true;
            }
        }
}

QPushButton* CSrcDestEditorPage::FindCommandButton(const std::string& caption) const
{
    const QString text = FromWin1252(caption);
    for (QWidget* parent : {static_cast<QWidget*>(&view_), static_cast<QWidget*>(panel_.get())})
        for (QPushButton* button : parent->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (button->text() == text && dynamic_cast<CFENButton*>(button) == nullptr)
                return button;
    return nullptr;
}

void CSrcDestEditorPage::OpenDeviceLinker()
{
    CDeviceLinker linker(editor_.Mode(), editor_.List(), editor_.Model(), panel_.get());
    linker.DoModal();
}
