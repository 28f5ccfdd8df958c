/*
 * Turns commands, button messages and mouse events into calls on the current editor, the mode's
 * page or the overview, and paints the view. Command ids go through a table to handlers that pass
 * on the remembered editor id and device name, while the editors' own buttons supply theirs
 * through RunCommandButton; both ways meet in the same Editor... forwarders. The mode string in
 * the application data decides where mouse input goes, which child windows show and what is drawn.
 * Save and Cancel both end in CloseDeviceTab, which returns the view to the overview.
 */
#include "CWorkingView.h"

#include "CConfNameFormatter.h"
#include "SystemOverviewPainter.h"

#include "CDeviceDescriptionBatch.h"
#include "CGridWidget.h"
#include "CMainWinTab.h"
#include "CQvlDataStore.h"
#include "CUButtonWidget.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CViewModeRules.h"
#include "CZEBQJDlg.h"
#include "MessageBox.h"
#include "Win1252.h"
#include "ZebTemplateLoads.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{

constexpr unsigned kCommandMessage = 0x0111;
// Editor ids 7 and 8 share one save path in EditorSave: it also writes the source and destination
// lists, and it is refused while the device editors are being updated.
constexpr int kSourcesEditor = 7;
constexpr int kDestinationsEditor = 8;

// A new command needs its id here beside its handler; without an entry the table has no handler to
// run for it.
constexpr CommandEntry<CWorkingView> kCommandEntries[] = {
    {CWorkingView::ID_OK, &CWorkingView::OnSaveCommand},
    {CWorkingView::ID_CANCEL, &CWorkingView::OnCancelCommand},
    {CWorkingView::ID_LOGICAL_PHYSICAL, &CWorkingView::OnLogicalPhysicalCommand},
    {CWorkingView::ID_PROGRAM, &CWorkingView::OnProgramCommand},
    {CWorkingView::ID_TEMPLATE_VIEW, &CWorkingView::OnTemplateViewCommand},
    {CWorkingView::ID_SELECT_TEMPLATE, &CWorkingView::OnSelectTemplateCommand},
    {CWorkingView::ID_SOURCE_STATUS, &CWorkingView::OnSourceStatusCommand},
    {CWorkingView::ID_DESTINATION_STATUS, &CWorkingView::OnDestinationStatusCommand},
    {CWorkingView::ID_DESCRIPTION, &CWorkingView::OnDescriptionCommand},
};

// The result refers to the live string, so it changes as soon as the mode does. Code that needs
// one mode throughout, as paintEvent does, must take a copy.
const std::string& CurrentMode()
{
    return TheAppData().currentView;
}

// Packs buttons and keyboard modifiers into one number. The shift binds tighter than the OR, so
// only the modifiers move down: the left button (1) with Shift (0x02000000) gives 0x0201. On a
// release, Qt no longer counts the released button among the buttons held.
unsigned FlagsOf(const QMouseEvent& event)
{
    return static_cast<unsigned>(event.buttons()) | static_cast<unsigned>(event.modifiers()) >> 16;
}

} // namespace

const CCommandTable<CWorkingView> CWorkingView::kCommands{kCommandEntries};

bool CWorkingView::OnCommand(int id)
{
    return kCommands.Execute(*this, id);
}

// For a command message the whole of wParam is the command id; for the other messages it is the id
// of the button that sent it. The answer is 0 in each case, so a sender can't learn here whether a
// command was known.
std::intptr_t CWorkingView::OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t)
{
    if (message == kCommandMessage)
        OnCommand(static_cast<int>(wParam));
    else
        OnInheritButton(message, wParam);
    return 0;
}

// The inherit button's double click toggles inheriting the default
// destination; its right click clears the default in the models that have one.
void CWorkingView::OnInheritButton(unsigned message, std::uintptr_t wParam)
{
    // Messages of other buttons end here, and without a current editor the right click does
    // nothing either, although it acts on the mode's page.
    if (wParam != static_cast<std::uintptr_t>(kInheritButton) || currentEditor_ == nullptr)
        return;
    if (message == CFENButton::kDoubleClick)
        currentEditor_->ToggleInheritDefaultDestination();
    else if (message == CFENButton::kRightClick && CViewModeRules::ClearsDefaultDestination(CurrentMode()))
        PageForMode(CurrentMode())->ClearDefaultDestination();
}

void CWorkingView::OnSaveCommand()
{
    EditorSave(editedEditorId_, editedDeviceName_);
}

void CWorkingView::OnCancelCommand()
{
    EditorCancel(editedEditorId_, editedDeviceName_);
}

