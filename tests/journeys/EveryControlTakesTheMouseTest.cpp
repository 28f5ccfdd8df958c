/*
 * Shows the editor's dialogs and main window and asks each window which widget lies under the
 * centre and corners of its shown, enabled controls; it also collects texts and grid headers that
 * are cut. Faults turns one window's findings into readable strings, and FaultsOnEveryPage repeats
 * that while it turns the pages of property sheets. The tests compare the result with an empty
 * list, so a failure prints what is wrong and where. Dialogs() is the table of dialogs to open,
 * and Givens holds the values they are opened with. One EditorJourney and one Givens serve the
 * whole suite, so the journey must be made first and deleted last, and changes made by one test
 * are still there for the next.
 */
#include "CAboutDlg.h"
#include "CXPointList.h"
#include "LabelPanel.h"
#include "CSalvoBuffer.h"
#include "DevInfo.h"
#include "HotKeys.h"
#include "LevelAssignment.h"
#include "MasterControlTree.h"
#include "CActiveDeviceList.h"
#include "CAddDevicePropPage.h"
#include "CAddGrpNameDlg.h"
#include "CAddJR4Port.h"
#include "CAddMultipleFuncDlg.h"
#include "CAddTiePool.h"
#include "CAddTielineDlg.h"
#include "CAssignGroupName.h"
#include "CAttrbColorDlg.h"
#include "CAutoReprogramDlg.h"
#include "CBackupSettingsDlg.h"
#include "CBinDestNameEditor.h"
#include "CBinEditor.h"
#include "CBinSrcNameEditor.h"
#include "CBroadcastSubnetDlg.h"
#include "CCategoryEditor.h"
#include "CCategoryNameDlg.h"
#include "CChassisTableList.h"
#include "CClrTempEventsDlg.h"
#include "CCommParamDlg.h"
#include "CConfigFENDlg.h"
#include "CConfirmDeviceDelete.h"
#include "CCopyObjPromptDlg.h"
#include "CCustomStatusDlg.h"
#include "CDSObjectDeleteConfirmDlg.h"
#include "CDSOverwriteWarnDlg.h"
#include "CDeviceInfoDlg.h"
#include "CDeviceLinker.h"
#include "CDeviceListModel.h"
#include "CDeviceNameDlg.h"
#include "CDeviceReplicateDlg.h"
#include "CDsConfigDlg.h"
#include "CEditCustomStatusDlg.h"
#include "CEditDeviceDescDlg.h"
#include "CEditLabel.h"
#include "CExcludesDatatekFile.h"
#include "CExpansionDeviceEdit.h"
#include "CExpansionDeviceSetup.h"
#include "CExportSettings.h"
#include "CFenConfigurator.h"
#include "CGrpNamesDlg.h"
#include "CJR4EditDlg.h"
#include "CJR4Editor.h"
#include "CJR4NameDlg.h"
#include "CKORNewPanelTypeSelDlg.h"
#include "CLevelDefineDlg.h"
#include "CLinkDeviceDlg.h"
#include "CLogtoPhy.h"
#include "CMainFrame.h"
#include "CNameChangeDlg.h"
#include "CNewFENDeviceDlg.h"
#include "CPanelDetailDlg.h"
#include "CPasscodeChangeDlg.h"
#include "CPropertySheet.h"
#include "CPortsEditDlg.h"
#include "CPreDefined.h"
#include "CPreDefinedEdit.h"
#include "CPrgPanelsByAreaDlg.h"
#include "CPrintListDlg.h"
#include "CProductViewDlg.h"
#include "CQJ32PanelHotKeys.h"
#include "CRenameBackupFileDlg.h"
#include "CRenameDeviceDLG.h"
#include "CReplicateTielineDlg.h"
#include "CRouterDefDlg.h"
#include "CSNMPConfigDlg.h"
#include "CSalvoEditDlg.h"
#include "CSampleInstallation.h"
#include "CSrcDstDeviceDefineDlg.h"
#include "CSrcDstSelKeyDlg.h"
#include "CSrcDstSelectDlg.h"
#include "CSysLogServrNameDlg.h"
#include "CTargetDescDlg.h"
#include "CTdmPicker.h"
#include "CTemplatePanelSelectDlg.h"
#include "CTieLineEditor.h"
#include "CTielinesEditDlg.h"
#include "CVarcDoc.h"
#include "CGridWidget.h"
#include "CWorkingView.h"
#include "CXPointListDlg.h"
#include "CXPointListEditor.h"
#include "CZEBQJDlg.h"
#include "CZebUmdCharSegmentDlg.h"
#include "CustomStatusArgs.h"
#include "DeviceGroupDefineArgs.h"
#include "DialogProbe.h"
#include "DeviceReplicateArgs.h"
#include "DlgProgDevStatus.h"
#include "EditorJourney.h"
#include "ExpansionDevicesArgs.h"
#include "FakeDevicePageHost.h"
#include "FakeQJDeviceTables.h"
#include "GridHeaderText.h"
#include "JR4ListRows.h"
#include "LinkDeviceFields.h"
#include "PreDefinedArgs.h"
#include "QJAttributeColours.h"
#include "RecordingViewHost.h"
#include "ShownControls.h"
#include "TemplatePanelSelectArgs.h"
#include "WholeText.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Holders of other widgets and plain texts take no clicks of their own; a
// text that shows a link does.
bool TakesClicks(const QWidget& widget)
{
    // A label is judged by its text alone: one that contains "href" counts as a control, any other
    // is left out here before HoldsOthers is asked.
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text().contains("href");
    return !ShownControls::HoldsOthers(widget);
}

