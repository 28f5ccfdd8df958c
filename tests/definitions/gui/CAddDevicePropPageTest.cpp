/*
 * Drives the device property page for sources and destinations through its own controls and checks
 * what reaches the page state, the device list, the model and the host. A test builds a page,
 * fills its CDevicePageState and then calls InitPage, which sets up the controls from that state.
 * SaveValues turns the edited widgets into names and level numbers in the state, and
 * StoreToEditorList or the Next button passes them on. Model, list and fake host belong to the
 * fixture and are handed over by pointer, so they must outlive the page.
 */
#include "CAddDevicePropPage.h"
#include "CDeviceListModel.h"
#include "CTdmPicker.h"
#include "DefinitionModel.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "FakeDevicePageHost.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

// The one listed device has index 5, group SAT with two extension digits and group S. The
// expectations below are built on these values, so a change in SetUp has to be carried through to
// them.
class DevicePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DefinitionModel::AddLevel(model, 1, "Video", "Digital Video");
        DefinitionModel::AddLevel(model, 2, "Audio", "AES Audio");
        DefinitionModel::AddLevel(model, 3, "Data", "Data (Auto-disconnect)");
        DefinitionModel::AddLevel(model, 4, "Time", "AES Audio");
        // The groups are added before the device because the entry below refers to them by the ids
        // that the model returns here.
        GroupName sat{-1, "SAT", 2};
        satId = model.AddGroup(sat);
        GroupName s4{-1, "S", 3};
        s4Id = model.AddGroup4(s4);
        // Five columns but four levels: the blank heading gets no row in the page's grid, so Data
        // is the fourth column here and grid row 2. The device loaded below still needs a text for
        // the blank column to keep the positions aligned.
        DefinitionModel::SetLevelColumns(list, {"Video", "Audio", "", "Data", "Time"});
        devEntry entry;
        entry.index = 5;
        entry.group8 = satId;
        entry.group4 = s4Id;
        entry.name8 = "SAT   01";
        entry.name4 = "S  1";
        entry.alias = "Satellite one";
        DefinitionModel::LoadDevice(list, entry, {"SALVOSV12", "SALVO12", "", "DISC", "TIE"});
        // Index 5 counts as used and 0 stays free, which is why a new source is offered 0.
        list.AddIndexUse(5, 1);
    }

    // A row below 0 stands for a new device and leaves the index and name texts of the fresh state
    // alone. For a listed device they are copied from list columns 1 to 3. InitPage comes last
    // because it reads the state.
    void Prepare(CAddDevicePropPage& page, int row, const char* heading)
    {
        CDevicePageState& state = page.State();
        state.model = &model;
        state.list = &list;
        state.host = &host;
        state.row = row;
        state.heading = heading;
        if (row >= 0)
        {
            state.indexText = list.RowText(row, 1);
            state.name8 = list.RowText(row, 2);
            state.name4 = list.RowText(row, 3);
        }
        page.InitPage();
    }

    // The reference is to the live grid and ends with the page. Each row is a level with a
    // heading; column 1 holds the input or output number, column 2 the level option or pool, and
    // column 3 the attribute of a destination.
    static QTableWidget& Levels(CAddDevicePropPage& page)
    {
        return *DialogProbe(page).Find<QTableWidget>(CAddDevicePropPage::kLevels);
    }

    CJR4Editor model;
    CDeviceListModel list;
    FakeDevicePageHost host;
    int satId = -1;
    int s4Id = -1;
};

} // namespace

TEST_F(DevicePageTest, ANewSourceTakesTheNextIndexAndComposesItsNames)
{
    CAddDevicePropPage page(CDevicePageState::kSourceKind, true);
    Prepare(page, -1, CAddDevicePropPage::kHeadingNew);
    DialogProbe probe(page);
    EXPECT_EQ(page.windowTitle(), "Main");
    EXPECT_EQ(probe.Text(CAddDevicePropPage::kHeading), CAddDevicePropPage::kHeadingNew);
    EXPECT_EQ(probe.Text(CAddDevicePropPage::kIndex), "0");
    EXPECT_EQ(Levels(page).rowCount(), 4) << "a level column without header gives no row";
    EXPECT_EQ(Levels(page).horizontalHeaderItem(1)->text(), "Input");

    probe.Find<QComboBox>(CAddDevicePropPage::kGroup8)->setEditText("CAM");
    // CAM is no group of the model, so the size is what the name leaves free: 8 characters less 3
    // is 5. With size 2 the digits take the last two places, and CAM, three blanks and 07 again
    // make 8 characters.
    EXPECT_EQ(probe.Text(CAddDevicePropPage::kSize8), "5");
    probe.Edit(CAddDevicePropPage::kSize8, "2");
    probe.Edit(CAddDevicePropPage::kExtension8, "07");
    probe.Find<QComboBox>(CAddDevicePropPage::kGroup4)->setEditText("C");
    probe.Edit(CAddDevicePropPage::kExtension4, "7");
    // The grid takes ownership of the item, so the test must not delete it.
    Levels(page).setItem(0, 1, new QTableWidgetItem("33"));
    ASSERT_EQ(page.SaveValues(), 1);
    EXPECT_EQ(page.State().name8, "CAM   07");
    EXPECT_EQ(page.State().name4, "C  7");
    EXPECT_EQ(page.State().levels.values[0], 33);
    EXPECT_EQ(list.IndexUse().Count(0), 1) << "allocated once, not marked again at save";
}

