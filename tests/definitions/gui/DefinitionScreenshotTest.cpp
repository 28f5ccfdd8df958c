/*
 * Builds the definition views and dialogs with sample data, draws each one off its own window and
 * optionally saves the picture. Each test fills a model or argument record first, then creates the
 * window and hands it to Picture, which checks that something of a sensible size was drawn.
 * AddSampleDevices supplies the sources and bins that several tests share. Some tests also check
 * what the picture should show, such as a membership mark or the margin at the dialog's edge.
 */
#include "CAddDevicePropPage.h"
#include "CAssignGroupName.h"
#include "CBinEditor.h"
#include "CBinSrcNameEditor.h"
#include "CCategoryEditor.h"
#include "CCategoryNameDlg.h"
#include "CCopyObjPromptDlg.h"
#include "CExcludesDatatekFile.h"
#include "CExportSettings.h"
#include "CDeviceListModel.h"
#include "CGridWidget.h"
#include "CGrpNamesDlg.h"
#include "CJR4EditDlg.h"
#include "CLevelListCtrl.h"
#include "CRouterListCtrl.h"
#include "CSrcDstDeviceDefineDlg.h"
#include "DeviceGroupDefineArgs.h"
#include "JR4ListRows.h"
#include "CMembershipPage.h"
#include "CTdmPicker.h"
#include "DefinitionModel.h"
#include "DialogProbe.h"
#include "DialogUnits.h"
#include "FakeDevicePageHost.h"
#include "FakeEditorStore.h"
#include "RecordingViewHost.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// Shows the window, checks that it drew something and, when
// VARC_SCREENSHOT_DIR names a folder, saves its picture there.
void Picture(QWidget& window, const char* file)
{
    window.show();
    // Lets the pending layout and paint events run, so that the picture shows the window in its
    // final arrangement.
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    EXPECT_FALSE(image.isNull()) << file;
    EXPECT_GT(image.width(), 100) << file;
    // With the variable unset getenv returns null and no file is written, so an ordinary run keeps
    // just the checks.
    if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        image.save(QStringLiteral("%1/%2").arg(folder, file));
}

void AddSampleDevices(CJR4Editor& model)
{
    // The names are padded on the left to eight characters. The position in this array becomes the
    // device key that the bin memberships below refer to.
    const char* sources[] = {"   CAM 1", "   CAM 2", "   CAM 3", "   VTR 1", "   VTR 2", "     SAT"};
    for (int key = 0; key < 6; ++key)
        DefinitionModel::AddDevice(model.Sources(), key, sources[key]);
    for (const auto& [name, id] : {std::pair{"NEWS", 301}, std::pair{"SPORT", 302}, std::pair{"STUDIO A", 303}})
    {
        BinSrcName bin{-1, name, id};
        model.AddSourceBin(bin);
    }
    // By key, NEWS holds CAM 1, CAM 2 and VTR 1, SPORT holds CAM 3 and SAT, and STUDIO A holds CAM
    // 1 and VTR 2.
    model.SourceBinMembers().AppendRecord(301, {0, 1, 3});
    model.SourceBinMembers().AppendRecord(302, {2, 5});
    model.SourceBinMembers().AppendRecord(303, {0, 4});
}

} // namespace

TEST(DefinitionScreenshots, DevicePage)
{
    CJR4Editor model;
    DefinitionModel::AddLevel(model, 1, "Video", "Digital Video");
    DefinitionModel::AddLevel(model, 2, "Audio Left", "Analog Audio Left");
    DefinitionModel::AddLevel(model, 3, "Audio Right", "Analog Audio Right");
    DefinitionModel::AddLevel(model, 4, "Data", "Data (Auto-disconnect)");
    // The number is the size of the extension: "SAT   01" ends in the two characters "01", and "S
    // 1" is "S" followed by the three characters "  1".
    GroupName sat{-1, "SAT", 2};
    GroupName s4{-1, "S", 3};
    CDeviceListModel list;
    DefinitionModel::SetLevelColumns(list, {"Video", "Audio Left", "Audio Right", "Data"});
    devEntry entry;
    entry.index = 12;
    entry.group8 = model.AddGroup(sat);
    entry.group4 = model.AddGroup4(s4);
    entry.name8 = "SAT   01";
    entry.name4 = "S  1";
    entry.alias = "Satellite receiver one";
    entry.description = "Rack 4";
    // One value for each level column set above, in the same order.
    DefinitionModel::LoadDevice(list, entry, {"144", "145", "SALVO3", "DISC"});
    FakeDevicePageHost host;
    CAddDevicePropPage page(CDevicePageState::kSourceKind, true);
    // The page gets plain pointers to the model, the list and the host. They are declared before
    // the page and so outlive it. The state has to be complete before InitPage fills the controls
    // from it.
    page.State().model = &model;
    page.State().list = &list;
    page.State().host = &host;
    page.State().row = 0;
    page.State().heading = CAddDevicePropPage::kHeadingOne;
    page.State().indexText = "12";
    page.State().name8 = entry.name8;
    page.State().name4 = entry.name4;
    page.InitPage();
    Picture(page, "DevicePage.png");
}