// Picks the widgets that CoveredPoints probes. Top-level windows and widgets transparent for the
// mouse are left out because childAt passes over them, so they would always be reported as
// covered. Parts inside another control are left out because the outer control is probed in their
// place.
bool IsControl(const QWidget& widget, const QWidget& window)
{
    // isVisible is also false when a parent is hidden, so controls on a page that is not shown
    // drop out. That is why FaultsOnEveryPage has to bring each page to the front to have its
    // controls checked.
    return widget.isVisible() && widget.isEnabled() && !widget.isWindow() &&
           !widget.testAttribute(Qt::WA_TransparentForMouseEvents) && TakesClicks(widget) &&
           !ShownControls::InsideAControl(widget, window);
}

// The part of the control that its parents show, in its own coordinates.
QRect ShownArea(const QWidget& control, const QWidget& window)
{
    // Starts with the whole control and can only shrink: each parent up to the window takes away
    // what lies outside it. The result is empty when a control is scrolled or clipped out of
    // sight.
    QRect area = control.rect();
    for (const QWidget* parent = control.parentWidget(); parent != nullptr; parent = parent->parentWidget())
    {
        // mapFrom gives the parent's origin as the control sees it. For a control 200 wide at x 10
        // in a parent 100 wide, the origin is -10, the parent covers -10 to 89, and the control
        // keeps 0 to 89, a shown width of 90.
        area &= QRect(control.mapFrom(parent, QPoint(0, 0)), parent->size());
        // The test comes after the intersection, so the window's own edge cuts the area too, while
        // parents above the window are not looked at.
        if (parent == &window)
            break;
    }
    return area;
}

// Names a widget for the failure message, for example "QPushButton add", or just the class when it
// has no object name. The class comes from the meta-object, so a class without one of its own,
// such as CGridWidget, appears under the name of its base.
std::string Describe(const QWidget* widget)
{
    // childAt returns null where no child lies under the point, and CoveredPoints passes that on
    // unchecked.
    if (widget == nullptr)
        return "nothing";
    const std::string name = widget->objectName().toStdString();
    return std::string(widget->metaObject()->className()) + (name.empty() ? "" : " " + name);
}

