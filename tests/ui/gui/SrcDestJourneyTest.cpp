#include "CAddDevicePropPage.h"
#include "CCatPropPageSrc.h"
#include "CCategoryEditor.h"
#include "CCategoryNameDlg.h"
#include "CDeviceListCtrl.h"
#include "CJR4Editor.h"
#include "CMainFrame.h"
#include "CMembershipPage.h"
#include "CMembershipView.h"
#include "CSrcDestEditorPage.h"
#include "CSrcDestPanel.h"
#include "CVarcDoc.h"
#include "CVarcSettings.h"
#include "CWorkingView.h"
#include "DefinitionJourney.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "Screenshot.h"
#include "TestFiles.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

namespace
{

constexpr const char* kValidation = " Validate 4 char names";

// The sample's sources, in the list's order, and their levels' columns.
constexpr int kCam1 = 0;
constexpr int kCam2 = 1;
constexpr int kVtr1 = 2;
constexpr int kVideoColumn = 6;
constexpr int kAudioLColumn = 7;
constexpr int kAudioRColumn = 8;

// Picks the text from the cell's drop-down list, or types it into the
// cell's editor, and ends the edit, as a user who leaves the cell.
void EditCell(CQVListCtrl& list, int row, int column, const QString& text)
{
    list.StartCellEdit(row, column);
    QComboBox* combo = list.findChild<QComboBox*>();
    if (combo != nullptr && combo->isVisible() && combo->findText(text) >= 0)
        combo->setCurrentIndex(combo->findText(text));
    else if (combo != nullptr && combo->isVisible())
        combo->setEditText(text);
    else
        for (QLineEdit* edit : list.findChildren<QLineEdit*>())
            if (edit->isVisible())
                edit->setText(text);
    list.CommitInPlaceEditors();
}

void Type(QWidget& field, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&field, &press);
}

class SrcDestJourney : public DefinitionJourney
{
protected:
    void SetUp() override
    {
        DefinitionJourney::SetUp();
        ChooseTab("Sources");
        ASSERT_TRUE(PumpUntil([this] { return List().isVisible(); }));
    }

