#include "CAddDevicePropPage.h"
#include "CCfgPartition.h"
#include "CCfgQJ32Editor.h"
#include "CDeviceListCtrl.h"
#include "CJR4Editor.h"
#include "CKor2Editor.h"
#include "CKor32Editor.h"
#include "CKor64Editor.h"
#include "CKorPanelFace.h"
#include "CKorSD16.h"
#include "CMainFrame.h"
#include "CSingleDocTemplate.h"
#include "CSrcDestDeviceList.h"
#include "CStandardButtons.h"
#include "CVarcDoc.h"
#include "CZeb36Editor.h"
#include "CWorkingView.h"
#include "CZEBQJDlg.h"
#include "DialogProbe.h"
#include "Format.h"
#include "MessageBox.h"
#include "PanelJourney.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace
{

enum class RenamePath
{
    tableCell,
    editDevice
};

// How a device is renamed: by which path, and whether the new name keeps a
// number ("CAMX 1") or is the group alone ("CAMX").
struct Rename
{
    RenamePath path;
    bool numbered;
};

std::string RenameName(const Rename& rename)
{
    return std::string(rename.path == RenamePath::tableCell ? "TableCell" : "EditDevice") +
           (rename.numbered ? "" : "Numberless");
}

void PrintTo(const Rename& rename, std::ostream* out)
{
    *out << RenameName(rename);
}

// The names the journey changes: one source and one destination deleted,
// one of each renamed; the others stay as they are.
constexpr const char* kDeletedSource = "CAM    2";
constexpr const char* kRenamedSource = "CAM    1";
constexpr const char* kNewSourceGroup = "CAMX";
constexpr const char* kDeletedDestination = "VTR    2";
constexpr const char* kRenamedDestination = "MIC    1";
constexpr const char* kNewDestinationGroup = "MICX";
constexpr const char* kQJPanel = "QJ32_Panel";
// Where the QJ panel's dialog shows the key that holds the deleted source.
constexpr const char* kQJSourcePlace = "menu Main, Partition 1 (16x2), Button 2";
// The function groups of the keys that hold sources and destinations.
constexpr int kSourceKey = 1;
constexpr int kDestinationKey = 2;
constexpr int kSourcePairKey = 17;
constexpr int kDestinationPairKey = 13;
// The first of the ZEB-72's source pair keys and its destination pair key.
constexpr int kZeb72SourcePairKey = 4;
constexpr int kZeb72DestinationPairKey = 24;

// Devices on the keys of a panel of every family, then sources and
// destinations deleted and renamed on the Sources and Destinations pages;
// after Save, each panel's OK, File > Save and a restart every key keeps
// the device it held, a renamed one under its new name, and only the keys
// of deleted devices are empty.
class DeviceEditKeysJourney : public PanelJourney, public ::testing::WithParamInterface<Rename>
{
protected:
    struct Panel
    {
        const char* name;
        const char* model;
        void (DeviceEditKeysJourney::*fill)(const std::string& name);
        // The text's source and destination sections list the devices of
        // the keypad's groups, which a rename into another group leaves.
        bool listsByGroup;
        // Where the panel's editor shows the deleted source and the deleted
        // destination; null where the panel does not hold it.
        const char* sourcePlace;
        const char* destinationPlace;
        // The keys point at the text's device lines by position, so the
        // devices on the keys are checked beside the lines.
        bool keysByPosition = false;
    };

    static const std::vector<Panel>& Panels()
    {
        static const std::vector<Panel> panels = {
            {"KOR32 1", "KOR-32", &DeviceEditKeysJourney::FillKor32, false, "key 2", nullptr},
            {"KOR64 1", "KOR-64/8", &DeviceEditKeysJourney::FillKor64, false, "key 1 (upper)", "dest key (upper)"},
            {"KORSD 1", "KOR-SD16", &DeviceEditKeysJourney::FillKorSD16, true, "key Src 2", "key Dest 2"},
            {"KORXY 1", "KOR-XY/16", &DeviceEditKeysJourney::FillKorSD16, true, "key Src 2", "key Dest 2"},
            {"KORMX 1", "KOR-MX/16", &DeviceEditKeysJourney::FillKorMX, true, "Source Devices to Exclude row 1",
             "Destination Devices to Exclude row 1"},
            {"KORSX 1", "KOR-SX/16", &DeviceEditKeysJourney::FillKorMX, true, "Source Devices to Exclude row 1",
             "Destination Devices to Exclude row 1"},
            {"KOR2 1", "KOR-2", &DeviceEditKeysJourney::FillKor2, false,
             "source list line 2, direct source key 2, Source Devices to Exclude row 1", "dest key (upper)"},
            {"DYM 1", "DYM-16160", &DeviceEditKeysJourney::FillDym, false, "Sources Entry 1", "Destinations Dest 2"},
            {"ZEB48_Panel", "ZEB-48", nullptr, false, "Page 1 Source 2", nullptr},
            {"ZEB72 1", "ZEB-72", &DeviceEditKeysJourney::FillZeb72, false, "Button 5 (upper)",
             "default destination, Button 24 (upper)", true},
            {"KOR32_Panel", "KOR-32", nullptr, false, "key 2", nullptr},
        };
        return panels;
    }

    void SetUp() override
    {
        PanelJourney::SetUp();
        for (const Panel& panel : Panels())
        {
            if (Document().dataStore.FindDevice(panel.name) < 0)
            {
                ASSERT_GE(Document().dataStore.AddDeviceByFields(panel.name, CKorEditor::kPanelType,
                                                                 CKorEditor::kRouterFamily, panel.model),
                          1);
            }
        }
        Journey().ShowDialogs();
        ASSERT_NO_FATAL_FAILURE(AddDevice("Destinations", "MON", "O"));
    }

    // The device list of the page shown now.
    CDeviceListCtrl& ShownList()
    {
        CDeviceListCtrl* list = nullptr;
        EXPECT_TRUE(Journey().Settle(
            [&]
            {
                for (CDeviceListCtrl* shown : View().findChildren<CDeviceListCtrl*>())
                    if (shown->isVisible())
                        list = shown;
                return list != nullptr;
            }));
        return *list;
    }

    QPoint CellCentre(CDeviceListCtrl& list, const std::string& name, int column)
    {
        const int row = list.FindRowByName(name);
        EXPECT_GE(row, 0) << name;
        list.scrollToItem(list.item(row, column));
        return list.visualRect(list.model()->index(row, column)).center();
    }

    void SelectRow(CDeviceListCtrl& list, const std::string& name)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(list, name, 0));
    }

    void SaveList()
    {
        Journey().ViewButton("Save")->click();
        Journey().Settle();
    }

    // "Add Device" on the Sources or Destinations page: a device
    // "<group>    1" with the four-character name "<group4>  1".
    void AddDevice(const std::string& page, const std::string& group8, const std::string& group4)
    {
        Journey().ChooseTab(page);
        ShownList();
        DialogProbe::WhenModalShown(
            [&](DialogProbe& modal)
            {
                modal.Find<QComboBox>(CAddDevicePropPage::kGroup8)->setEditText(QString::fromStdString(group8));
                modal.Edit(CAddDevicePropPage::kExtension8, "1");
                modal.Find<QComboBox>(CAddDevicePropPage::kGroup4)->setEditText(QString::fromStdString(group4));
                modal.Edit(CAddDevicePropPage::kExtension4, "1");
                modal.Click(IDOK);
            });
        Journey().ViewButton("Add Device")->click();
        SaveList();
        const CJR4Editor& installation = *View().GetJR4Editor();
        ASSERT_GE(
            (page == "Sources" ? installation.Sources() : installation.Destinations()).FindKeyByName(group8 + "    1"),
            0)
            << Journey().MessageTexts();
    }

    void Delete(const std::string& page, const std::string& name)
    {
        Journey().ChooseTab(page);
        CDeviceListCtrl& list = ShownList();
        SelectRow(list, name);
        Journey().Messages().Push(IDYES);
        Journey().ViewButton("Delete")->click();
        Journey().Settle();
        SaveList();
    }

    // The name a renamed device has afterwards, in the 8-character form
    // the installation keeps.
    static std::string NewName(const std::string& group)
    {
        return GetParam().numbered ? group + "   1" : Padded(group);
    }

    // The group typed over the old one keeps the device's number, or the
    // group alone is its new name.
    void RenameDevice(const std::string& page, const std::string& name, const std::string& group)
    {
        Journey().ChooseTab(page);
        CDeviceListCtrl& list = ShownList();
        if (GetParam().path == RenamePath::tableCell)
            TypeIntoNameCell(list, name, GetParam().numbered ? group + " 1" : group);
        else
            RenameInEditDevice(list, name, group);
        SaveList();
    }

    // The user's keys: a click opens the cell, a double click on its number
    // selects that, Ctrl+A (the control character the keyboard gives) takes
    // the whole text, the typed name replaces it and Enter ends the edit;
    // the new group is confirmed as proposed.
    void TypeIntoNameCell(CDeviceListCtrl& list, const std::string& name, const std::string& typed)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(list, name, 2));
        auto* field = list.viewport()->findChild<QLineEdit*>("id1001");
        ASSERT_TRUE(field != nullptr && field->isVisible());
        QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 4, field->height() / 2));
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromStdString(typed));
        DialogProbe::ClickWhenShown(IDOK);
        QTest::keyClick(field, Qt::Key_Return);
        Journey().Settle();
    }

    void RenameInEditDevice(CDeviceListCtrl& list, const std::string& name, const std::string& group)
    {
        SelectRow(list, name);
        DialogProbe::WhenModalShown(
            [&](DialogProbe& modal)
            {
                modal.Find<QComboBox>(CAddDevicePropPage::kGroup8)->setEditText(QString::fromStdString(group));
                if (!GetParam().numbered)
                    modal.Edit(CAddDevicePropPage::kExtension8, "");
                modal.Click(IDOK);
            });
        Journey().ViewButton("Edit Device")->click();
        Journey().Settle();
    }

    // The first name dropped on the point, the others picked after it.
    void DropThenPick(bool sources, QPoint at, const std::vector<std::string>& names)
    {
        Drag(sources, names.front(), at);
        for (size_t next = 1; next < names.size(); ++next)
            Pick(sources, names[next]);
    }

    void FillKor32(const std::string& name)
    {
        auto& panel = Open<CKor32Editor>(name);
        DropThenPick(kSources, Centre(panel.keyList.GetButtonRect(3)), {"CAM    1", "CAM    2", "VTR    1"});
        Drag(kDestinations, "MIC    1", StandardButton(CStandardButtons::kDefaultDestination));
    }

    void FillKor64(const std::string& name)
    {
        auto& panel = Open<CKor64Editor>(name);
        DropThenPick(kSources, UpperHalf(panel.keyList.GetButtonRect(3)), {"CAM    2", "CAM    1", "VTR    1"});
        const ButtonRect destKey = panel.keyList.GetButtonRect(CKor64Editor::kDestKey);
        Drag(kDestinations, "VTR    2", UpperHalf(destKey));
        Drag(kDestinations, "MIC    1", LowerHalf(destKey));
    }

    // Groups on the keypad first, where the panel asks for them, then the
    // devices on the direct keys.
    void FillKorSD16(const std::string& name)
    {
        auto& panel = Open<CKorSD16>(name);
        std::vector<int> keypad;
        for (int key = 0; key < panel.keyList.GetSlotCount(); ++key)
            if (CKorPanelFace::IsKeypad(key))
                keypad.push_back(key);
        ASSERT_GE(keypad.size(), 5u);
        const auto keyCentre = [&](int key)
        {
            return Centre(panel.keyList.GetButtonRect(key));
        };
        Drag(kSources, "CAM    1", keyCentre(keypad[0]));
        Drag(kSources, "VTR    1", keyCentre(keypad[1]));
        Drag(kDestinations, "MIC    1", keyCentre(keypad[2]));
        Drag(kDestinations, "VTR    2", keyCentre(keypad[3]));
        Drag(kDestinations, "MON    1", keyCentre(keypad[4]));
        DropThenPick(kSources, keyCentre(CKorPanelFace::kDirectSourceKeys[0]), {"VTR    1", "CAM    2", "CAM    1"});
        DropThenPick(kDestinations, keyCentre(CKorPanelFace::kDirectDestinationKeys[0]),
                     {"MIC    1", "VTR    2", "MON    1"});
    }

    void FillKorMX(const std::string& name)
    {
        Open<CKorEditor>(name);
        Drag(kDestinations, "MIC    1", StandardButton(CStandardButtons::kDefaultDestination));
        DropThenPick(kSources, GridCell(Grids::kExcludeSources, 1, 1), {"CAM    2", "CAM    1", "VTR    1"});
        DropThenPick(kDestinations, GridCell(Grids::kExcludeDestinations, 1, 1), {"VTR    2", "MIC    1", "MON    1"});
    }

    void FillKor2(const std::string& name)
    {
        auto& panel = Open<CKor2Editor>(name);
        DropThenPick(kSources, Centre(panel.keyList.GetButtonRect(18)), {"CAM    1", "CAM    2", "VTR    1"});
        DropThenPick(kDestinations, UpperHalf(panel.keyList.GetButtonRect(1)), {"VTR    2", "MIC    1"});
        DropThenPick(kSources, GridCell(Grids::kExcludeSources, 1, 1), {"CAM    2", "CAM    1", "VTR    1"});
    }

    void FillDym(const std::string& name)
    {
        Open<CKorEditor>(name);
        DropThenPick(kSources, GridCell(Grids::kDymSources, 1, 1), {"CAM    2", "CAM    1", "VTR    1"});
        DropThenPick(kDestinations, GridCell(Grids::kDymDestinations, 1, 1), {"MIC    1", "VTR    2", "MON    1"});
    }

    // The panel comes with pair keys: sources on the upper halves of the
    // source pair keys from the fifth on, destinations on the halves of its
    // destination pair key.
    void FillZeb72(const std::string& name)
    {
        auto& panel = Open<CZeb36Editor>(name);
        DropThenPick(kSources, UpperHalf(panel.keyList.GetButtonRect(kZeb72SourcePairKey)),
                     {"CAM    1", "CAM    2", "VTR    1"});
        const ButtonRect destinationKey = panel.keyList.GetButtonRect(kZeb72DestinationPairKey);
        Drag(kDestinations, "VTR    2", UpperHalf(destinationKey));
        Drag(kDestinations, "MIC    1", LowerHalf(destinationKey));
    }

    // "Button <index> (upper) <device>" for each key half of the open
    // key-picture panel that holds a source or a destination.
    std::vector<std::string> KeyDevices(const std::string& name)
    {
        const auto& panel = dynamic_cast<const CZeb36Editor&>(*View().CurrentEditor());
        EXPECT_EQ(panel.deviceName, name);
        std::vector<std::string> keys;
        for (int index = 0; index < panel.keyList.GetButtonCount(); ++index)
        {
            const int group = panel.keyList.GetFunctionGroup(index);
            if (group != kSourceKey && group != kDestinationKey && group != kSourcePairKey &&
                group != kDestinationPairKey)
                continue;
            const bool sources = group == kSourceKey || group == kSourcePairKey;
            const CSrcDestDeviceList& list = sources ? panel.Model().Sources() : panel.Model().Destinations();
            for (const auto& [half, device] : {std::pair{"upper", panel.keyList.GetAssignment1(index)},
                                               std::pair{"lower", panel.keyList.GetAssignment2(index)}})
                if (device != -1)
                    keys.push_back(Format("Button %d (%s) ", index, half) + list.GetName8ByKey(device));
        }
        return keys;
    }

    // The panel's stored device lines, and where its keys point at them by
    // position the devices on its keys; OK stores the panel.
    std::vector<std::string> StoredDevices(const Panel& panel)
    {
        std::vector<std::string> keys = panel.keysByPosition ? KeyDevices(panel.name) : std::vector<std::string>();
        std::vector<std::string> lines = DeviceLines(SaveAndRead(panel.name), panel.listsByGroup);
        lines.insert(lines.end(), keys.begin(), keys.end());
        return lines;
    }

    // The lines of the stored text that name a device of the installation,
    // but for the lists of the keypad's groups.
    static std::vector<std::string> DeviceLines(const std::string& text, bool listsByGroup)
    {
        std::vector<std::string> lines;
        bool groupList = false;
        size_t start = 0;
        for (size_t end = 0; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        {
            const std::string line = text.substr(start, end - start);
            if (!line.empty() && line.front() == '[')
                groupList = listsByGroup && (line == "[ROUTER_SOURCE_DEFINITIONS_START]" ||
                                             line == "[ROUTER_PRIMARY_OUTPUT_DEFINITION_START]");
            if (line.empty() || line.front() == '#' || groupList)
                continue;
            for (const char* name : {"CAM    1", "CAM    2", "VTR    1", "MIC    1", "VTR    2", "MON    1",
                                     kNewSourceGroup, kNewDestinationGroup})
                if (line.find(name) != std::string::npos)
                {
                    lines.push_back(WholeName(line));
                    break;
                }
        }
        return lines;
    }

    // The lines as they must read after the edits: a renamed device's lines
    // carry its new name, a deleted device's lines are gone. The columns
    // keep their widths; a name that is a whole entry (a QJ key's) is the
    // new name alone.
    static std::vector<std::string> Edited(const std::vector<std::string>& lines)
    {
        std::vector<std::string> edited;
        for (std::string line : lines)
        {
            if (line.find(kDeletedSource) != std::string::npos || line.find(kDeletedDestination) != std::string::npos)
                continue;
            for (const auto& [from, group] :
                 {std::pair{kRenamedSource, kNewSourceGroup}, std::pair{kRenamedDestination, kNewDestinationGroup}})
                if (line == from)
                    line = WholeName(NewName(group));
                else if (const size_t at = line.find(from); at != std::string::npos)
                    line.replace(at, std::string(from).size(), NewName(group));
            edited.push_back(line);
        }
        return edited;
    }

    // A line that is one name (an exclude list's) without the blanks that
    // align it, as a QJ key's name.
    static std::string WholeName(const std::string& line)
    {
        if (line.find(',') != std::string::npos)
            return line;
        const size_t first = line.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(' ') + 1 - first);
    }

    static std::string Padded(std::string name)
    {
        name.resize(8, ' ');
        return name;
    }

    static const char* PlaceOf(const std::string& panel, bool source)
    {
        if (panel == kQJPanel)
            return source ? kQJSourcePlace : nullptr;
        for (const Panel& known : Panels())
            if (panel == known.name)
                return source ? known.sourcePlace : known.destinationPlace;
        return nullptr;
    }

    std::map<std::string, std::vector<std::string>> OpenAndStoreEveryPanel()
    {
        std::map<std::string, std::vector<std::string>> stored;
        for (const Panel& panel : Panels())
        {
            Open<CVarcEditor>(panel.name);
            stored[panel.name] = StoredDevices(panel);
        }
        stored[kQJPanel] = QJKeyNames();
        return stored;
    }

    // The names on the keys of the QJ panel's first menu, as its dialog
    // shows them; OK stores them.
    std::vector<std::string> QJKeyNames()
    {
        EXPECT_TRUE(Journey().DoubleClickDevice(kQJPanel));
        return ShownQJKeyNames();
    }

    // The same of the QJ panel's dialog as it shows now.
    std::vector<std::string> ShownQJKeyNames()
    {
        std::vector<std::string> names;
        CZEBQJDlg* dialog = View().QJPanelDialog();
        if (dialog == nullptr || !Journey().Settle([&] { return dialog->isVisible(); }))
        {
            ADD_FAILURE() << "the QJ panel did not open";
            return names;
        }
        const CCfgPartition& keys = *dialog->Model().GetFirstPanel()->Menu(0)->Partition(0);
        for (int slot = 0; slot < keys.SlotCount(); ++slot)
            if (const CCfgControls* key = keys.Control(slot); key != nullptr && !key->deviceName.empty())
                names.push_back(WholeName(key->deviceName));
        DialogProbe(*dialog).Click(IDOK);
        Journey().Settle([&] { return !dialog->isVisible(); });
        return names;
    }

    void SaveDocumentAndRestart()
    {
        Journey().ChooseTab("System");
        Journey().Press(QKeySequence("Ctrl+S"));
        ASSERT_FALSE(Document().IsModified()) << Journey().MessageTexts();
        ASSERT_TRUE(Journey().Restart());
        Journey().Frame().resize(2000, 1000);
        Journey().Settle();
        Journey().ShowDialogs();
    }
};