// Every point of a control (its centre and corners) where the mouse finds
// another widget than the control, as "control at x,y: widget".
std::vector<std::string> CoveredPoints(QWidget& window)
{
    std::vector<std::string> covered;
    // findChildren goes down through all levels, so controls nested in group boxes, pages and
    // embedded dialogs are probed as well as the window's direct children.
    for (QWidget* control : window.findChildren<QWidget*>())
    {
        if (!IsControl(*control, window))
            continue;
        // The probe points are taken from the shown part rather than from the full rectangle;
        // otherwise a half scrolled control would be reported at corners that nobody can see.
        const QRect area = ShownArea(*control, window);
        // A control with no shown part has no point to click, which is not counted as a fault.
        if (area.isEmpty())
            continue;
        // QRect's corners are inclusive, so all five points lie within the area: for one of 80 by
        // 20 at the origin, bottomRight is 79,19 and not 80,20.
        for (const QPoint point :
             {area.center(), area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        {
            // childAt takes window coordinates, hence the mapping, and returns the deepest child
            // at that point.
            QWidget* found = window.childAt(control->mapTo(&window, point));
            // A hit on the control's own child, such as the line edit within a spin box, counts as
            // the control. A null result is neither the control nor its child, so it is reported,
            // as "nothing". The coordinates in the message are the control's own.
            if (found != control && !control->isAncestorOf(found))
                covered.push_back(Describe(control) + " at " + std::to_string(point.x()) + "," +
                                  std::to_string(point.y()) + ": " + Describe(found));
        }
    }
    return covered;
}

// The header texts that the window's shown grids cut.
std::vector<std::string> CutGridHeaders(const QWidget& window)
{
    std::vector<std::string> cut;
    // The grid widget has no meta-object of its own to be found by.
    for (const QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>())
        if (const auto* grid = dynamic_cast<const CGridWidget*>(area); grid != nullptr && grid->isVisible())
            for (const std::string& header : GridHeaderText::Cut(*grid))
                cut.push_back(header + " in " + Describe(grid));
    return cut;
}

// What the window shows wrongly: the points where the mouse finds another
// widget than the control, the texts that are cut, lie over another
// control or run past the window's edge, and the grids' cut header texts.
std::vector<std::string> Faults(QWidget& window)
{
    // The checks read the geometry as it is at this moment and only of what is shown, so callers
    // let pending layout work finish first. An empty result means that no check found anything.
    std::vector<std::string> faults = CoveredPoints(window);
    const std::vector<std::string> texts = WholeText::CutOrCovered(window);
    faults.insert(faults.end(), texts.begin(), texts.end());
    const std::vector<std::string> headers = CutGridHeaders(window);
    faults.insert(faults.end(), headers.begin(), headers.end());
    return faults;
}

// The faults with each page of every property sheet of the window shown in
// turn.
std::vector<std::string> FaultsOnEveryPage(QWidget& window)
{
    // This pass covers the window as it stands, with the page each sheet shows now. For a sheet
    // that stands on its first page, the loop below can therefore begin with page 1.
    std::vector<std::string> faults = Faults(window);
    std::vector<CPropertySheet*> sheets;
    // findChildren does not return the object it is called on, so a window that is itself a sheet
    // is added by hand.
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&window))
        sheets.push_back(sheet);
    for (QDialog* dialog : window.findChildren<QDialog*>())
        if (auto* sheet = dynamic_cast<CPropertySheet*>(dialog); sheet != nullptr && sheet->isVisible())
            sheets.push_back(sheet);
    // Each turn checks the whole window and not just the sheet, so a fault beside a sheet of three
    // pages can be listed three times. A page that SetActivePage refuses is passed over. Nothing
    // turns the pages back: a sheet stays on the last page it accepted.
    for (CPropertySheet* sheet : sheets)
        for (int page = 1; page < sheet->GetPageCount(); ++page)
            if (sheet->SetActivePage(page))
            {
                // Showing a page leaves layout requests in the event queue; without this call
                // Faults could measure controls that have not been placed yet.
                QApplication::processEvents();
                const std::vector<std::string> onPage = Faults(window);
                faults.insert(faults.end(), onPage.begin(), onPage.end());
            }
    return faults;
}

// What the dialogs of the table are opened with: the sample installation's
// controller and a few values of the kind their openers hand over.
struct Givens
{
    // The argument structs below receive the addresses of host.model and list, which are members
    // of this same object. They are valid only while the Givens stays where it was built, so it
    // must not be moved.
    explicit Givens(EditorJourney& journey) : journey(journey), configurator(journey.Document())
    {
        host.model.LoadByName(CSampleInstallation::kController);
        // The row index counts from 0 while the number in the first column counts from 1: row 0 is
        // level "1", row 1 is level "2".
        levels.Insert(0, {"1", "VIDEO"});
        levels.Insert(1, {"2", "AUDIO L"});
        routers.Insert(0, {"1", "MAIN"});
        customStatus.model = &host.model;
        customStatus.levelTitles = {"VIDEO", "AUDIO L"};
        replicate.model = &host.model;
        replicate.list = &list;
        group.model = &host.model;
        group.list = &list;
        link.model = &host.model;
        link.list = &list;
        link.firstName = "CAM   01";
        link.firstIndex = 1;
        templates.catalogue = {{"ZEB48_Panel", "ZEB-48"}};
        descriptions = {{1, "CAM", "M1", "camera", "GALLERY", 0, 0}};
    }