    CDeviceListCtrl& List() const { return SrcDestPage().Panel().List(); }
    QPushButton* Button(const char* caption) const
    {
        for (QPushButton* button : SrcDestPage().Panel().findChildren<QPushButton*>())
            if (button->text() == caption)
                return button;
        return nullptr;
    }
    void SelectRows(std::initializer_list<int> rows) const
    {
        List().clearSelection();
        for (int row : rows)
            List().selectionModel()->select(List().model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Runs the device dialog of the command button with the given steps,
    // then ends it with OK or Cancel.
    void RunDeviceDialog(const char* caption, const std::function<void(DialogProbe&)>& steps, int endWith = IDOK) const
    {
        DialogProbe::WhenModalShown(
            [&steps, endWith](DialogProbe& modal)
            {
                steps(modal);
                modal.Click(endWith);
            });
        Button(caption)->click();
    }
    // The indexes a new device and its new linked partner are offered
    // (the partner's page taken away and back once) before the user cancels.
    std::pair<std::string, std::string> OfferedIndexes() const
    {
        std::pair<std::string, std::string> offered;
        RunDeviceDialog(
            "Add Device",
            [&offered](DialogProbe& modal)
            {
                offered.first = modal.Text(CAddDevicePropPage::kIndex);
                for (int click = 0; click < 3; ++click)
                    modal.Click(CAddDevicePropPage::kAddLinked);
                for (CAddDevicePropPage* page : modal.Dialog().findChildren<CAddDevicePropPage*>())
                    if (page->windowTitle() == "Linked")
                        offered.second = DialogProbe(*page).Text(CAddDevicePropPage::kIndex);
            },
            IDCANCEL);
        return offered;
    }
    static CQVListCtrl& Levels(DialogProbe& modal) { return *modal.Find<CQVListCtrl>(CAddDevicePropPage::kLevels); }
    static const CSrcDestDeviceDef* StoredSource(const CJR4Editor& stored, const std::string& name8)
    {
        const int key = stored.Sources().FindKeyByName(name8);
        return key < 0 ? nullptr : stored.Sources().GetDeviceByKey(key);
    }
    void Save() const { Button("Save")->click(); }
    // On the Categories tab, as a user: a category that holds CAM 1 and
    // CAM 2; then back to the sources.
    void AddCameraCategory()
    {
        ChooseTab("Categories");
        auto& view = *dynamic_cast<CMembershipView*>(View().PageForMode("categoryeditor")->Window());
        DialogProbe::WhenModalShown(
            [](DialogProbe& modal)
            {
                modal.Edit(CCategoryNameDlg::kName, "CAMERAS");
                modal.Click(CCategoryNameDlg::kAdd);
                modal.Click(IDOK);
            });
        DialogProbe(view).Click(CCategoryEditor::kEditNames);
        for (int gridRow : {1, 2})
            ClickCell(view.SourcePage().GridWidget(), gridRow, 1);
        DialogProbe(view.SourcePage()).Click(CCatPropPageSrc::kSave);
        ChooseTab("Sources");
    }
};

} // namespace

// The several-devices page keeps the rows' names and changes only the
// levels given: a number, and a copy of another level of each row.
TEST_F(SrcDestJourney, EditDeviceOnSeveralRowsChangesTheirLevels)
{
    SelectRows({kCam1, kCam2, kVtr1});
    RunDeviceDialog("Edit Device",
                    [](DialogProbe& modal)
                    {
                        EXPECT_EQ(modal.Text(CAddDevicePropPage::kHeading), "Edit definitions of these devices");
                        EXPECT_EQ(modal.Text(CAddDevicePropPage::kIndex), "---");
                        EXPECT_FALSE(modal.IsEnabled(CAddDevicePropPage::kLinkDevice));
                        EditCell(Levels(modal), 1, 1, "40");
                        EditCell(Levels(modal), 2, 1, "0-Copy VIDEO");
                    });
    ASSERT_EQ(messages.Texts(), (std::vector<std::string>{}));
    const std::vector<std::string> names{"CAM    1", "CAM    2", "VTR    1"};
    const std::vector<std::string> videos{"0", "1", "2"};
    for (int row : {kCam1, kCam2, kVtr1})
    {
        EXPECT_EQ(List().RowText(row, 2), names[static_cast<size_t>(row)]);
        EXPECT_EQ(List().RowText(row, kVideoColumn), videos[static_cast<size_t>(row)]);
        EXPECT_EQ(List().RowText(row, kAudioLColumn), "40");
        EXPECT_EQ(List().RowText(row, kAudioRColumn), videos[static_cast<size_t>(row)]) << "copied from VIDEO";
    }
    Save();
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName("JR4"), 1);
    const CSrcDestDeviceDef* vtr = StoredSource(stored, "VTR    1");
    ASSERT_NE(vtr, nullptr);
    EXPECT_EQ(vtr->levels[1], 40);
    EXPECT_EQ(vtr->levels[2], 2);
}

// Cancel hands back the indexes the dialog offered the new device and its
// linked partner, and a partner page filled again reserves no second index:
// the next Add Device offers the same indexes.
TEST_F(SrcDestJourney, AddDeviceThenCancelGivesItsIndexesBack)
{
    const std::pair<std::string, std::string> first = OfferedIndexes();
    ASSERT_FALSE(first.first.empty());
    ASSERT_FALSE(first.second.empty());
    EXPECT_NE(first.first, first.second);
    EXPECT_EQ(OfferedIndexes(), first);
    EXPECT_EQ(List().rowCount(), 3);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{}));
}