TEST_P(DeviceEditKeysJourney, EveryOtherKeyKeepsItsDeviceAfterADeleteAndARename)
{
    std::map<std::string, std::vector<std::string>> before;
    for (const Panel& panel : Panels())
    {
        if (panel.fill != nullptr)
        {
            ASSERT_NO_FATAL_FAILURE((this->*panel.fill)(panel.name)) << panel.name;
        }
        else
            Open<CVarcEditor>(panel.name);
        before[panel.name] = StoredDevices(panel);
    }
    before[kQJPanel] = QJKeyNames();

    ASSERT_NO_FATAL_FAILURE(Delete("Sources", kDeletedSource));
    ASSERT_NO_FATAL_FAILURE(RenameDevice("Sources", kRenamedSource, kNewSourceGroup));
    ASSERT_NO_FATAL_FAILURE(Delete("Destinations", kDeletedDestination));
    ASSERT_NO_FATAL_FAILURE(RenameDevice("Destinations", kRenamedDestination, kNewDestinationGroup));
    ASSERT_GE(View().GetJR4Editor()->Sources().FindKeyByName(NewName(kNewSourceGroup)), 0) << Journey().MessageTexts();
    ASSERT_GE(View().GetJR4Editor()->Destinations().FindKeyByName(NewName(kNewDestinationGroup)), 0)
        << Journey().MessageTexts();

    const std::map<std::string, std::vector<std::string>> afterOk = OpenAndStoreEveryPanel();
    ASSERT_NO_FATAL_FAILURE(SaveDocumentAndRestart());
    const std::map<std::string, std::vector<std::string>> reopened = OpenAndStoreEveryPanel();
    // Each panel that lost a deleted device is named in the message after
    // that device's Save, with the keys and rows that held it as its editor
    // shows them; the QJ panel too, which holds devices by key number.
    const std::string told = Journey().MessageTexts();
    for (const auto& [panel, lines] : before)
        for (const std::string deleted : {kDeletedSource, kDeletedDestination})
        {
            const bool held =
                std::any_of(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(deleted) != std::string::npos; });
            const char* place = PlaceOf(panel, deleted == kDeletedSource);
            ASSERT_EQ(held, place != nullptr) << panel << " " << deleted;
            EXPECT_EQ(told.find("\n" + panel + ": " + deleted) != std::string::npos, held) << panel << told;
            if (held)
            {
                EXPECT_NE(told.find("\n" + panel + ": " + deleted + " (" + place + ")"), std::string::npos)
                    << panel << " " << deleted << told;
            }
        }
    for (const auto& [panel, lines] : before)
    {
        const std::vector<std::string> expected = Edited(lines);
        EXPECT_THAT(lines, testing::SizeIs(testing::Gt(2u))) << panel;
        EXPECT_EQ(afterOk.at(panel), expected) << panel << " after OK";
        EXPECT_EQ(reopened.at(panel), expected) << panel << " after a restart";
    }
}