TEST_F(DevicePageTest, AnExistingSourceShowsItsNamesAndLevelOptions)
{
    CAddDevicePropPage page(CDevicePageState::kSourceKind, true);
    Prepare(page, 0, CAddDevicePropPage::kHeadingOne);
    DialogProbe probe(page);
    EXPECT_EQ(probe.Find<QComboBox>(CAddDevicePropPage::kGroup8)->currentText(), "SAT");
    EXPECT_EQ(probe.Text(CAddDevicePropPage::kExtension8), "01");
    EXPECT_EQ(probe.Text(CAddDevicePropPage::kSize8), "2");
    // The highest name follows from the extension size: two digits give 99, set behind SAT padded
    // to six characters.
    EXPECT_EQ(probe.Text(CAddDevicePropPage::kMaximum8), "SAT   99");
    EXPECT_EQ(probe.Text(CAddDevicePropPage::kLongName), "Satellite one");
    QTableWidget& levels = Levels(page);
    EXPECT_EQ(levels.item(0, 2)->text(), "Salvo Save # 12");
    EXPECT_EQ(levels.item(1, 2)->text(), "Salvo # 12");
    ASSERT_EQ(page.SaveValues(), 1);
    // Nothing was edited, so these numbers come from the loaded texts. SALVO12 is saved as 4096 +
    // 12 = 4108 and SALVOSV12 as 128 more, 4236. DISC gives 4095 and TIE 8224, at places 2 and 3
    // because the blank column takes no place.
    EXPECT_EQ(page.State().levels.values[0], 4236);
    EXPECT_EQ(page.State().levels.values[1], 4108);
    EXPECT_EQ(page.State().levels.values[2], 4095);
    EXPECT_EQ(page.State().levels.values[3], 8224);
    EXPECT_EQ(page.State().name8, "SAT   01");
}

TEST_F(DevicePageTest, TheIndexFieldRefusesADigitPast3072)
{
    ScriptedMessageBoxResponder boxes;
    CAddDevicePropPage page(CDevicePageState::kSourceKind, true);
    Prepare(page, -1, CAddDevicePropPage::kHeadingNew);
    auto* index = DialogProbe(page).Find<QLineEdit>(CAddDevicePropPage::kIndex);
    index->setText("307");
    index->setCursorPosition(3);
    // Key events are sent because setText does not pass through the key handling. Behind 307, the
    // 3 would make 3073 and is refused with the one message; the 2 makes 3072, the highest index
    // accepted.
    for (const char* digit : {"3", "2"})
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + std::atoi(digit), Qt::NoModifier, digit);
        QApplication::sendEvent(index, &press);
    }
    EXPECT_EQ(index->text(), "3072");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The device index cannot be greater than: 3072 or less than 0"});
}

