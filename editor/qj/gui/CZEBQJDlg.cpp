/*
 * Hosts the editing of one panel at a time. The constructor creates the controls, grids, face
 * frame and sheets once; InitDevice then switches the dialog to a device by resetting the view for
 * its model, loading the panel and handing it to the main window's trees. Save validates and
 * writes the panel, while CommitDevice parks the edit without that check. The trees' hold on the
 * panel ends in CommitDevice or LeavePanel. Sizes go through layout_, which captures the initial
 * places and gives new ones at each resize.
 */
#include "CZEBQJDlg.h"

#include "CCfgLayoutEditor.h"
#include "CCfgQJ32Editor.h"
#include "CGridWidget.h"
#include "CMainFrame.h"
#include "QJPanelDeviceTables.h"
#include "CMenuPropertySheet.h"
#include "CMyPropertySheet.h"
#include "CQJPanelFaceFrame.h"
#include "CVarcDoc.h"
#include "CWorkingViewEditors.h"
#include "Format.h"
#include "MessageBox.h"
#include "QJMenuRules.h"
#include "XButton.h"

#include <QComboBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace
{

// Group boxes first, so that they lie behind the controls they frame.
constexpr DialogControl kControls[] = {
    {ControlKind::GroupBox, 1406, "", {214, 102, 379, 311}},
    {ControlKind::GroupBox, 1407, "", {390, 82, 203, 19}},
    {ControlKind::Static, IDC_STATIC, "Panel Name:", {7, 8, 54, 10}},
    {ControlKind::Edit, CZEBQJDlg::kPanelName, "", {62, 7, 110, 12}, ControlStyle::kReadOnly},
    {ControlKind::Static, IDC_STATIC, "Panel Type:", {182, 8, 54, 10}},
    {ControlKind::Edit, CZEBQJDlg::kPanelType, "", {237, 7, 70, 12}, ControlStyle::kReadOnly},
    {ControlKind::PushButton, CZEBQJDlg::kSave, "Save", {600, 7, 84, 16}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDOK, "OK", {690, 7, 84, 16}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, IDCANCEL, "Cancel", {780, 7, 84, 16}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CZEBQJDlg::kDefaultColors, "Default Colors", {600, 27, 84, 16}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CZEBQJDlg::kProgram, "Program", {690, 27, 84, 16}, ControlStyle::kOwnerDraw},
    {ControlKind::PushButton, CZEBQJDlg::kSimulate, "Simulate", {780, 27, 84, 16}, ControlStyle::kOwnerDraw},
    {ControlKind::Static, CZEBQJDlg::kSheetFrame, "", {600, 50, 264, 362}, ControlStyle::kHidden},
    {ControlKind::Static, 1547, "Menus", {7, 89, 30, 10}},
    {ControlKind::Static, 1484, "Menu Type:", {40, 89, 46, 10}},
    {ControlKind::ComboBox, CZEBQJDlg::kMenuType, "", {88, 87, 104, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, 1546, "Partition:", {216, 89, 36, 10}},
    {ControlKind::ComboBox, CZEBQJDlg::kPartition, "", {254, 87, 130, 13}, ControlStyle::kDropDownList},
    {ControlKind::Static, 1419, "Partition Type:", {396, 89, 58, 10}},
    {ControlKind::RadioButton, CZEBQJDlg::kFixed, "Fixed", {458, 88, 40, 12}},
    {ControlKind::RadioButton, CZEBQJDlg::kSoft, "Soft", {503, 88, 40, 12}},
    {ControlKind::Static, 1411, "Function:", {210, 111, 42, 10}, ControlStyle::kHidden},
    {ControlKind::ComboBox,
     CZEBQJDlg::kSoftFunction,
     "",
     {255, 110, 100, 13},
     ControlStyle::kDropDownList | ControlStyle::kHidden},
    {ControlKind::Static, 1414, "Count:", {365, 111, 30, 10}, ControlStyle::kHidden},
    {ControlKind::Edit, CZEBQJDlg::kSoftCount, "", {398, 110, 40, 12}, ControlStyle::kReadOnly | ControlStyle::kHidden},
    {ControlKind::Static, 1415, "Btn Color On:", {210, 129, 50, 10}, ControlStyle::kHidden},
    {ControlKind::ComboBox,
     CZEBQJDlg::kSoftOnColour,
     "",
     {262, 128, 100, 13},
     ControlStyle::kDropDownList | ControlStyle::kHidden},
    {ControlKind::Static, 1416, "Off:", {370, 129, 20, 10}, ControlStyle::kHidden},
    {ControlKind::ComboBox,
     CZEBQJDlg::kSoftOffColour,
     "",
     {392, 128, 100, 13},
     ControlStyle::kDropDownList | ControlStyle::kHidden},
    {ControlKind::Static, 1408, "Bin:", {210, 147, 30, 10}, ControlStyle::kHidden},
    {ControlKind::ComboBox,
     CZEBQJDlg::kSoftBin,
     "",
     {255, 146, 120, 13},
     ControlStyle::kDropDownList | ControlStyle::kHidden},
    {ControlKind::ListBox, CZEBQJDlg::kSoftMembers, "", {210, 166, 280, 240}, ControlStyle::kHidden},
};
constexpr DialogTemplate kTemplate{"QJ Panel", 870, 420, kControls};

// Centred left of the command buttons.
constexpr DialogRect kFaceRect{8, 24, 584, 58};
constexpr DialogRect kMenusGridRect{7, 106, 203, 306};
// Lies inside group box 1406: x runs from 218 to 589 within 214 to 593, and y from 110 to 410
// within 102 to 413. The controls that start hidden in the template's lower part share this area.
constexpr DialogRect kButtonsGridRect{218, 110, 371, 300};

} // namespace

// The template's size in dialog units is turned into pixels for viewFit_. The sheet callback
// captures this object, so it must not be called once the dialog is gone.
CZEBQJDlg::CZEBQJDlg(QWidget* parent)
    : CDialog(kResourceId, parent), model_(std::make_unique<CCfgQJ32Editor>()),
      viewFit_(QSize(DialogUnits::X(kTemplate.cx), DialogUnits::Y(kTemplate.cy))),
      sheetMessages_([this](unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
                     { return OnSheetMessage(message, wParam, lParam); })
{
    Build(kTemplate, &XButton::MakePush);
    XButton::ShadeDialogButtons(*this);
    CreateGrids();
    faceFrame_ = new CQJPanelFaceFrame(*this, this);
    faceFrame_->setObjectName(ControlName(kFace));
    faceFrame_->setGeometry(DialogUnits::ToPixels(kFaceRect));
    // The grids and the face frame must exist and carry their object names by now, because
    // CaptureLayout looks them up by id like the template's controls.
    CaptureLayout();
    CreateSheets();
    CWorkingViewEditors::Instance().SetQJDialog(this);
}

CZEBQJDlg::~CZEBQJDlg()
{
    // The registration is cleared just when it still points here; a dialog registered later would
    // otherwise lose its entry.
    if (CWorkingViewEditors::Instance().QJDialog() == this)
        CWorkingViewEditors::Instance().SetQJDialog(nullptr);
    UnregisterHotKeys();
}

void CZEBQJDlg::CreateGrids()
{
    menusGrid_ = new CGridWidget(kMenusGrid, this);
    menusGrid_->setObjectName(ControlName(kMenusGrid));
    menusGrid_->setGeometry(DialogUnits::ToPixels(kMenusGridRect));
    buttonsGrid_ = new CGridWidget(kButtonsGrid, this);
    buttonsGrid_->setObjectName(ControlName(kButtonsGrid));
    buttonsGrid_->setGeometry(DialogUnits::ToPixels(kButtonsGridRect));
}

CGridCtrl& CZEBQJDlg::MenusGrid()
{
    return menusGrid_->Grid();
}

CGridCtrl& CZEBQJDlg::ButtonsGrid()
{
    return buttonsGrid_->Grid();
}

bool CZEBQJDlg::OnInitDialog()
{
    if (!LoadLayouts())
        LoadLayouts();
    MenusGrid().SetOwner(this);
    ButtonsGrid().SetOwner(this);
    SetupMenusGrid();
    SetupButtonsGrid();
    // The face is laid out for the frame's inner width, without the border.
    face_.Build(modelText_, faceFrame_->contentsRect().width());
    ConnectControls();
    BuildHotKeys();
    return CDialog::OnInitDialog();
}

void CZEBQJDlg::ConnectControls()
{
    // The activated signal fires on a user's choice and not when code fills the combo or sets its
    // index, so filling the lists does not run these handlers.
    connect(Control<QComboBox>(kPartition), &QComboBox::activated, this, [this] { OnPartitionChanged(); });
    connect(Control<QComboBox>(kMenuType), &QComboBox::activated, this, [this] { OnMenuTypeChanged(); });
    connect(Control<QRadioButton>(kFixed), &QRadioButton::clicked, this, [this] { OnFixed(); });
    connect(Control<QRadioButton>(kSoft), &QRadioButton::clicked, this, [this] { OnSoft(); });
    ConnectSoftControls();
}

bool CZEBQJDlg::LoadLayouts()
{
    // Clearing first means that a call without a catalogue leaves no layouts of the previous model
    // behind. The entries are plain pointers into the catalogue, which has to outlive them.
    layouts_.clear();
    // A catalogue set on the dialog takes precedence; the open document's is the fallback.
    const CCfgLayoutEditor* catalogue = catalogue_;
    if (catalogue == nullptr && CVarcDoc::TheDocument() != nullptr)
        catalogue = CVarcDoc::TheDocument()->GetLayoutCatalogue();
    if (catalogue == nullptr)
        return false;
    model_->SetLayoutCatalogue(catalogue);
    const int code = CCfgLayout::ModelCode(modelText_.empty() ? "ZEB-QJ32" : modelText_);
    bool complete = true;
    for (int h = 0; h < catalogue->HeaderCount(); ++h)
    {
        const CCfgLayoutHdr* header = catalogue->Header(h);
        if (header == nullptr || header->kind != CCfgLayoutHdr::kLayoutKind)
            continue;
        for (int index = 0; index < header->count; ++index)
        {
            const CCfgLayout* layout = header->Layout(index);
            // A missing layout ends this header alone: the following headers are still read and
            // the layouts already collected stay, but the result becomes false.
            if (layout == nullptr)
            {
                ShowMessageBox("No Layouts to be loaded");
                complete = false;
                break;
            }
            // An unknown model text gives kNoModel, which is matched as kQJ32, so such a panel
            // still gets a set of layouts.
            if (layout->modelCode == (code == CCfgLayout::kNoModel ? CCfgLayout::kQJ32 : code))
                layouts_.push_back(layout);
        }
    }
    return complete;
}

void CZEBQJDlg::InitDevice(const std::string& deviceName, const std::string& modelText, int selector)
{
    // A pending menu move ends when another device arrives, but survives a reload of the same one.
    if (deviceName != deviceName_)
        menuClipboard_.EndMove();
    deviceName_ = deviceName;
    modelText_ = modelText;
    Control(kSimulate)->setEnabled(QJSimulationLauncher::IsSimulatedModel(modelText));
    // The trees let go of the old panel before SetupView resets the model that holds it.
    HandPanelToTrees(nullptr);
    SetupView();
    // Zero means the load failed; the trees then stay without a panel.
    if (model_->LoadPanel(deviceName, selector) == 0)
        ShowMessageBox(Format("Data could not be loaded for device %s", deviceName.c_str()));
    else
    {
        // A device that loads without a panel starts with a new one under its own name, so that
        // ReloadPanel has something to show.
        if (model_->GetFirstPanel() == nullptr)
        {
            model_->AddPanel(deviceName);
            model_->RebuildTables();
        }
        ReloadPanel();
    }
}

// The pickers list the panel's groups from the moment the panel shows.
void CZEBQJDlg::ReloadPanel()
{
    CCfgPanelQJ32* panel = model_->GetFirstPanel();
    if (panel == nullptr)
        return;
    const QJModelNumbers& numbers = model_->Numbers();
    // Recording the groups needs an installation; without one the panel is shown all the same.
    if (const CJR4Editor* controller = model_->Installation())
        QJPanelDeviceTables::RecordGroups(*panel, *controller);
    HandPanelToTrees(panel);
    FillMenusGrid();
    // The two navigation menus are found through the slot numbers of the current model, so they
    // have to be looked up again after each load.
    navigationMenu_ = panel->Menu(numbers.navigationSlot);
    secondNavigationMenu_ = panel->Menu(numbers.secondNavigationSlot);
}

void CZEBQJDlg::SetupView()
{
    Control(kPanelName)->setProperty("text", QString::fromStdString(deviceName_));
    Control(kPanelType)->setProperty("text", QString::fromStdString(modelText_));
    // The default name matches the one in LoadLayouts, so that an empty model text leads the model
    // and the layouts to the same type.
    model_->SetModelText(modelText_.empty() ? "ZEB-QJ32" : modelText_);
    model_->ResetModel();
    LoadLayouts();
    // The order matters: the combo's width is measured from the layouts just loaded, and
    // PlaceControls then uses both widths. The face is built last, from the frame's new width.
    layout_.SetPartitionWidth(PartitionComboWidth());
    layout_.SetLabelWidths(LabelWidths());
    PlaceControls();
    SetupMenusGrid();
    face_.Build(modelText_, faceFrame_->contentsRect().width());
    // ClearCells is given the last row and column as indexes: a grid of 10 rows and 4 columns
    // passes 9 and 3.
    MenusGrid().ClearCells(MenusGrid().GetRowCount() - 1, MenusGrid().GetColumnCount() - 1);
    ButtonsGrid().ClearCells(ButtonsGrid().GetRowCount() - 1, ButtonsGrid().GetColumnCount() - 1);
    menuSheet_->ResetMenuPage();
    currentKey_ = 1;
    // Both pointers could refer to the previous device's panel, so they are dropped before the new
    // one is loaded.
    currentMenu_ = nullptr;
    currentPartition_ = nullptr;
    Control<QComboBox>(kPartition)->clear();
    FillSoftFunctions();
    FillColorCombos();
    ResetPartitionMode();
    // Released again by CommitDevice, LeavePanel or the destructor.
    RegisterHotKeys();
    FillMenuTypes();
}

bool CZEBQJDlg::Save()
{
    // An empty text means that the rules found nothing wrong; otherwise the text is shown and
    // nothing is written.
    const std::string fault = QJMenuRules::ValidationFault(model_->GetFirstPanel());
    if (!fault.empty())
    {
        ShowMessageBox(fault);
        return false;
    }
    // Key names are refreshed after the check and before writing, so the stored panel carries the
    // current ones.
    model_->RefreshKeyNames();
    return WritePanel(QJMenuRules::StoreType(modelText_), false);
}

// The editor store tells the document when what is written changes it.
bool CZEBQJDlg::WritePanel(const std::string& type, bool parked)
{
    // The panel is written under the dialog's device name, whatever name it carried before.
    if (model_->GetFirstPanel() != nullptr)
        model_->GetFirstPanel()->name = deviceName_;
    // Both calls return 0 on failure, unlike the usual convention. Parking goes through ParkEdit,
    // a real save through SaveNewPanel.
    if ((parked ? model_->ParkEdit(deviceName_, type) : model_->SaveNewPanel(deviceName_, type)) != 0)
        return true;
    ShowMessageBox(Format("The panel %s could not be written to the data store", deviceName_.c_str()));
    return false;
}

void CZEBQJDlg::CommitDevice()
{
    // Unfinished edits are parked without validation, so no rule can block the switch to another
    // device. With no device or panel there is nothing to park, but the hot keys and trees are
    // released either way.
    if (!deviceName_.empty() && model_->GetFirstPanel() != nullptr)
        WritePanel(modelText_, true);
    UnregisterHotKeys();
    HandPanelToTrees(nullptr);
}

// The main window's check-box panes and control functions show the panel;
// they hold it only while it is open here.
void CZEBQJDlg::HandPanelToTrees(CCfgPanelQJ32* panel)
{
    // The cast gives null when the top-level window is not the main frame, and the trees are then
    // left alone.
    if (auto* frame = dynamic_cast<CMainFrame*>(window()))
        frame->LoadQJPanelTrees(panel);
}

void CZEBQJDlg::RefreshFunctionTree()
{
    if (auto* frame = dynamic_cast<CMainFrame*>(window()))
        frame->RefreshQJFunctionTree(model_->GetFirstPanel());
}

void CZEBQJDlg::SetFunctionTreeMode(int type)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(window()))
        frame->SetQJFunctionTreeMode(type, model_->GetFirstPanel());
}