// One suite a rename path: each journey is a test process of its own and
// stays well inside the per-test time limit on a busy machine, where the
// four in one process came to that limit.
INSTANTIATE_TEST_SUITE_P(TableCell, DeviceEditKeysJourney, testing::Values(Rename{RenamePath::tableCell, true}));
INSTANTIATE_TEST_SUITE_P(EditDevice, DeviceEditKeysJourney, testing::Values(Rename{RenamePath::editDevice, true}));
INSTANTIATE_TEST_SUITE_P(TableCellNumberless, DeviceEditKeysJourney,
                         testing::Values(Rename{RenamePath::tableCell, false}));
INSTANTIATE_TEST_SUITE_P(EditDeviceNumberless, DeviceEditKeysJourney,
                         testing::Values(Rename{RenamePath::editDevice, false}));

// A source added after a deletion takes the lowest free device key number,
// the deleted source's, and QJ keys hold their sources by that number.
class FreedKeyNumberJourney : public DeviceEditKeysJourney
{
};

TEST_F(FreedKeyNumberJourney, TheQJKeyOfADeletedSourceNeverShowsTheSourceThatTakesItsNumber)
{
    const std::vector<std::string> before = QJKeyNames();
    ASSERT_THAT(before, testing::Contains(WholeName(kDeletedSource)));
    const int freed = View().GetJR4Editor()->Sources().FindKeyByName(kDeletedSource);

    ASSERT_NO_FATAL_FAILURE(Delete("Sources", kDeletedSource));
    EXPECT_THAT(Journey().MessageTexts(),
                testing::HasSubstr(std::string("\n") + kQJPanel + ": " + kDeletedSource + " (" + kQJSourcePlace + ")"));
    ASSERT_NO_FATAL_FAILURE(AddDevice("Sources", "SAT", "S"));
    ASSERT_EQ(View().GetJR4Editor()->Sources().FindKeyByName("SAT    1"), freed);

    std::vector<std::string> expected = before;
    std::erase(expected, WholeName(kDeletedSource));
    EXPECT_EQ(QJKeyNames(), expected);
    ASSERT_NO_FATAL_FAILURE(SaveDocumentAndRestart());
    EXPECT_EQ(QJKeyNames(), expected);
}

// The same with the QJ panel's edit left on its tab while the source is
// deleted and the new one added: the parked edit loses the key's device too.
TEST_F(FreedKeyNumberJourney, AParkedQJEditNeverShowsTheSourceThatTakesTheNumber)
{
    const std::vector<std::string> before = QJKeyNames();
    ASSERT_TRUE(Journey().DoubleClickDevice(kQJPanel));
    ASSERT_TRUE(Journey().Settle([&] { return View().QJPanelDialog()->isVisible(); }));

    ASSERT_NO_FATAL_FAILURE(Delete("Sources", kDeletedSource));
    ASSERT_NO_FATAL_FAILURE(AddDevice("Sources", "SAT", "S"));
    Journey().ChooseTab(kQJPanel);

    std::vector<std::string> expected = before;
    std::erase(expected, WholeName(kDeletedSource));
    EXPECT_EQ(ShownQJKeyNames(), expected);
    ASSERT_NO_FATAL_FAILURE(SaveDocumentAndRestart());
    EXPECT_EQ(QJKeyNames(), expected);
}

} // namespace