    // Held by reference: the journey has to outlive the Givens.
    EditorJourney& journey;
    RecordingViewHost host;
    FakeDevicePageHost pageHost;
    CDeviceListModel list;
    IndexedRows levels{JR4ListRows::kLevelColumns};
    IndexedRows routers{JR4ListRows::kRouterColumns};
    CSalvoBuffer salvos;
    CFenConfigurator configurator;
    ExpansionDevicesArgs expanders;
    PreDefinedArgs controllers;
    CustomStatusArgs customStatus;
    DeviceReplicateArgs replicate;
    DeviceGroupDefineArgs group;
    LinkDeviceFields link;
    TemplatePanelSelectArgs templates;
    std::vector<DevInfo> descriptions;
    std::vector<HotKeys> hotKeys{{1, "Alt+A", 1, 'A', 1}};
    CXPointListEditor crosspoints;
    FakeQJDeviceTables qjDevices;
    MasterControlTree::Groups fenGroups;
    LevelAssignment::Names physicalLevels{"VIDEO", "AUDIO L"};
    LevelAssignment::Map levelMap{};
    // Stays null until TieLines is first called. It is built from host.model and levels, and being
    // declared after them it is destroyed before them.
    std::unique_ptr<CTieLineEditor> tieLines;
};

using Opener = std::function<std::unique_ptr<QWidget>(Givens&)>;

// The dialog made and initialised as its opener makes it before running it.
template <class Dialog, class... Arguments>
std::unique_ptr<QWidget> Made(Arguments&&... arguments)
{
    // The arguments are forwarded, so a dialog that takes references gets the members of Givens
    // themselves and not copies. The returned pointer owns the dialog and deletes it through
    // QWidget's virtual destructor.
    auto dialog = std::make_unique<Dialog>(std::forward<Arguments>(arguments)...);
    dialog->Create();
    return dialog;
}

// A dialog that its opener makes with nothing but its parent.
template <class Dialog>
std::unique_ptr<QWidget> Plain(Givens&)
{
    // The Givens parameter is unused and is there to match Opener, so that Plain<CAboutDlg> can
    // stand in the table without a lambda. The parent is left to the constructor's default.
    return Made<Dialog>();
}

// One row of the table. The name is what a failed expectation prints; open runs when the test
// reaches the row, not when the table is built.
struct DialogCase
{
    const char* name;
    Opener open;
};

// Builds the tie line editor on the first call and returns the same one afterwards, so the
// CAddTiePool, CAddTielineDlg and CReplicateTielineDlg rows share its state. The reference is good
// for as long as the Givens lives.
const CTieLineEditor& TieLines(Givens& givens)
{
    if (givens.tieLines == nullptr)
        givens.tieLines = std::make_unique<CTieLineEditor>(givens.host.model, givens.levels, 16, 16);
    return *givens.tieLines;
}

// Made does not fit here, since the page is set up through its State and InitPage instead of
// constructor arguments and Create. InitPage takes no arguments, so the model, the list and the
// host have to be in the State before it is called.
std::unique_ptr<QWidget> MadeAddDevicePage(Givens& givens)
{
    auto page = std::make_unique<CAddDevicePropPage>(CDevicePageState::kSourceKind, true);
    page->State().model = &givens.host.model;
    page->State().list = &givens.list;
    page->State().host = &givens.pageHost;
    page->InitPage();
    return page;
}