TEST_F(DevicePageTest, LevelToolsNumberTheSelectedRows)
{
    ScriptedMessageBoxResponder boxes;
    CAddDevicePropPage page(CDevicePageState::kSourceKind, true);
    Prepare(page, -1, CAddDevicePropPage::kHeadingNew);
    QTableWidget& levels = Levels(page);
    // No row is selected yet, so this call brings up the first of the two messages checked at the
    // end.
    page.OnLevelTool(CAddDevicePropPage::kGetNextCard);
    // A card starts at a multiple of 256, and the tool moves to the next start above the number:
    // 255 goes to 256, while 256 is a start itself and goes on to 512.
    const std::vector<std::pair<const char*, const char*>> cards = {{"0", "256"}, {"255", "256"}, {"256", "512"}};
    for (int row = 0; row < 3; ++row)
        levels.setItem(row, 1, new QTableWidgetItem(cards[static_cast<size_t>(row)].first));
    levels.selectRow(0);
    // Select without Clear adds to the selection, so rows 0, 1 and 2 end up selected together.
    levels.selectionModel()->select(levels.model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    levels.selectionModel()->select(levels.model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    page.OnLevelTool(CAddDevicePropPage::kGetNextCard);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(levels.item(row, 1)->text(), cards[static_cast<size_t>(row)].second);

    // Two crosspoints meet three selected rows: the list starts over, and the third row gets 40
    // again.
    host.crosspoints = {40, 41};
    host.crosspointAnswer = IDOK;
    page.OnLevelTool(CAddDevicePropPage::kSelectXPoint);
    EXPECT_EQ(levels.item(0, 1)->text(), "40");
    EXPECT_EQ(levels.item(1, 1)->text(), "41");
    EXPECT_EQ(levels.item(2, 1)->text(), "40");

    // 3840 is 15 times 256, so the next card would start at 4096, past the limit. The cell keeps
    // its number and the second message appears.
    levels.item(0, 1)->setText("3840");
    levels.selectRow(0);
    page.OnLevelTool(CAddDevicePropPage::kGetNextCard);
    EXPECT_EQ(levels.item(0, 1)->text(), "3840");
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"No levels are selected", "Input/Output number must be below 4095"}));
}

TEST_F(DevicePageTest, EnterInTheLevelGridOpensOnlyTheTdmPicker)
{
    CAddDevicePropPage page(CDevicePageState::kSourceKind, true);
    Prepare(page, -1, CAddDevicePropPage::kHeadingNew);
    QTableWidget& levels = Levels(page);
    levels.selectRow(1);
    int pickers = 0;
    // The handler has to be in place before the key is sent: the picker opens and closes inside
    // sendEvent, so the count can be read straight after it.
    DialogProbe::WhenModalShown(
        [&pickers](DialogProbe& modal)
        {
            ++pickers;
            EXPECT_EQ(modal.Dialog().windowTitle(), "TDM Number Picker");
            EXPECT_FALSE(modal.Find<QWidget>(CTdmPicker::kBnc)->isVisible()) << "the plain picker";
            modal.Click(IDCANCEL);
        });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&levels, &enter);
    EXPECT_EQ(pickers, 1);
    PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 200);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no second picker";
}

TEST_F(DevicePageTest, LinkDeviceTakesThePartnerAndStoresTheMirroredLinkOnSave)
{
    CAddDevicePropPage page(CDevicePageState::kSourceKind, true);
    Prepare(page, 0, CAddDevicePropPage::kHeadingOne);
    LinkDeviceRequest answer;
    answer.firstName = "SAT   01";
    answer.secondName = "SAT   09";
    answer.partnerIndex = 9;
    answer.partnerName = "SAT   09";
    answer.role = 1;
    // The host keeps only the address, so the answer has to live until the button has been
    // clicked.
    host.linkAnswer = &answer;
    DialogProbe(page).Click(CAddDevicePropPage::kLinkDevice);
    ASSERT_EQ(host.linkRequests.size(), 1u);
    EXPECT_EQ(host.linkRequests[0].caption, "Source Device Link Configuration");
    ASSERT_EQ(page.SaveValues(), 1);
    // Saving writes both directions: device 5 links to 9, and the partner gets a record of its own
    // with the role turned over, 1 on this side and 0 on the other.
    ASSERT_NE(model.SourceLinks().Find(5), nullptr);
    EXPECT_EQ(model.SourceLinks().Find(5)->linkToId, 9);
    ASSERT_NE(model.SourceLinks().Find(9), nullptr);
    EXPECT_EQ(model.SourceLinks().Find(9)->tag, 0);
}

