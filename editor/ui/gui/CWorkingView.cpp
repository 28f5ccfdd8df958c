/*
 * Makes the editor pages from a table, registers their editors, and holds the grids and command
 * buttons that belong to the view. The constructor only creates the pages; OnInitialUpdate then
 * embeds them, gives their editors this view and builds the grids, and the destructor takes the
 * editors out of the registry again. Modes are turned into page keys by CViewModeRules, and
 * requests about tabs are passed to a tab strip that may be absent.
 */
#include "CWorkingView.h"

#include "CGridWidget.h"
#include "CLogtoPhy.h"
#include "MessageBox.h"
#include "CMainWinTab.h"
#include "CStatusRecordEvent.h"
#include "CUButtonWidget.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CViewModeRules.h"
#include "CWorkingViewEditors.h"
#include "CZebSourceEditor.h"
#include "DialogControlFactory.h"
#include "ImportProgressRecord.h"
#include "Win1252.h"

#include <QCoreApplication>

CWorkingView::CWorkingView(const CWorkingViewTable& table, QWidget* parent)
    : QWidget(parent), messages_([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                                 { return OnMessage(message, wParam, lParam); })
{
    setObjectName("Main");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    for (const CWorkingViewTable::Entry& entry : table.Entries())
    {
        // A start asked to stop drops the window unshown: it needs no
        // more pages.
        if (CVarcApp::StopRequested())
            return;
        // The page gets this view while it is still being constructed; embedding waits for
        // OnInitialUpdate.
        pages_[entry.key] = entry.create(*this);
        if (CVarcEditor* editor = pages_[entry.key]->Editor())
            CWorkingViewEditors::Instance().SetModelEditor(entry.key, editor);
    }
}

CWorkingView::~CWorkingView()
{
    for (auto& [key, page] : pages_)
    {
        if (CVarcEditor* editor = page->Editor())
        {
            // The pages are members and are destroyed after this body, so their editors have to
            // let go of the view here, while it is still whole.
            editor->SetWorkingView(nullptr);
            // The entry is cleared only while it still names this editor; one that has since been
            // set to another editor stays.
            if (CWorkingViewEditors::Instance().ModelEditor(key) == editor)
                CWorkingViewEditors::Instance().SetModelEditor(key, nullptr);
            // For an editor of another class the cast gives null, which matches only an empty
            // entry, so writing null there changes nothing.
            if (CWorkingViewEditors::Instance().SourceEditor(key) == dynamic_cast<CZebSourceEditor*>(editor))
                CWorkingViewEditors::Instance().SetSourceEditor(key, nullptr);
        }
    }
}

void CWorkingView::OnInitialUpdate()
{
    // Later calls do nothing, so the pages are embedded once and the grids keep their contents.
    if (initialised_)
        return;
    initialised_ = true;
    for (auto& [key, page] : pages_)
    {
        page->Embed(*this);
        if (CVarcEditor* editor = page->Editor())
            editor->SetWorkingView(this);
    }
    for (int grid = 0; grid < CWorkingViewGrids::kGridCount; ++grid)
        CreateGrid(static_cast<CWorkingViewGrids::Grid>(grid));
}

CWorkingViewPage* CWorkingView::PageForMode(const std::string& mode) const
{
    // find is used because the map's index operator would add an empty page for an unknown key.
    const auto found = pages_.find(CViewModeRules::PageKey(mode));
    return found == pages_.end() ? nullptr : found->second.get();
}

void CWorkingView::SelectEditorForModel(const std::string& mode)
{
    const std::string key = CViewModeRules::EditorKey(mode);
    // An empty key or one without a page clears currentEditor_, so the editor of the former mode
    // does not stay current.
    const auto found = key.empty() ? pages_.end() : pages_.find(key);
    currentEditor_ = found == pages_.end() ? nullptr : found->second->Editor();
}

void CWorkingView::RedrawAll(const std::string&)
{
    if (QWidget* tabs = parentWidget())
        tabs->update();
    update();
}

void CWorkingView::ClearProgramStatus()
{
    if (CWorkingViewPage* panel = PageForMode("viewprogdev"))
        panel->Clear();
}

void CWorkingView::PostImportProgress(const std::string& deviceName, int percent, int rowId, int code)
{
    // The record is shared with the event, so it outlives this call and lasts until the event has
    // been handled.
    auto record = std::make_shared<ImportProgressRecord>(ImportProgressRecord{deviceName, percent, code, rowId});
    PostToStatusPanel(CStatusRecordEvent::kImportProgress, std::move(record));
}

// Without a panel the record is freed here, with the event never made.
void CWorkingView::PostToStatusPanel(unsigned message, std::shared_ptr<void> record)
{
    CWorkingViewPage* panel = PageForMode("viewprogdev");
    // Qt's event queue owns the posted event and deletes it after delivery, so it must not be
    // deleted here.
    if (panel != nullptr && panel->Window() != nullptr)
        QCoreApplication::postEvent(panel->Window(), new CStatusRecordEvent(message, std::move(record)));
}

CGridWidget& CWorkingView::CreateGrid(CWorkingViewGrids::Grid grid)
{
    // An earlier grid in this slot is destroyed first, so a repeated call does not leave two grids
    // with one control id.
    delete grids_[grid];
    const CWorkingViewGrids::Spec& spec = CWorkingViewGrids::SpecOf(grid);
    auto* widget = new CGridWidget(spec.controlId, this);
    grids_[grid] = widget;
    CGridCtrl& cells = widget->Grid();
    cells.SetEditable(false);
    if (CWorkingViewGrids::IsExclusion(grid))
        cells.GetDefaultCell(false, false)->SetBackClr(0xFFFFFF);
    // The total counts come before the fixed ones, so that the fixed rows and columns lie within
    // the grid when they are set.
    cells.SetRowCount(spec.rows);
    cells.SetColumnCount(spec.columns);
    cells.SetFixedRowCount(spec.fixedRows);
    cells.SetFixedColumnCount(spec.fixedColumns);
    cells.SetColumnWidth(0, spec.firstColumnWidth);
    cells.SetItemBkColour(0, 0, CWorkingViewGrids::kHeaderBack);
    cells.SetItemFgColour(0, 0, CWorkingViewGrids::kHeaderText);
    cells.SetItemText(0, spec.headerColumn, spec.header);
    if (CWorkingViewGrids::IsExclusion(grid))
        SetUpExclusionGrid(*widget);
    // Connected after the setup above, so the header texts written there cannot reach
    // CopyGridEditBack as edits.
    cells.SetCellChangedHandler([this, grid](int row, int col) { CopyGridEditBack(grid, row, col); });
    BindPanelGrid(grid);
    widget->hide();
    return *widget;
}

void CWorkingView::SetUpExclusionGrid(CGridWidget& widget)
{
    CGridCtrl& cells = widget.Grid();
    LogFont header;
    // The header starts from the cell's own font when it has one, so only the weight and the
    // height differ from it.
    if (const LogFont* itemFont = cells.GetItemFont(0, 0))
        header = *itemFont;
    header.font.setWeight(QFont::Bold);
    header.font.setPixelSize(CWorkingViewGrids::kExclusionHeaderFontHeight);
    cells.SetItemFont(0, 0, &header);
    cells.SetItemFont(0, 1, &header);
    cells.SetItemText(0, 0, " ");
    // The title takes the room it needs in the header's bold font.
    cells.AutoSizeColumn(1, GVS_FIXED);
    // Row 0 is the header, so the labels start at row 1 and equal the row index: row 3 reads " 3".
    for (int row = 1; row < cells.GetRowCount(); ++row)
    {
        cells.SetItemText(row, 0, " " + std::to_string(row));
        cells.SetItemBkColour(row, 0, CWorkingViewGrids::kHeaderBack);
        cells.SetItemFgColour(row, 0, CWorkingViewGrids::kRowLabelText);
    }
}

void CWorkingView::DestroyGpioGrid()
{
    delete grids_[CWorkingViewGrids::kGpio];
    // CreateGrid deletes whatever the slot holds, so a pointer left here would be deleted twice.
    grids_[CWorkingViewGrids::kGpio] = nullptr;
}

void CWorkingView::SetStandardTemplateText(const std::string& text)
{
    // The standard buttons are stored in the order of their ids from ID_OK on, so the difference
    // of two ids is the index.
    standardButtons_[ID_SELECT_TEMPLATE - ID_OK].SetCaption(text);
}

void CWorkingView::RedrawSourceCustomStatusToggle(int colourSet)
{
    standardButtons_[ID_SOURCE_STATUS - ID_OK].SetColourSet(colourSet);
}

bool CWorkingView::HasCommandButton(int id) const
{
    return commandButtons_.count(id) != 0;
}

void CWorkingView::CreateCommandButton(const EditorCommandButton& button)
{
    auto* created = new CUButtonWidget(FromWin1252(button.caption), this);
    // The name carries the id: CSrcDestEditorPage skips its first two characters and reads the
    // rest back as the number.
    created->setObjectName(DialogControlFactory::ControlName(button.id));
    created->setCheckable(button.kind == EditorCommandButton::kCheckBox);
    // Made without a place: the page that lays them out (the source and
    // destination lists) shows those of its layout; panel faces show none.
    created->hide();
    // The map still finds the button after a page has made it a child of its own panel, where a
    // search of this view's direct children would miss it.
    commandButtons_[button.id] = created;
    // The id is copied into the handler because the description passed in may be gone by the time
    // of a click.
    connect(created, &QPushButton::clicked, this, [this, id = button.id] { RunCommandButton(id); });
}

void CWorkingView::SetCommandContext(int buttonId, int editorId, const std::string& deviceName,
                                     const std::string& caption)
{
    const auto found = commandButtons_.find(buttonId);
    // An id without a button is ignored.
    if (found != commandButtons_.end())
        found->second->Command().SetCommandContext(editorId, deviceName, caption);
}

void CWorkingView::ClearExcludeGrids()
{
    for (const auto grid : {CWorkingViewGrids::kExcludeSources, CWorkingViewGrids::kExcludeDestinations})
    {
        if (CGridWidget* widget = grids_[grid])
        {
            // Only column 1 below the header is emptied, so the title and the row numbers in
            // column 0 stay.
            for (int row = 1; row < widget->Grid().GetRowCount(); ++row)
                widget->Grid().SetItemText(row, 1, "");
        }
    }
}

void CWorkingView::SetCurrentEditor(int editorId, const std::string& deviceName)
{
    editedEditorId_ = editorId;
    editedDeviceName_ = deviceName;
}

bool CWorkingView::IsDeviceTabShown() const
{
    return tabStrip_ != nullptr && tabStrip_->IsDeviceTabShown();
}

bool CWorkingView::ShownTabHoldsEdit() const
{
    return tabStrip_ != nullptr && tabStrip_->ShownTabHoldsEdit();
}

void CWorkingView::ShowFirstTab()
{
    ShowTab(0);
}

int CWorkingView::ShownTab() const
{
    // Without a tab strip the first tab counts as the shown one.
    return tabStrip_ != nullptr ? tabStrip_->CurrentIndex() : 0;
}

void CWorkingView::ShowTab(int index)
{
    if (tabStrip_ != nullptr)
        tabStrip_->SelectTab(index);
}

// The short form shows the first eight logical levels; the others come
// back as they were.
bool CWorkingView::EditLevelMap(const std::array<std::string, 16>& levelNames, bool eightLevels,
                                std::array<int, 16>& levelMap)
{
    CLogtoPhy dialog(levelNames, eightLevels ? 8 : 16, levelMap, this);
    if (dialog.DoModal() != IDOK)
        return false;
    // The caller's map is assigned only after OK; on cancel this method returns before it.
    levelMap = dialog.Assignment();
    return true;
}

void CWorkingView::SetSourceDestChanged(bool changed)
{
    TheAppData().srcDestChangedSinceExport = changed ? 1 : 0;
}

// The definition views have settled their edits: the first tab shows
// without a second leave check.
void CWorkingView::ReturnToMainView()
{
    if (tabStrip_ == nullptr)
        return;
    // The selection moves first, because the next call shows whichever tab is selected.
    tabStrip_->SetCurSel(0);
    tabStrip_->ShowSelectedTab(CVarcEditor::kReadEditCopy);
}