// Every dialog class of the editor, made as its opener makes it.
const std::vector<DialogCase>& Dialogs()
{
    // Built on the first call and kept. The lambdas capture nothing and get their Givens as an
    // argument, so the kept table never points into a particular one. A new dialog is covered by
    // adding a row.
    static const std::vector<DialogCase> dialogs = {
        {"CAboutDlg", Plain<CAboutDlg>},
        {"CAddDevicePropPage", MadeAddDevicePage},
        {"CAddGrpNameDlg", Plain<CAddGrpNameDlg>},
        {"CAddJR4Port",
         [](Givens& g)
         {
             return Made<CAddJR4Port>(g.host.model);
         }},
        {"CAddMultipleFuncDlg", Plain<CAddMultipleFuncDlg>},
        {"CAddTiePool",
         [](Givens& g)
         {
             return Made<CAddTiePool>(g.levels, TieLines(g).pools);
         }},
        {"CAddTielineDlg",
         [](Givens& g)
         {
             return Made<CAddTielineDlg>(TieLines(g));
         }},
        {"CAssignGroupName", Plain<CAssignGroupName>},
        {"CAttrbColorDlg",
         [](Givens& g)
         {
             // Static, so that the colours outlive this lambda whatever the dialog keeps of them.
             // They are made once, with the address of the model from the first call.
             static QJAttributeColours colours = QJAttributeColours::WithProgramColours(&g.host.model, nullptr);
             return Made<CAttrbColorDlg>(colours);
         }},
        {"CAutoReprogramDlg", Plain<CAutoReprogramDlg>},
        {"CBackupSettingsDlg", Plain<CBackupSettingsDlg>},
        {"CBinDestNameEditor",
         [](Givens& g)
         {
             return Made<CBinDestNameEditor>(g.host.model);
         }},
        {"CBinEditor",
         [](Givens& g)
         {
             // A view is opened with OpenView where a dialog has Create, so it is made here step
             // by step and then handed over as a plain QWidget.
             auto view = std::make_unique<CBinEditor>(g.host);
             view->OpenView();
             return std::unique_ptr<QWidget>(std::move(view));
         }},
        {"CBinSrcNameEditor",
         [](Givens& g)
         {
             return Made<CBinSrcNameEditor>(g.host.model);
         }},
        {"CBroadcastSubnetDlg", Plain<CBroadcastSubnetDlg>},
        {"CCategoryEditor",
         [](Givens& g)
         {
             auto view = std::make_unique<CCategoryEditor>(g.host);
             view->OpenView();
             return std::unique_ptr<QWidget>(std::move(view));
         }},
        {"CCategoryNameDlg",
         [](Givens& g)
         {
             return Made<CCategoryNameDlg>(g.host.model);
         }},
        {"CChassisTableList",
         [](Givens& g)
         {
             return Made<CChassisTableList>(nullptr, 0, g.host.model, g.host.model.ChassisTable());
         }},
        {"CClrTempEventsDlg", Plain<CClrTempEventsDlg>},
        {"CCommParamDlg", Plain<CCommParamDlg>},
        {"CConfigFENDlg",
         [](Givens& g)
         {
             // The second argument is a function that supplies the active devices; this one
             // returns a default-made list on each call.
             return Made<CConfigFENDlg>(g.configurator, [] { return CActiveDeviceList(); });
         }},
        {"CConfirmDeviceDelete", Plain<CConfirmDeviceDelete>},
        {"CCopyObjPromptDlg", Plain<CCopyObjPromptDlg>},
        {"CCustomStatusDlg",
         [](Givens& g)
         {
             return Made<CCustomStatusDlg>(g.customStatus);
         }},
        {"CDSObjectDeleteConfirmDlg", Plain<CDSObjectDeleteConfirmDlg>},
        {"CDSOverwriteWarnDlg", Plain<CDSOverwriteWarnDlg>},
        {"CDeviceInfoDlg", Plain<CDeviceInfoDlg>},
        {"CDeviceLinker",
         [](Givens& g)
         {
             return Made<CDeviceLinker>(1, g.list, g.host.model);
         }},
        {"CDeviceNameDlg", Plain<CDeviceNameDlg>},
        {"CDeviceReplicateDlg",
         [](Givens& g)
         {
             return Made<CDeviceReplicateDlg>(g.replicate);
         }},
        {"CDsConfigDlg",
         [](Givens& g)
         {
             return Made<CDsConfigDlg>(g.journey.Document().dataStore);
         }},
        {"CEditCustomStatusDlg", Plain<CEditCustomStatusDlg>},
        {"CEditDeviceDescDlg",
         [](Givens& g)
         {
             // Index 0 exists because the Givens constructor fills descriptions with one entry.
             return Made<CEditDeviceDescDlg>(g.descriptions, g.descriptions[0], [] {});
         }},
        {"CEditLabel",
         [](Givens&)
         {
             return Made<CEditLabel>(LabelPanel{});
         }},
        {"CExcludesDatatekFile", Plain<CExcludesDatatekFile>},
        {"CExpansionDeviceEdit", Plain<CExpansionDeviceEdit>},
        {"CExpansionDeviceSetup",
         [](Givens& g)
         {
             return Made<CExpansionDeviceSetup>(g.expanders);
         }},
        {"CExportSettings", Plain<CExportSettings>},
        {"CGrpNamesDlg",
         [](Givens& g)
         {
             return Made<CGrpNamesDlg>(g.host.model, g.list);
         }},
        {"CJR4NameDlg", Plain<CJR4NameDlg>},
        {"CKORNewPanelTypeSelDlg", Plain<CKORNewPanelTypeSelDlg>},
        {"CLevelDefineDlg",
         [](Givens& g)
         {
             return Made<CLevelDefineDlg>(g.levels, std::vector<std::string>{"MAIN"});
         }},
        {"CLinkDeviceDlg",
         [](Givens& g)
         {
             return Made<CLinkDeviceDlg>(g.link);
         }},
        {"CLogtoPhy",
         [](Givens& g)
         {
             return Made<CLogtoPhy>(g.physicalLevels, 16, g.levelMap);
         }},
        {"CNameChangeDlg",
         [](Givens&)
         {
             return Made<CNameChangeDlg>(std::vector<std::string>{"KOR32_Panel"});
         }},
        {"CNewFENDeviceDlg",
         [](Givens& g)
         {
             return Made<CNewFENDeviceDlg>(FenDeviceKind::Panel, g.fenGroups);
         }},
        {"CPasscodeChangeDlg", Plain<CPasscodeChangeDlg>},
        {"CPortsEditDlg",
         [](Givens& g)
         {
             return Made<CPortsEditDlg>(g.host.model.SerialPorts());
         }},
        {"CPreDefined",
         [](Givens& g)
         {
             return Made<CPreDefined>(g.controllers);
         }},
        {"CPreDefinedEdit", Plain<CPreDefinedEdit>},
        {"CPrgPanelsByAreaDlg",
         [](Givens&)
         {
             return Made<CPrgPanelsByAreaDlg>(0, std::vector<std::string>{"STUDIO"});
         }},
        {"CPrintListDlg",
         [](Givens&)
         {
             return Made<CPrintListDlg>(CPrintListDlg::kSourceMode);
         }},
        {"CProductViewDlg", Plain<CProductViewDlg>},
        {"CQJ32PanelHotKeys",
         [](Givens& g)
         {
             return Made<CQJ32PanelHotKeys>(g.hotKeys);
         }},
        {"CRenameBackupFileDlg", Plain<CRenameBackupFileDlg>},
        {"CRenameDeviceDLG", Plain<CRenameDeviceDLG>},
        {"CReplicateTielineDlg",
         [](Givens& g)
         {
             return Made<CReplicateTielineDlg>(TieLines(g));
         }},
        {"CRouterDefDlg",
         [](Givens& g)
         {
             return Made<CRouterDefDlg>(g.routers);
         }},
        {"CSNMPConfigDlg",
         [](Givens& g)
         {
             // The name is the one the Givens constructor loaded the model by, so the model and
             // the name agree.
             return Made<CSNMPConfigDlg>(g.host.model, CSampleInstallation::kController);
         }},
        {"CSalvoEditDlg",
         [](Givens& g)
         {
             return Made<CSalvoEditDlg>(g.salvos, g.levels);
         }},
        {"CSrcDstDeviceDefineDlg",
         [](Givens& g)
         {
             return Made<CSrcDstDeviceDefineDlg>(g.group);
         }},
        {"CSrcDstSelKeyDlg",
         [](Givens& g)
         {
             return Made<CSrcDstSelKeyDlg>(g.qjDevices, 5);
         }},
        {"CSrcDstSelectDlg",
         [](Givens& g)
         {
             return Made<CSrcDstSelectDlg>(g.qjDevices, 5);
         }},
        {"CSysLogServrNameDlg",
         [](Givens& g)
         {
             return Made<CSysLogServrNameDlg>(g.host.model);
         }},
        {"CTargetDescDlg", Plain<CTargetDescDlg>},
        {"CTdmPicker", Plain<CTdmPicker>},
        {"CTemplatePanelSelectDlg",
         [](Givens& g)
         {
             return Made<CTemplatePanelSelectDlg>(g.templates);
         }},
        {"CTielinesEditDlg",
         [](Givens& g)
         {
             // This dialog is given the model and the levels rather than the shared editor of
             // TieLines; the two sizes repeat the ones used there.
             return Made<CTielinesEditDlg>(g.host.model, g.levels, 16, 16);
         }},
        {"CXPointListDlg",
         [](Givens& g)
         {
             return Made<CXPointListDlg>(g.crosspoints, CXPointListDlg::selectValues, CXPointList::kSources);
         }},
        {"CZebUmdCharSegmentDlg", Plain<CZebUmdCharSegmentDlg>},
        {"DlgProgDevStatus", Plain<DlgProgDevStatus>},
    };
    return dialogs;
}