TEST(DefinitionScreenshots, BinsView)
{
    FakeEditorStore store;
    store.Put("JR4", "", "jr4");
    RecordingViewHost host;
    AddSampleDevices(host.model);
    // The sample data is put in the store as well before the view is opened, so model and store
    // agree at that point.
    host.model.SaveToStore("JR4");
    CBinEditor view(host);
    view.resize(view.size());
    view.OpenView();
    Picture(view, "BinsView.png");
    // Row and column count from 1 here: row 1 is SAT, whose five leading blanks sort it before the
    // names with three, and column 2 is SPORT, the second bin.
    EXPECT_TRUE(view.SourcePage().Marks().IsOn(1, 2)) << "SAT sorts first and is in SPORT";
}

// The categories view and its name dialog, with the shaded buttons of the
// bins view's family.
TEST(DefinitionScreenshots, CategoriesView)
{
    FakeEditorStore store;
    store.Put("JR4", "", "jr4");
    RecordingViewHost host;
    AddSampleDevices(host.model);
    for (const auto& [name, id] : {std::pair{"CAMERAS", 100}, std::pair{"PLAYOUT", 102}})
    {
        // A category takes two ids, so CAMERAS has 100 and 101 and the next one starts at 102. The
        // source members are filed under the first of the two.
        CategoryName category{-1, name, id, id + 1};
        host.model.AddCategory(category);
    }
    host.model.SourceCategoryMembers().AppendRecord(100, {0, 1, 2});
    host.model.SaveToStore("JR4");
    CCategoryEditor view(host);
    view.resize(view.size());
    view.OpenView();
    Picture(view, "CategoriesView.png");
    // CAM 1 is in row 2, behind SAT, and CAMERAS is the first category column.
    EXPECT_TRUE(view.SourcePage().Marks().IsOn(2, 1)) << "CAM 1 is in CAMERAS";

    CCategoryNameDlg names(host.model);
    names.Create();
    Picture(names, "CategoryNameEditor.png");
}