void CZEBQJDlg::Program()
{
    Save();
    if (CVarcDoc* document = CVarcDoc::TheDocument())
    {
        document->BackupOnEvent(2);
        document->ProgramDevice(deviceName_);
    }
}

void CZEBQJDlg::OnSimulate()
{
    CJR4Editor* controller = model_->Installation();
    CQvlDataStore* store = model_->Store();
    simulation_.Launch(deviceName_, modelText_, QJSimulationLauncher::ControllerAddress(controller, store));
}

void CZEBQJDlg::CloseSimulation()
{
    simulation_.CloseSimulation();
}

void CZEBQJDlg::OnOK()
{
    // After a successful save the dialog leaves by the same path as Cancel, so the simulation, hot
    // keys and trees are released in one place.
    if (Save())
        OnCancel();
    hide();
}

void CZEBQJDlg::OnCancel()
{
    LeavePanel();
    hide();
}

// The simulation belongs to the panel's tab: left running, its emulator
// would stay on screen with no tab to end it from.
void CZEBQJDlg::LeavePanel()
{
    CloseSimulation();
    // The callback is optional; when set, it is told which device's panel is closing.
    if (closePanel)
        closePanel(deviceName_);
    UnregisterHotKeys();
    HandPanelToTrees(nullptr);
}