void CWorkingView::OnLogicalPhysicalCommand()
{
    EditorLogicalPhysical(editedEditorId_, editedDeviceName_);
}

void CWorkingView::OnProgramCommand()
{
    EditorProgram(editedEditorId_, editedDeviceName_);
}

void CWorkingView::OnTemplateViewCommand()
{
    EditorToggleTemplateView(editedEditorId_, editedDeviceName_);
}

void CWorkingView::OnSelectTemplateCommand()
{
    EditorSelectTemplate(editedEditorId_, editedDeviceName_);
}

void CWorkingView::OnSourceStatusCommand()
{
    // The argument picks the side: 1 for the sources here, 0 for the destinations in the next
    // handler.
    if (currentEditor_ != nullptr)
        currentEditor_->ToggleCustomStatus(1);
}

void CWorkingView::OnDestinationStatusCommand()
{
    if (currentEditor_ != nullptr)
        currentEditor_->ToggleCustomStatus(0);
}

// The description dialog belongs to the definition editors; with a current
// editor the description entry of its device is selected for it.
void CWorkingView::OnDescriptionCommand()
{
    if (currentEditor_ != nullptr)
        if (CVarcApp* app = CVarcApp::Instance())
            app->SelectDeviceDescription(currentEditor_->EditedDeviceName());
}

// Saves the current editor, then the lists if the id is 7 or 8, and closes the tab only when
// everything succeeded; after a failure the edit stays open. The name is taken by value because
// callers pass the view's own member, which may change while the tab closes.
void CWorkingView::EditorSave(int editorId, std::string deviceName)
{
    const bool lists = editorId == kSourcesEditor || editorId == kDestinationsEditor;
    // Only the list editors wait for the busy mark; a device editor saves regardless. Returning
    // before saveInProgress is set leaves that flag untouched by a refused save.
    if (lists && TheAppData().editorsBusy.load() == 1)
    {
        ShowMessageBox("Processing/Updating Device Editors  PLEASE WAIT   ");
        return;
    }
    TheAppData().saveInProgress = true;
    // Having no current editor counts as saved, so the tab still closes. The lists are written
    // only after the editor's own save succeeded.
    bool saved = currentEditor_ == nullptr || currentEditor_->Save();
    if (saved && lists)
        saved = SaveSourceDestinationLists();
    // The lists belong to the controller: their save leaves the controller's
    // own tab, and the edit it may hold parked, open.
    if (saved)
        CloseDeviceTab(lists ? std::string() : deviceName, false);
    TheAppData().saveInProgress = false;
}

// A saved list's renames and removals go to every device editor, then the
// journal that carried them is emptied; the description marks of the whole
// Save reach the list file in one write.
bool CWorkingView::SaveSourceDestinationLists()
{
    // Must stay a named local: it then lives until the function returns, by the early return as
    // well, and so spans the list save and the updates below. A temporary would end on its own
    // line.
    const CDeviceDescriptionBatch descriptions;
    CWorkingViewPage* lists = PageForMode("srcdesteditor");
    // A missing list page is no failure: the device editors are still updated and the save counts
    // as done.
    if (lists != nullptr && !lists->SaveLists())
        return false;
    CVarcApp* app = CVarcApp::Instance();
    if (app != nullptr && app->GetDocument() != nullptr)
    {
        // The editors are updated before the journal is cleared; the other way round, the renames
        // and removals would be gone before they reached them.
        app->GetDocument()->dataStore.UpdateAllEditors();
        app->GetDocument()->dataStore.ClearEdits(1);
    }
    return true;
}

// The edit is ended while the editor is still current and its session still exists; only then are
// session and tab removed. The flag covers the whole sequence, so code called from it can tell a
// cancel from a save.
void CWorkingView::EditorCancel(int, std::string deviceName)
{
    TheAppData().cancelInProgress = true;
    if (currentEditor_ != nullptr)
        currentEditor_->EndEdit();
    CloseDeviceTab(deviceName, true);
    TheAppData().cancelInProgress = false;
}