// Several rows offer the categories they all belong to and start on the
// blank entry while their categories differ, so that OK keeps each row's.
TEST_F(SrcDestJourney, EditDeviceOnSeveralRowsOffersTheCategoriesTheyShare)
{
    AddCameraCategory();
    ASSERT_EQ(List().RowText(kCam1, 4), "CAMERAS");
    ASSERT_EQ(List().RowText(kCam2, 4), "CAMERAS");
    ASSERT_EQ(List().RowText(kVtr1, 4), "");
    const auto offered = [](DialogProbe& modal)
    {
        const auto* combo = modal.Find<QComboBox>(CAddDevicePropPage::kCategory);
        std::vector<std::string> items;
        for (int item = 0; item < combo->count(); ++item)
            items.push_back(combo->itemText(item).toStdString());
        return std::make_pair(items, combo->currentText().toStdString());
    };
    using Offer = std::pair<std::vector<std::string>, std::string>;
    Offer seen;
    SelectRows({kCam2, kVtr1});
    RunDeviceDialog("Edit Device", [&](DialogProbe& modal) { seen = offered(modal); });
    EXPECT_EQ(seen, Offer({" "}, " ")) << "VTR 1 is no camera";
    EXPECT_EQ(List().RowText(kCam2, 4), "CAMERAS");
    EXPECT_EQ(List().RowText(kVtr1, 4), "");

    SelectRows({kCam1, kCam2});
    RunDeviceDialog("Edit Device", [&](DialogProbe& modal) { seen = offered(modal); });
    EXPECT_EQ(seen, Offer({" ", "CAMERAS"}, "CAMERAS")) << "the category both rows have";
    EXPECT_EQ(List().RowText(kCam1, 4), "CAMERAS");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{}));
}

// Renaming several rows by group: each keeps its number under the new
// 8- and 4-character groups, and the stored devices carry the new groups.
TEST_F(SrcDestJourney, RenamingSeveralRowsMovesThemIntoTheNewGroups)
{
    SelectRows({kCam1, kCam2});
    RunDeviceDialog("Edit Device",
                    [](DialogProbe& modal)
                    {
                        modal.Find<QComboBox>(CAddDevicePropPage::kGroup8)->setEditText("MIC");
                        modal.Find<QComboBox>(CAddDevicePropPage::kGroup4)->setEditText("M");
                    });
    ASSERT_EQ(messages.Texts(), (std::vector<std::string>{}));
    EXPECT_EQ(List().RowText(kCam1, 2), "MIC    1");
    EXPECT_EQ(List().RowText(kCam1, 3), "M  1");
    EXPECT_EQ(List().RowText(kCam2, 2), "MIC    2");
    EXPECT_EQ(List().RowText(kCam2, 3), "M  2");
    Save();
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName("JR4"), 1);
    GroupName mic;
    ASSERT_TRUE(stored.FindGroupByName("MIC", mic, 0));
    GroupName m;
    ASSERT_TRUE(stored.FindGroupByName("M", m, 1));
    for (const char* name : {"MIC    1", "MIC    2"})
    {
        const CSrcDestDeviceDef* device = StoredSource(stored, name);
        ASSERT_NE(device, nullptr) << name;
        EXPECT_EQ(device->group, mic.id) << name;
        EXPECT_EQ(device->shortGroup, m.id) << name;
    }
    EXPECT_EQ(StoredSource(stored, "CAM    1"), nullptr);
}

// Whatever tab came before, the page fits the view it is shown in: its
// buttons, their hatched panels and the legend are not cut off.
TEST_F(SrcDestJourney, TheButtonsStayInTheViewWhicheverTabCameBefore)
{
    for (const auto& [before, mode, after] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"Bins", "bineditor", "Sources"},
             {"Categories", "categoryeditor", "Destinations"},
             {"Devices Info", "viewdevicesinfo", "Destinations"}})
    {
        ChooseTab(before);
        QWidget* shown = View().PageForMode(mode)->Window();
        ASSERT_TRUE(PumpUntil([shown] { return shown->isVisible(); })) << before;
        ChooseTab(after);
        CSrcDestPanel& panel = SrcDestPage().Panel();
        const auto settled = [&]
        {
            return panel.isVisible() && !shown->isVisible() && View().rect().contains(panel.geometry());
        };
        EXPECT_TRUE(PumpUntil(settled, 2000)) << before;
        for (const char* caption : {"Save", "Cancel", "Add Device", "Edit Device", "Delete", "Verify", kValidation})
        {
            QPushButton* button = Button(caption);
            ASSERT_NE(button, nullptr) << caption;
            EXPECT_TRUE(button->isVisible()) << before << ": " << caption;
            const QPoint centre = button->mapTo(&View(), button->rect().center());
            EXPECT_TRUE(View().rect().contains(centre)) << before << ": " << caption;
            EXPECT_EQ(View().childAt(centre), button) << before << ": " << caption;
        }
    }
    ChooseTab("Bins");
    ChooseTab("Sources");
    ASSERT_TRUE(PumpUntil([this] { return View().rect().contains(SrcDestPage().Panel().geometry()); }));
    Screenshot(Frame(), "MainWindowSourcesAfterBins.png");
}