// One editor for the whole suite: starting it is the slow part.
class EveryControlTakesTheMouse : public ::testing::Test
{
protected:
    // GoogleTest runs this once before the first test of the suite. The order matters: the Givens
    // constructor already reads the journey's document.
    static void SetUpTestSuite()
    {
        journey_ = new EditorJourney;
        givens_ = new Givens(*journey_);
    }
    static void TearDownTestSuite()
    {
        // The Givens goes first because it holds a reference to the journey and a configurator
        // made from its document.
        delete givens_;
        delete journey_;
    }

    // Asked before each test although the editor starts only once: a fatal failure here keeps the
    // test body from running against an editor that did not start, and prints the messages it
    // gave.
    void SetUp() override { ASSERT_FALSE(journey_->StartedOn().empty()) << journey_->MessageTexts(); }

    // Settles before it looks, so a test can call it straight after choosing a tab or resizing the
    // frame. Property sheets within the main window have their pages turned by this and are not
    // turned back.
    static std::vector<std::string> FaultsInTheMainWindow()
    {
        journey_->Settle();
        return FaultsOnEveryPage(journey_->Frame());
    }

    static EditorJourney* journey_;
    static Givens* givens_;
};

// Null until SetUpTestSuite runs; static, because GoogleTest makes a new fixture object for each
// test.
EditorJourney* EveryControlTakesTheMouse::journey_ = nullptr;
Givens* EveryControlTakesTheMouse::givens_ = nullptr;

} // namespace