// Save passes false and removes the tab before the edit session; Cancel passes true and removes
// the session first. The two RemoveTab conditions exclude each other, so the tab is removed once
// either way. The view ends in the overview even when there is no application object.
void CWorkingView::CloseDeviceTab(const std::string& deviceName, bool sessionFirst)
{
    CVarcApp* app = CVarcApp::Instance();
    CVarcDoc* document = app != nullptr ? app->GetDocument() : nullptr;
    if (app != nullptr && !sessionFirst)
        app->tabList.RemoveTab(deviceName);
    if (document != nullptr)
        document->sessionEditor.RemoveEditSession(deviceName);
    if (app != nullptr && sessionFirst)
        app->tabList.RemoveTab(deviceName);
    if (app != nullptr)
    {
        app->FillMainTabs();
        app->SelectView("mainview");
    }
    else
        TheAppData().currentView = "mainview";
    SelectEditorForModel("mainview");
    if (tabStrip_ != nullptr)
        tabStrip_->ResetToSystem();
    // A page covering the whole view keeps its paint from running: the
    // overview's windows show now, not at the next paint.
    ShowModeWindows(CurrentMode());
    update();
}

void CWorkingView::EditorProgram(int, std::string)
{
    if (currentEditor_ == nullptr)
        return;
    // Both resets come before programming starts, so that counts left by an earlier run don't
    // carry over into this one.
    TheAppData().templateReloadCount = 0;
    ZebTemplateLoads::Reset();
    currentEditor_->SaveAndProgram();
}

void CWorkingView::EditorLogicalPhysical(int, std::string)
{
    if (currentEditor_ == nullptr)
        return;
    // The level names come from the view's own JR4 editor, whichever editor is current and
    // receives them.
    std::array<std::string, CJR4Editor::kLevelSlots> names;
    jr4Editor_.GetLevelNameArray(names);
    currentEditor_->EditLogicalToPhysical(names, 0);
}

// Several forwarders ignore the id or the name and act on the current editor alone. They keep the
// common parameter list because RunCommandButton stores them all as one member pointer type.
void CWorkingView::EditorToggleTemplateView(int, std::string)
{
    if (currentEditor_ != nullptr)
        currentEditor_->ToggleTemplateView();
}

void CWorkingView::EditorSelectTemplate(int, std::string)
{
    if (currentEditor_ != nullptr)
        currentEditor_->SelectTemplatePanel();
}

void CWorkingView::EditorValidateNames(int editorId, std::string)
{
    if (currentEditor_ != nullptr)
        currentEditor_->ValidateFourCharNames(editorId);
}

void CWorkingView::EditorCustomStatus(int editorId, std::string)
{
    if (currentEditor_ != nullptr)
        currentEditor_->EditCustomStatus(editorId);
}

void CWorkingView::EditorEditGroupNames(int editorId, std::string)
{
    if (currentEditor_ != nullptr)
        currentEditor_->EditGroupNames(editorId);
}

void CWorkingView::EditorEditDevice(int, std::string)
{
    if (currentEditor_ != nullptr)
        currentEditor_->EditDevice();
}

void CWorkingView::EditorGroupDelete(int editorId, std::string deviceName)
{
    if (currentEditor_ != nullptr)
        currentEditor_->DeleteGroup(editorId, deviceName);
}

void CWorkingView::EditorDelete(int editorId, std::string deviceName)
{
    if (currentEditor_ != nullptr)
        currentEditor_->DeleteDevice(editorId, deviceName);
}

void CWorkingView::EditorAddDevice(int editorId, std::string deviceName)
{
    if (currentEditor_ != nullptr)
        currentEditor_->AddDevice(editorId, deviceName);
}

void CWorkingView::EditorAddGroup(int editorId, std::string deviceName)
{
    if (currentEditor_ != nullptr)
        currentEditor_->AddGroup(editorId, deviceName);
}

void CWorkingView::EditorStore(int editorId, std::string deviceName)
{
    if (currentEditor_ != nullptr)
        currentEditor_->Store(editorId, deviceName);
}

void CWorkingView::EditorReplicate(int editorId, std::string deviceName)
{
    if (currentEditor_ != nullptr)
        currentEditor_->Replicate(editorId, deviceName);
}

void CWorkingView::EditorVerify(int editorId, std::string deviceName)
{
    if (currentEditor_ != nullptr)
        currentEditor_->Verify(editorId, deviceName);
}

// With an editor open the name goes to it and the face is redrawn; otherwise an open QJ panel
// dialog takes it, and this view has nothing to redraw. AssignDestination follows the same order,
// while AssignFunction has no dialog to fall back on.
void CWorkingView::AssignSource(const std::string& name)
{
    if (currentEditor_ != nullptr)
    {
        currentEditor_->AssignSource(name);
        RedrawFaceAfterKeyChange();
    }
    else if (CZEBQJDlg* dialog = QJPanelDialog())
        dialog->AssignSource(name, true, true, true);
}