TEST_F(DevicePageTest, ADestinationShowsItsPoolsAndAttributesFromTheModel)
{
    // The mask 0b101 has bits 0 and 2 set, so pool 7 covers levels 1 and 3. It is assigned at
    // place 0 only, yet row 2 shows it too and saves 7 in its own place.
    DefinitionModel::SetPool(model, 0, 7, "POOLA", 0b101);
    DefinitionModel::AddDevice(model.Destinations(), 5, "SAT   01");
    DestTiePool pools;
    pools.destination = 5;
    pools.values[0] = 7;
    model.SetDestTiePoolAssign(pools);
    // Attributes travel in the same record type as pools. Both are found by destination 5, the
    // index of the listed device, and their places count levels from 0.
    DestTiePool attributes;
    attributes.destination = 5;
    attributes.values[1] = 9;
    attributes.values[2] = 3;
    model.SetDestAttributes(attributes);
    list.SetListType(CDeviceListModel::kDestinations);
    CAddDevicePropPage page(CDevicePageState::kDestKind, true);
    Prepare(page, 0, CAddDevicePropPage::kHeadingOne);
    QTableWidget& levels = Levels(page);
    ASSERT_EQ(levels.columnCount(), 4);
    EXPECT_EQ(levels.horizontalHeaderItem(1)->text(), "Output");
    EXPECT_EQ(levels.item(0, 2)->text(), "POOLA");
    EXPECT_EQ(levels.item(2, 2)->text(), "POOLA") << "the pool's mask covers levels 1 and 3";
    EXPECT_EQ(levels.item(1, 3)->text(), "Mute");
    EXPECT_EQ(levels.item(2, 3)->text(), "Auto Src NonStd");
    ASSERT_EQ(page.SaveValues(), 1);
    EXPECT_EQ(page.State().levels.attributes[1], 9);
    EXPECT_EQ(page.State().levels.pools[2], 7);
    page.StoreToEditorList();
    ASSERT_EQ(host.destinations.size(), 1u);
    EXPECT_EQ(host.destinations[0].fields.name8, "SAT   01");
}

TEST_F(DevicePageTest, SeveralDevicesShareOnlyTheirLevels)
{
    CAddDevicePropPage page(CDevicePageState::kSourceKind, true);
    // Prepare is not used here because it would copy the names of row 0, while several devices
    // carry placeholder texts in the state.
    CDevicePageState& state = page.State();
    state.model = &model;
    state.list = &list;
    state.host = &host;
    state.row = 0;
    state.heading = CDevicePageState::kHeadingSeveral;
    state.indexText = "5";
    state.name8 = "Various";
    state.name4 = "----";
    page.InitPage();
    DialogProbe probe(page);
    EXPECT_EQ(probe.Text(CAddDevicePropPage::kLongName), "Various");
    EXPECT_TRUE(probe.Find<QLineEdit>(CAddDevicePropPage::kLongName)->isReadOnly());
    EXPECT_FALSE(probe.Find<QLineEdit>(CAddDevicePropPage::kDescription)->isReadOnly());
    EXPECT_FALSE(probe.IsEnabled(CAddDevicePropPage::kLinkDevice));
    // isVisibleTo tells whether the button would appear together with the page; isVisible would be
    // false for any control of a page that is not on the screen.
    EXPECT_FALSE(probe.Find<QWidget>(CAddDevicePropPage::kNext)->isVisibleTo(&page));
    EXPECT_EQ(Levels(page).item(0, 2)->text(), "") << "no level values of one device";
    Levels(page).setItem(1, 1, new QTableWidgetItem("Remove"));
    ASSERT_EQ(page.SaveValues(), 1);
    // Remove is saved as -3. The placeholder name comes back in upper case, so a comparison after
    // saving must not expect the spelling that went in.
    EXPECT_EQ(state.levels.values[1], -3);
    EXPECT_EQ(state.name8, "VARIOUS");
    EXPECT_EQ(state.name4, "----");
}

TEST_F(DevicePageTest, NextStoresThisDeviceAndLoadsTheNextRow)
{
    devEntry second;
    second.index = 6;
    second.group8 = satId;
    second.group4 = s4Id;
    second.name8 = "SAT   02";
    second.name4 = "S  2";
    // The 7 in the first column differs from the first device's salvo text, so finding it after
    // Next shows that the level cells were loaded again as well as the names.
    DefinitionModel::LoadDevice(list, second, {"7", "", "", "", ""});
    CAddDevicePropPage page(CDevicePageState::kSourceKind, true);
    Prepare(page, 0, CAddDevicePropPage::kHeadingOne);
    DialogProbe(page).Edit(CAddDevicePropPage::kLongName, "renamed");
    DialogProbe(page).Click(CAddDevicePropPage::kNext);
    EXPECT_EQ(host.modifiedMarks, 1);
    EXPECT_EQ(list.FindEntryByName("SAT   01")->alias, "renamed") << "the device went into the list";
    EXPECT_EQ(page.State().row, 1);
    EXPECT_EQ(DialogProbe(page).Text(CAddDevicePropPage::kExtension8), "02");
    EXPECT_EQ(Levels(page).item(0, 1)->text(), "7");
    EXPECT_EQ(host.linkStates, std::vector<int>{-1});
    DialogProbe(page).Click(CAddDevicePropPage::kNext);
    EXPECT_EQ(page.State().row, 1) << "no row after the last";
}