void CZEBQJDlg::OnCommand(int id)
{
    switch (id)
    {
    case kSave:
        Save();
        break;
    case kProgram:
        Program();
        break;
    case kSimulate:
        OnSimulate();
        break;
    case kDefaultColors:
        OnDefaultColors();
        break;
    case kSaveAsTemplate:
        SaveAsTemplate();
        break;
    default:
        break;
    }
}

// The dialog is sized by the working view and the layout, not by its
// template.
void CZEBQJDlg::CaptureLayout()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QJDialogLayout::Places places;
    // Labels with IDC_STATIC share one id and cannot be told apart by it, so they are left out and
    // keep their template places.
    for (const DialogControl& control : kControls)
        if (control.id != IDC_STATIC)
            places[control.id] = Control(control.id)->geometry();
    // These three are created by hand and do not appear in kControls, so they are added
    // separately.
    for (const int id : {kMenusGrid, kButtonsGrid, kFace})
        places[id] = Control(id)->geometry();
    layout_.Capture(places, size());
}

void CZEBQJDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    PlaceControls();
}

void CZEBQJDlg::PlaceControls()
{
    // The frame's geometry has to be set before the face is placed, because the face takes its
    // width from the frame.
    for (const auto& [id, place] : layout_.Apply(size()))
        Control(id)->setGeometry(place);
    face_.Place(faceFrame_->contentsRect().width());
    PlaceSheets();
    update();
}