void CWorkingView::AssignDestination(const std::string& name)
{
    if (currentEditor_ != nullptr)
    {
        currentEditor_->AssignDestination(name);
        RedrawFaceAfterKeyChange();
    }
    else if (CZEBQJDlg* dialog = QJPanelDialog())
        dialog->AssignDestination(name, true, true, true);
}

void CWorkingView::AssignFunction(const std::string& function, const std::string& value)
{
    if (currentEditor_ == nullptr)
        return;
    currentEditor_->AssignFunction(function, value);
    RedrawFaceAfterKeyChange();
}

// The editors invalidate the keys their own rules name, and those leave
// out some keys they change (a cleared key, the keys a pick passes over):
// the whole face is drawn anew after every key action, so that it never
// shows what a key no longer holds. A full redraw asked for elsewhere
// (a tab change) only hid this now and then.
void CWorkingView::RedrawFaceAfterKeyChange()
{
    update();
}

// The editors' own command buttons call the forwarder named on them, with
// the editor and device of the button's context.
void CWorkingView::RunCommandButton(int buttonId)
{
    using Forwarder = void (CWorkingView::*)(int, std::string);
    // Built once, on the first click, and shared by later ones. A command missing from the map is
    // silently ignored, as is an unknown button id.
    static const std::map<CUButton::Command, Forwarder> kForwarders = {
        {CUButton::kSave, &CWorkingView::EditorSave},
        {CUButton::kCancel, &CWorkingView::EditorCancel},
        {CUButton::kAddDevice, &CWorkingView::EditorAddDevice},
        {CUButton::kAddGroup, &CWorkingView::EditorAddGroup},
        {CUButton::kReplicate, &CWorkingView::EditorReplicate},
        {CUButton::kEditDevice, &CWorkingView::EditorEditDevice},
        {CUButton::kDeleteGroup, &CWorkingView::EditorGroupDelete},
        {CUButton::kDelete, &CWorkingView::EditorDelete},
        {CUButton::kStore, &CWorkingView::EditorStore},
        {CUButton::kVerify, &CWorkingView::EditorVerify},
        {CUButton::kProgram, &CWorkingView::EditorProgram},
        {CUButton::kLogicalPhysical, &CWorkingView::EditorLogicalPhysical},
        {CUButton::kSelectTemplate, &CWorkingView::EditorSelectTemplate},
        {CUButton::kEditGroupNames, &CWorkingView::EditorEditGroupNames},
        {CUButton::kCustomStatus, &CWorkingView::EditorCustomStatus},
        {CUButton::kValidateNames, &CWorkingView::EditorValidateNames},
    };
    const auto button = commandButtons_.find(buttonId);
    if (button == commandButtons_.end())
        return;
    // Id and name are read from the button before the forwarder starts, and the name is copied
    // into its parameter, so a Save or Cancel that closes the tab keeps a valid name to the end.
    const CUButton& command = button->second->Command();
    const auto found = kForwarders.find(command.ClickCommand());
    if (found != kForwarders.end())
        (this->*found->second)(command.EditorId(), command.DeviceName());
}

// The page sees the release before dropPending is cleared, so it can still find a pending drop.
// The clearing happens in every mode, or a drop let go where releases aren't forwarded would stay
// pending.
void CWorkingView::OnLButtonUp(unsigned, QPoint point)
{
    const std::string& mode = CurrentMode();
    if (CViewModeRules::ForwardsButtonUp(mode))
    {
        if (CWorkingViewPage* page = PageForMode(mode))
            page->OnButtonUp(0, point);
        RedrawFaceAfterKeyChange();
    }
    TheAppData().dropPending = 0;
}

// Unlike the click handlers, this asks for no repaint of the face, which would otherwise follow
// every movement of the mouse.
void CWorkingView::OnMouseMove(unsigned flags, QPoint point)
{
    if (currentEditor_ != nullptr && CViewModeRules::ForwardsMouseMove(CurrentMode()))
        currentEditor_->OnPanelMouseMove(flags, point.x(), point.y());
}

// In the overview a right click opens the device menu; elsewhere it goes to
// the current editor.
void CWorkingView::OnRButtonDown(unsigned flags, QPoint point)
{
    if (CurrentMode() == "mainview")
        ShowDeviceMenu(point);
    else if (currentEditor_ != nullptr)
    {
        currentEditor_->OnPanelRButtonDown(flags, point.x(), point.y());
        RedrawFaceAfterKeyChange();
    }
}

void CWorkingView::OnLButtonDblClk(unsigned flags, QPoint point)
{
    if (CurrentMode() == "mainview")
        OpenDeviceAt(point);
    else if (currentEditor_ != nullptr && CViewModeRules::ForwardsDoubleClick(CurrentMode()))
    {
        currentEditor_->OnPanelLButtonDblClk(flags, point.x(), point.y());
        RedrawFaceAfterKeyChange();
    }
}