// Opens the dialogs one at a time; each is destroyed at the end of its turn, before the next is
// made. They share one Givens, so what a dialog changes in it is seen by the rows after it.
TEST_F(EveryControlTakesTheMouse, InEveryDialog)
{
    for (const DialogCase& dialogCase : Dialogs())
    {
        std::unique_ptr<QWidget> dialog = dialogCase.open(*givens_);
        // show returns at once, unlike a modal run, so the test can look at the dialog while it is
        // open.
        dialog->show();
        journey_->Settle();
        // EXPECT and not ASSERT, so that a faulty dialog does not keep the rest of the table from
        // being checked.
        EXPECT_EQ(FaultsOnEveryPage(*dialog), std::vector<std::string>{}) << dialogCase.name;
        // Closed before it goes, as a modal run ends, so that its fields
        // lose the focus while the dialog is whole.
        dialog->hide();
    }
}

// Walks through the main window in one go: the overview, the controller and its tabs, Add Device,
// then the panels. The System tab is chosen again before each further device is double-clicked, so
// a new step should leave the window there too.
TEST_F(EveryControlTakesTheMouse, InTheMainWindowItsPanesAndTheEditorsItShows)
{
    // A fixed size, so that what fits does not depend on the size the frame happens to start with.
    journey_->Frame().resize(1280, 900);
    EXPECT_EQ(FaultsInTheMainWindow(), std::vector<std::string>{}) << "the system overview";

    ASSERT_TRUE(journey_->DoubleClickDevice(CSampleInstallation::kController));
    EXPECT_EQ(FaultsInTheMainWindow(), std::vector<std::string>{}) << "the controller's configuration";
    for (const char* page : {"Program", "Sources", "Destinations", "Devices Info", "Categories", "Bins"})
    {
        journey_->ChooseTab(page);
        EXPECT_EQ(FaultsInTheMainWindow(), std::vector<std::string>{}) << page;
    }
    // The loop above ends on "Bins", so the tab with the sources has to be chosen again before its
    // Add Device button is looked up.
    journey_->ChooseTab("Sources");
    journey_->ShowDialogs();
    // Starts with an entry so that the expectation after the click fails if the dialog never
    // appears; an empty list would pass without anything having been checked.
    std::vector<std::string> inAddDevice{"not shown"};
    // Registered before the click because the click returns only after the modal dialog has ended.
    // The handler checks the dialog while it is open and then cancels it; without the cancel the
    // test would wait there. Capturing the local list by reference works because the handler runs
    // during the click.
    DialogProbe::WhenModalShown(
        [&inAddDevice](DialogProbe& modal)
        {
            inAddDevice = FaultsOnEveryPage(modal.Dialog());
            modal.Click(IDCANCEL);
        });
    QPushButton* add = journey_->ViewButton("Add Device");
    ASSERT_NE(add, nullptr);
    add->click();
    EXPECT_EQ(inAddDevice, std::vector<std::string>{}) << "Add Device";
    journey_->ChooseTab("System");

    for (const char* panel : {CSampleInstallation::kKorPanel, CSampleInstallation::kZebPanel})
    {
        ASSERT_TRUE(journey_->DoubleClickDevice(panel)) << panel;
        EXPECT_EQ(FaultsInTheMainWindow(), std::vector<std::string>{}) << panel;
        journey_->ChooseTab("System");
    }
    // A DYM panel is added as the user adds one (the sample has none): its
    // face and the header texts of its four lists.
    ASSERT_TRUE(journey_->AddPanel("DYM_1", "DYM-16160")) << journey_->MessageTexts();
    ASSERT_TRUE(journey_->DoubleClickDevice("DYM_1"));
    journey_->View().repaint(); // the face places its lists as it paints
    std::vector<std::string> inDym = FaultsInTheMainWindow();
    // CutGridHeaders passes over hidden grids, so the lists are asked here directly, shown or not.
    // The loop counts through the enumerators and needs them to stay consecutive from kDymSources
    // to kDymDestGroups. A cut header of a shown list appears twice, once with its grid's
    // description and once bare.
    for (int grid = CWorkingViewGrids::kDymSources; grid <= CWorkingViewGrids::kDymDestGroups; ++grid)
        for (const std::string& cut :
             GridHeaderText::Cut(*journey_->View().Grid(static_cast<CWorkingViewGrids::Grid>(grid))))
            inDym.push_back(cut);
    EXPECT_EQ(inDym, std::vector<std::string>{}) << "DYM_1";
    journey_->ChooseTab("System");
    // The QJ panel's partition row holds its controls in a wide window and
    // wraps in the smallest one the panel asks for (a smaller window
    // scrolls the panel in the view).
    ASSERT_TRUE(journey_->DoubleClickDevice(CSampleInstallation::kPanel));
    // Both sizes are tried on the same open panel, the wide one first, so the second turn checks
    // the row after the window has shrunk. The narrow width is read from QJWindowSizing and
    // follows any change there. The frame keeps the last size, which a test that runs later will
    // find.
    for (const QSize size : {QSize(1500, 900), QSize(QJWindowSizing::kPanelDialogMinimum.width(), 768)})
    {
        journey_->Frame().resize(size);
        journey_->Frame().repaint(); // the view fits the dialog into itself as it paints
        EXPECT_EQ(FaultsInTheMainWindow(), std::vector<std::string>{}) << CSampleInstallation::kPanel << size.width();
    }
    journey_->ChooseTab("System");
}

// Needs the panel open in the main window first, because the detail dialog is made from the
// panel's own dialog object.
TEST_F(EveryControlTakesTheMouse, InTheQJPanelsDetailDialog)
{
    ASSERT_TRUE(journey_->DoubleClickDevice(CSampleInstallation::kPanel));
    // The panel's dialog is a child of the view and is recognised by its type. Hidden dialogs are
    // passed over, so one that is not in front is not picked; if several were visible, the last
    // one found would be used.
    CZEBQJDlg* panel = nullptr;
    for (QDialog* shown : journey_->View().findChildren<QDialog*>())
        if (shown->isVisible() && dynamic_cast<CZEBQJDlg*>(shown) != nullptr)
            panel = dynamic_cast<CZEBQJDlg*>(shown);
    // The pointer is dereferenced on the next line, so the test has to stop here when no panel was
    // found.
    ASSERT_NE(panel, nullptr);
    std::unique_ptr<QWidget> detail = Made<CPanelDetailDlg>(*panel);
    detail->show();
    journey_->Settle();
    // Faults and not FaultsOnEveryPage: the dialog is checked just as it opens, with no pages
    // turned.
    EXPECT_EQ(Faults(*detail), std::vector<std::string>{});
    journey_->ChooseTab("System");
}