TEST(DefinitionScreenshots, NameAndGroupDialogs)
{
    CJR4Editor model;
    AddSampleDevices(model);
    CBinSrcNameEditor bins(model);
    bins.Create();
    Picture(bins, "BinNameEditor.png");

    for (const auto& [name, size] : {std::pair{"CAM", 3}, std::pair{"VTR", 2}, std::pair{"SAT", 2}})
    {
        GroupName group{-1, name, size};
        model.AddGroup(group);
    }
    GroupName c4{-1, "C", 3};
    model.AddGroup4(c4);
    CDeviceListModel list;
    CGrpNamesDlg groups(model, list);
    groups.Create();
    Picture(groups, "GroupNamesDialog.png");
    // Both lists and the buttons keep a margin to the dialog's edge.
    constexpr int kMargin = 4;
    // Direct children only, because geometry() is relative to the parent: the coordinates of a
    // deeper widget could not be compared with the width of the dialog.
    for (const QWidget* control : groups.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_LE(control->geometry().right(), groups.width() - DialogUnits::X(kMargin))
            << control->objectName().toStdString();

    CAssignGroupName assign;
    assign.name8 = "ABC 12";
    assign.name4 = "A12";
    assign.Create();
    Picture(assign, "AssignGroupName.png");
}

TEST(DefinitionScreenshots, DeviceGroupDefinitionDialog)
{
    CJR4Editor model;
    DefinitionModel::AddLevel(model, 1, "Video", "Digital Video");
    DefinitionModel::AddLevel(model, 2, "Audio Left", "Analog Audio Left");
    DefinitionModel::AddLevel(model, 3, "Audio Right", "Analog Audio Right");
    // The mask has three bits set, as many as there are levels in this model.
    DefinitionModel::SetPool(model, 0, 7, "STUDIO POOL", 0b111);
    for (const char* name : {"CAM", "VTR", "SAT"})
    {
        GroupName group{-1, name, 2};
        model.AddGroup(group);
    }
    CDeviceListModel list;
    DefinitionModel::SetLevelColumns(list, {"Video", "Audio Left", "Audio Right"});
    DeviceGroupDefineArgs args;
    args.model = &model;
    args.list = &list;
    args.prompt = "Fill in the definition for the first device in the new group.  The device number will be "
                  "incremented for subsequent devices.";
    args.label4 = "Destination Name (4 Characters or less):";
    args.label8 = "Destination Name (8 Characters or less):";
    CSrcDstDeviceDefineDlg dialog(args);
    dialog.Create();
    DialogProbe probe(dialog);
    // MON is not among the groups of the model, so it is typed into the combo's edit field rather
    // than chosen from the list. The same goes for M below.
    probe.Find<QComboBox>(CSrcDstDeviceDefineDlg::kGroup8)->setEditText("MON");
    probe.Edit(CSrcDstDeviceDefineDlg::kExtension8, "1");
    probe.Find<QComboBox>(CSrcDstDeviceDefineDlg::kGroup4)->setEditText("M");
    probe.Edit(CSrcDstDeviceDefineDlg::kExtension4, "1");
    probe.Edit(CSrcDstDeviceDefineDlg::kLongName, "Studio monitor 1");
    probe.Edit(CSrcDstDeviceDefineDlg::kCount, "8");
    auto* levels = probe.Find<QTableWidget>(CSrcDstDeviceDefineDlg::kLevels);
    for (int row = 0; row < 3; ++row)
    {
        // The table takes ownership of the items, so they are not deleted here. The rows get the
        // numbers 17, 18 and 19.
        levels->setItem(row, 1, new QTableWidgetItem(QString::number(row + 17)));
        levels->setItem(row, 2, new QTableWidgetItem("STUDIO POOL"));
    }
    levels->setItem(0, 3, new QTableWidgetItem("Rate 270"));
    levels->setItem(1, 3, new QTableWidgetItem("Normal"));
    levels->setItem(2, 3, new QTableWidgetItem("Swap"));
    Picture(dialog, "DeviceGroupDefinitionDialog.png");
}

TEST(DefinitionScreenshots, TdmPickerAndCopyPrompt)
{
    CTdmPicker picker;
    picker.levelHeaders = {"Video", "Audio Left", "Audio Right"};
    picker.byBnc = true;
    picker.Create();
    auto* cards = DialogProbe(picker).Find<QComboBox>(CTdmPicker::kCardType);
    cards->setCurrentIndex(0);
    // Setting the index does not emit activated, so the signal is sent by hand to let the picker
    // react as to a user's choice.
    Q_EMIT cards->activated(0);
    Picture(picker, "TdmPicker.png");

    CCopyObjPromptDlg prompt;
    prompt.name = "SAT   01";
    prompt.Create();
    Picture(prompt, "CopyObjectPrompt.png");
}

TEST(DefinitionScreenshots, ControllerDialog)
{
    CJR4EditDlg dialog;
    dialog.Create();
    IndexedRows& routers = dialog.Session().Routers();
    // The rows go into the dialog's session, not into the list controls. The Refresh calls below
    // bring them to the screen, so they have to follow the inserts.
    routers.Insert(0, JR4ListRows::RouterRow({1, "MAIN HD", "HD Video", "Quorvale 400", 0, 0, 1, -1}));
    routers.Insert(1, JR4ListRows::RouterRow({2, "AUDIO", "Digital Audio", "Quorvale 300", 1, 0, 1, -1}));
    IndexedRows& levels = dialog.Session().Levels();
    // The second argument names the router a level belongs to and repeats a router name from
    // above: HD is on MAIN HD, both AES levels are on AUDIO.
    levels.Insert(0, JR4ListRows::LevelRow({1, "HD", "HD Video", -1, "", "", -1}, "MAIN HD"));
    levels.Insert(1, JR4ListRows::LevelRow({2, "AES 1-2", "AES Audio", -1, "", "1", 4095}, "AUDIO"));
    levels.Insert(2, JR4ListRows::LevelRow({3, "AES 3-4", "AES Audio", -1, "", "1,2", -1}, "AUDIO"));
    dialog.RouterList().Refresh(0);
    dialog.LevelList().Refresh(-1);
    DialogProbe probe(dialog);
    probe.Edit(CJR4EditDlg::kMaxInputs, "256");
    probe.Edit(CJR4EditDlg::kMaxOutputs, "128");
    probe.Edit(CJR4EditDlg::kMaxLevels, "2");
    Picture(dialog, "ControllerDialog.png");
}

TEST(DefinitionScreenshots, ImportExportDialogs)
{
    CExcludesDatatekFile excludes;
    // SPARE has an empty second text, so the picture also shows a row with one side blank.
    excludes.list = {{"CAM-1-2", "CAM 12"}, {"SPARE", ""}, {"OLDVTR", "VTR 1"}};
    excludes.Create();
    Picture(excludes, "ExcludeListDialog.png");

    // The folder shows below a user's default system root, whoever takes
    // the picture.
    setenv("VARC_ROOT", "/home/user/.local/share/varc", 1);
    CExportSettings settings;
    settings.folder = "c:\\qvl\\temp\\varcdatastore\\Export";
    // Each event is a label with its setting as text: manual export is "1", automatic export is
    // "0".
    settings.events = {
        {{"Manual (On Select from Menu)", "1"}, {"Automatic (On Every change in the Src/Dest List)", "0"}}};
    settings.Create();
    Picture(settings, "ExportSettingsDialog.png");
}