// The option asks first; Yes stores what the box shows, No puts the box
// back.
TEST_F(SrcDestJourney, TheValidationBoxChangesTheStoredOptionOnlyWhenConfirmed)
{
    TheSettings().check4Char = 0;
    QPushButton* box = Button(kValidation);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    messages.Push(IDYES);
    box->click();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Do you want to change the 4 char names validation option?"});
    EXPECT_EQ(TheSettings().check4Char, 1);
    EXPECT_TRUE(box->isChecked());
    const std::string stored = ReadWholeFile(CVarcDoc::SettingsFilePath());
    const size_t section = stored.find("[CHECK_4_CHAR]");
    ASSERT_NE(section, std::string::npos);
    EXPECT_NE(stored.find("YES", section), std::string::npos);
    messages.Push(IDNO);
    box->click();
    EXPECT_EQ(TheSettings().check4Char, 1);
    EXPECT_TRUE(box->isChecked()) << "No shows the option again";
    TheSettings().check4Char = 0;
}

// With the option on, a four-character name typed into a cell is checked on
// save even when it stays in its group, and the document learns of it.
TEST_F(SrcDestJourney, AFourCharacterRenameInACellIsCheckedAndMarksTheDocument)
{
    TheSettings().check4Char = 1;
    Document().SetModifiedFlag(false);
    EditCell(List(), kCam2, 3, "C  1");
    ASSERT_EQ(List().RowText(kCam2, 3), "C  1");
    Save();
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"4 char name C  1 is repeated"});
    EditCell(List(), kCam2, 3, "C  3");
    Save();
    EXPECT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(Document().IsModified());
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName("JR4"), 1);
    ASSERT_NE(StoredSource(stored, "CAM    2"), nullptr);
    EXPECT_EQ(StoredSource(stored, "CAM    2")->shortName, "C  3");
    TheSettings().check4Char = 0;
}

// Extensions take hexadecimal digits only, the extension size 1 to 8, and
// Enter in a field does not end the dialog.
TEST_F(SrcDestJourney, TheDevicePageFiltersTheKeysOfItsNameFields)
{
    bool stillOpen = false;
    DialogProbe::WhenModalShown(
        [&](DialogProbe& modal)
        {
            auto& extension = *modal.Find<QLineEdit>(CAddDevicePropPage::kExtension8);
            extension.clear();
            for (const auto& [key, text] : std::vector<std::pair<int, QString>>{
                     {Qt::Key_G, "G"}, {Qt::Key_1, "1"}, {Qt::Key_Exclam, "!"}, {Qt::Key_A, "A"}})
                Type(extension, key, text);
            EXPECT_EQ(extension.text(), "1A");
            auto& size = *modal.Find<QLineEdit>(CAddDevicePropPage::kSize8);
            size.clear();
            Type(size, Qt::Key_9, "9");
            Type(size, Qt::Key_0, "0");
            Type(size, Qt::Key_3, "3");
            EXPECT_EQ(size.text(), "3");
            Type(extension, Qt::Key_Return);
            Type(size, Qt::Key_Escape);
            stillOpen = modal.Dialog().isVisible();
            modal.Click(IDCANCEL);
        });
    Button("Add Device")->click();
    EXPECT_TRUE(stillOpen);
}