// The widths the dialog's named labels need for their whole texts.
std::map<int, int> CZEBQJDlg::LabelWidths() const
{
    std::map<int, int> widths;
    // Unnamed labels are skipped here too, since they would overwrite one another under the same
    // key.
    for (const DialogControl& control : kControls)
        if (control.kind == ControlKind::Static && control.id != IDC_STATIC)
            widths[control.id] = Control(control.id)->sizeHint().width();
    return widths;
}

// The partition combo's width for the longest partition name of the
// panel's layouts, with its frame and arrow.
int CZEBQJDlg::PartitionComboWidth() const
{
    const auto* combo = Control<QComboBox>(kPartition);
    int widest = 0;
    for (const CCfgLayout* layout : layouts_)
        for (const CCfgLayout::partition& partition : layout->m_validpartition)
            if (partition.used && !partition.navigation)
                widest =
                    std::max(widest, combo->fontMetrics().horizontalAdvance(QString::fromStdString(partition.name)));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QSize text(widest, combo->fontMetrics().height());
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width();
}

void CZEBQJDlg::FitToView(QSize view)
{
    const QSize fitted = viewFit_.Fit(size(), view);
    // Resizing leads through resizeEvent to PlaceControls, so an unchanged size is not set again.
    if (fitted != size())
        resize(fitted);
}

void CZEBQJDlg::OnSizingForward(int edge, QJWindowSizing::Edges& tracking) const
{
    // The edges are both input and output: the proposed rectangle comes in, and the one held to
    // the dialog's minimum size goes back to the caller.
    tracking = QJWindowSizing::Clamp(tracking, edge, QJWindowSizing::kPanelDialogMinimum);
}