void CWorkingView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(FlagsOf(*event), event->position().toPoint());
    QWidget::mouseReleaseEvent(event);
}

void CWorkingView::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(FlagsOf(*event), event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

// A left press matters only in the overview, where it selects a device; on the editors' faces the
// left button acts on its release. QWidget's own handler ignores the event, so Qt offers it to the
// parent widget as well.
void CWorkingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        OnRButtonDown(FlagsOf(*event), event->position().toPoint());
    if (event->button() == Qt::LeftButton && CurrentMode() == "mainview")
        SelectDeviceAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void CWorkingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(FlagsOf(*event), event->position().toPoint());
    // QWidget's handler calls mousePressEvent, which is overridden above. The second press of a
    // quick right double click thus still reaches OnRButtonDown, and a left one selects the device
    // again if the overview is still the mode.
    QWidget::mouseDoubleClickEvent(event);
}

void CWorkingView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (frameStatusUpdate_)
        frameStatusUpdate_();
}

void CWorkingView::paintEvent(QPaintEvent*)
{
    // A copy, so that the windows shown, the drawing and the smallest size all follow one mode
    // even if something called here changes it.
    const std::string mode = CurrentMode();
    // The child windows are set before the painter opens, so the drawing below finds the mode's
    // grids and window already showing.
    ShowModeWindows(mode);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    DrawMode(painter, mode);
    // A face learns the height it needs as it is drawn.
    KeepSmallestSize(PageForMode(mode));
    if (frameStatusUpdate_)
        frameStatusUpdate_();
}

// Exactly the mode's grids and window show; the embedded panels sit 5
// pixels inside the top-left corner.
void CWorkingView::ShowModeWindows(const std::string& mode)
{
    // Grids not yet created are skipped. With no page for the mode, the loop further down hides
    // every page's window, since none equals the null page.
    const std::vector<CWorkingViewGrids::Grid> shown = CViewModeRules::GridsShown(mode);
    for (int grid = 0; grid < CWorkingViewGrids::kGridCount; ++grid)
    {
        if (grids_[grid] != nullptr)
            grids_[grid]->setVisible(std::find(shown.begin(), shown.end(), grid) != shown.end());
    }
    CWorkingViewPage* modePage = PageForMode(mode);
    HideStandardButtonsOutsidePanels(modePage);
    KeepSmallestSize(modePage);
    for (auto& [key, page] : pages_)
    {
        QWidget* window = page->Window();
        if (window == nullptr)
            continue;
        window->setVisible(page.get() == modePage);
        if (page.get() == modePage)
            window->move(CWorkingViewPage::kWindowInset, CWorkingViewPage::kWindowInset);
    }
}

// A window smaller than the page works in scrolls the view.
void CWorkingView::KeepSmallestSize(const CWorkingViewPage* page)
{
    // A mode without a page gets 0 by 0, which lifts the minimum an earlier, larger face left
    // behind and lets the view shrink again.
    const QSize smallest = page != nullptr ? page->SmallestView() : QSize(0, 0);
    if (minimumSize() != smallest)
        setMinimumSize(smallest);
}

void CWorkingView::DrawMode(QPainter& painter, const std::string& mode)
{
    if (mode == "mainview")
    {
        DrawOverview(painter);
        return;
    }
    CWorkingViewPage* page = PageForMode(mode);
    if (page == nullptr)
    {
        painter.setBrush(Qt::white);
        // One pixel less each way keeps the outline inside: in a view 100 wide the rectangle is 99
        // wide, and its right edge falls on the last column, 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // A page without a window is painted straight onto the view. One with a window paints itself
    // as a child widget and only has to be fitted to the view's size.
    if (page->Window() == nullptr)
        page->Draw(painter);
    else
        page->FitToView(size());
}

// The installation's diagram; it records where each device's icon lies.
void CWorkingView::DrawOverview(QPainter& painter)
{
    CVarcApp* app = CVarcApp::Instance();
    CVarcDoc* document = app != nullptr ? app->GetDocument() : nullptr;
    // Without a document only the grey background from paintEvent remains.
    if (document == nullptr)
        return;
    SystemOverviewPainter overview(document->dataStore);
    overview.SetSmallIcons(CConfNameFormatter::GetSmallIcons() != 0);
    overview.Draw(painter, width());
    // Drawn last, so that the mark lies over the diagram.
    DrawPasteMark(painter);
}