// A name that begins with "#" or "[" would begin its lines of the panel
// texts and come back as a comment or a section header, so every place a
// source's name is typed refuses it, naming the character: the cell keeps
// the old name, the device dialogs stay open, and nothing is stored.
TEST_F(SrcDestJourney, ANameStartingWithACommentOrHeaderMarkIsRefusedWhereverItIsTyped)
{
    const std::vector<std::tuple<std::string, std::string, std::string>> marks = {
        {"#", "The 8 character device name cannot start with a number sign (#).",
         "The group name cannot start with a number sign (#)."},
        {"[", "The 8 character device name cannot start with an opening bracket ([).",
         "The group name cannot start with an opening bracket ([)."}};
    const auto typeGroup = [](const std::string& group, bool& stillOpen)
    {
        return [group, &stillOpen](DialogProbe& modal)
        {
            modal.Find<QComboBox>(CAddDevicePropPage::kGroup8)->setEditText(QString::fromStdString(group));
            modal.Edit(CAddDevicePropPage::kExtension8, "7");
            modal.Click(IDOK);
            stillOpen = modal.Dialog().isVisible();
        };
    };
    size_t shown = 0;
    for (const auto& [mark, message, groupMessage] : marks)
    {
        EditCell(List(), kCam1, 2, QString::fromStdString(mark + "CAM   1"));
        EXPECT_EQ(List().RowText(kCam1, 2), "CAM    1") << mark;
        bool addOpen = false;
        RunDeviceDialog("Add Device", typeGroup(mark + "NEW", addOpen), IDCANCEL);
        EXPECT_TRUE(addOpen) << mark;
        bool editOpen = false;
        SelectRows({kCam2});
        RunDeviceDialog("Edit Device", typeGroup(mark + "CAM", editOpen), IDCANCEL);
        EXPECT_TRUE(editOpen) << mark;
        // The device dialog adds its own word that the page did not save.
        const std::string notSaved = "SaveValues() function Error. Can not Save changes";
        const std::vector<std::string> texts = messages.Texts();
        ASSERT_GE(texts.size(), shown);
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<long>(shown), texts.end()),
                  (std::vector<std::string>{message, groupMessage, notSaved, groupMessage, notSaved}));
        shown = texts.size();
    }
    EXPECT_EQ(List().rowCount(), 3);
    EXPECT_EQ(List().RowText(kCam2, 2), "CAM    2");
    Save();
    const std::string stored = StoredController();
    for (const char* lost : {"#CAM", "[CAM", "#NEW", "[NEW"})
        EXPECT_EQ(stored.find(lost), std::string::npos) << lost;
}

// A comma would split a name in the panel texts and in the controller
// text: typed into either name cell it is refused, naming it, and the cell
// keeps its name.
TEST_F(SrcDestJourney, ACommaTypedIntoANameCellIsRefused)
{
    EditCell(List(), kCam1, 2, "CA,M   1");
    EditCell(List(), kCam1, 3, "C, 1");
    EXPECT_EQ(List().RowText(kCam1, 2), "CAM    1");
    EXPECT_EQ(List().RowText(kCam1, 3), "C  1");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"The 8 character device name cannot contain a comma (,).",
                                                          "The 4 character device name cannot contain a comma (,)."}));
}

// Past the first character both marks are name characters like any other:
// the renamed device is stored and read back with its name byte for byte.
TEST_F(SrcDestJourney, MarksInsideANameAreKept)
{
    SelectRows({kCam1});
    RunDeviceDialog("Edit Device",
                    [](DialogProbe& modal) { modal.Find<QComboBox>(CAddDevicePropPage::kGroup8)->setEditText("C#["); });
    ASSERT_EQ(messages.Texts(), (std::vector<std::string>{}));
    EXPECT_EQ(List().RowText(kCam1, 2), "C#[    1");
    Save();
    CJR4Editor stored;
    ASSERT_EQ(stored.LoadByName("JR4"), 1);
    ASSERT_NE(StoredSource(stored, "C#[    1"), nullptr);
    EXPECT_EQ(StoredSource(stored, "C#[    1")->longName, "C#[    1");
    GroupName group;
    EXPECT_TRUE(stored.FindGroupByName("C#[", group, 0));
}
