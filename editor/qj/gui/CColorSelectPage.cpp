/*
 * Shows and edits the colours and flags of the key that the attribute editor currently holds. The
 * constructor makes controls, pickers, look and signal handlers in that order; initialising fills
 * the lists, and ShowAttributes copies the key's record into the controls. A user's change goes
 * the other way: a handler works out a colour index or a whole flag word and calls the editor, and
 * does not write the record itself. The handlers listen to signals that only user actions raise,
 * so showing a key reports nothing back.
 */
#include "CColorSelectPage.h"

#include "CCfgControls.h"
#include "CColorPickerCB.h"
#include "CMyPropertySheet.h"
#include "QJAttributeEditor.h"
#include "QJButtonFlags.h"
#include "Win1252.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>

namespace
{

constexpr DialogControl kControls[] = {
    {ControlKind::Static, CColorSelectPage::kHeading, "Button Color", {7, 4, 100, 10}},
    {ControlKind::Static, CColorSelectPage::kOnLabel, "On:", {12, 19, 32, 10}},
    {ControlKind::Static, CColorSelectPage::kOffLabel, "Off:", {12, 35, 32, 10}},
    {ControlKind::Static, CColorSelectPage::kComboLabel, "Combo:", {12, 51, 32, 10}},
    {ControlKind::Static, CColorSelectPage::kNameSizeLabel, "Device Name Size", {7, 70, 100, 10}},
    {ControlKind::CheckBox, CColorSelectPage::kEightChar, "8 Char", {12, 83, 45, 10}},
    {ControlKind::CheckBox, CColorSelectPage::kFourChar, "4 char", {62, 83, 45, 10}},
    {ControlKind::Static, CColorSelectPage::kDisplayLabelLabel, "Display Label", {7, 100, 60, 10}},
    {ControlKind::CheckBox, CColorSelectPage::kDisplayLabel, "", {70, 99, 12, 10}},
    {ControlKind::CheckBox, CColorSelectPage::kDisableSource, "Disable Source", {12, 112, 90, 10}},
    {ControlKind::CheckBox, CColorSelectPage::kDisableDestination, "Disable Destination", {12, 124, 100, 10}},
    {ControlKind::Static, CColorSelectPage::kStickyLabel, "Sticky Button", {145, 19, 72, 10}},
    {ControlKind::CheckBox, CColorSelectPage::kSticky, "", {222, 18, 12, 10}},
    {ControlKind::Static, CColorSelectPage::kPressedOnLoadLabel, "Pressed On Load", {145, 35, 72, 10}},
    {ControlKind::CheckBox, CColorSelectPage::kPressedOnLoad, "", {222, 34, 12, 10}},
    {ControlKind::Static, CColorSelectPage::kLoadFullMenuLabel, "Load Full Menu", {145, 51, 90, 10}},
    {ControlKind::ComboBox, CColorSelectPage::kLoadFullMenu, "", {145, 63, 95, 13}, ControlStyle::kDropDownList},
    // A box without a caption or a use: kept, out of sight.
    {ControlKind::CheckBox, CColorSelectPage::kSpare, "", {145, 83, 12, 10}, ControlStyle::kHidden},
};
constexpr DialogTemplate kTemplate{"Button Attributes", 246, 140, kControls};
// The pickers are not template controls, so their places, in the same dialog units, are kept apart
// and used when they are created.
constexpr DialogRect kOnRect{46, 17, 92, 13};
constexpr DialogRect kOffRect{46, 33, 92, 13};
constexpr DialogRect kComboRect{46, 49, 92, 13};

constexpr int kHeadings[] = {CColorSelectPage::kHeading, CColorSelectPage::kStickyLabel,
                             CColorSelectPage::kNameSizeLabel};
constexpr int kNavyTexts[] = {CColorSelectPage::kHeading, CColorSelectPage::kStickyLabel,
                              CColorSelectPage::kNameSizeLabel, CColorSelectPage::kPressedOnLoadLabel,
                              CColorSelectPage::kDisplayLabelLabel};

std::string WithoutTrailingBlanks(std::string text)
{
    // "Red  " becomes "Red"; for blanks only, or no text, the search gives npos, npos + 1 is 0 and
    // everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

CColorSelectPage::CColorSelectPage(CMyPropertySheet& sheet) : CPropertyPage(kResourceId), sheet_(sheet)
{
    Build(kTemplate);
    // ApplyLook and BindColours use the pickers, so these must exist before.
    on_ = CreatePicker(kOnColour, kOnRect);
    off_ = CreatePicker(kOffColour, kOffRect);
    combo_ = CreatePicker(kComboColour, kComboRect);
    ApplyLook();
    BindColours();
    BindFlags();
}

CColorPickerCB* CColorSelectPage::CreatePicker(int id, const DialogRect& rect)
{
    auto* picker = new CColorPickerCB(this);
    picker->setObjectName(ControlName(id));
    picker->setGeometry(DialogUnits::ToPixels(rect));
    return picker;
}

void CColorSelectPage::ApplyLook()
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(214, 230, 230));
    setPalette(colours);
    QFont heading("Arial", 10);
    heading.setBold(true);
    for (const int id : kHeadings)
        Control(id)->setFont(heading);
    for (const int id : kNavyTexts)
        Control(id)->setStyleSheet("color: rgb(0, 0, 128);");
    QPalette lightYellow = off_->palette();
    lightYellow.setColor(QPalette::Base, QColor(255, 255, 224));
    off_->setPalette(lightYellow);
}

bool CColorSelectPage::OnInitDialog()
{
    FillColourLists();
    auto* loadFullMenu = Control<QComboBox>(kLoadFullMenu);
    loadFullMenu->clear();
    // Each choice carries its value as item data; the handler and ShowAttributes go by that value,
    // not by the position in the list.
    for (const QJAttributeLists::Item& item : QJButtonFlags::LoadFullMenuChoices())
        loadFullMenu->addItem(FromWin1252(item.text), item.data);
    loadFullMenu->setCurrentIndex(0);
    return CPropertyPage::OnInitDialog();
}

void CColorSelectPage::FillColourLists()
{
    for (CColorPickerCB* picker : {on_, off_, combo_})
    {
        // Clearing first keeps a repeated initialisation from doubling the entries.
        picker->clear();
        for (const CFxnAccess::ColorDefinition& colour : sheet_.ColourDefinitions())
            picker->AddColour(colour.name, colour.value);
        // An empty list has no entry 0, so it gets -1, no selection.
        picker->setCurrentIndex(picker->count() > 0 ? 0 : -1);
    }
}

void CColorSelectPage::BindColours()
{
    BindColour(*on_, [](QJAttributeEditor& editor, int index) { editor.OnButtonOnColorChanged(index); });
    BindColour(*off_, [](QJAttributeEditor& editor, int index) { editor.OnButtonOffColorChanged(index); });
    BindColour(*combo_, [](QJAttributeEditor& editor, int index) { editor.OnComboColorChanged(index); });
}

// A chosen colour goes to the sheet as its colour index, -1 for a name that
// is no colour.
void CColorSelectPage::BindColour(CColorPickerCB& picker, std::function<void(QJAttributeEditor&, int)> change)
{
    // Qt raises activated only for the user's choice, so ShowAttributes does not trigger it;
    // choosing the same entry again does.
    connect(&picker, &QComboBox::activated, this,
            [this, &picker, change = std::move(change)]
            {
                // The sheet looks the colour up by name, in the code page its names came in and
                // without padding blanks.
                const std::string name = WithoutTrailingBlanks(ToWin1252(picker.currentText()));
                if (editor_ != nullptr)
                    change(*editor_, sheet_.FindColorIndex(name));
            });
}

void CColorSelectPage::BindFlags()
{
    using Flags = QJButtonFlags;
    // Each handler starts from the record's present flag word and changes one flag, so that the
    // editor is given the others as they were. Sticky, pressed-on-load, name size and the
    // full-menu choice share partitionChoice; the two disable flags are in salvo.
    BindCheck(kSticky, [this](bool checked)
              { editor_->OnStickyChanged(Flags::With(Record()->partitionChoice, Flags::kSticky, checked)); });
    BindCheck(kPressedOnLoad, [this](bool checked)
              { editor_->OnPartitionChanged(Flags::With(Record()->partitionChoice, Flags::kPressedOnLoad, checked)); });
    BindCheck(kEightChar, [this](bool checked) { OnNameSize(false, checked); });
    BindCheck(kFourChar, [this](bool checked) { OnNameSize(true, checked); });
    BindCheck(kDisableSource, [this](bool checked)
              { editor_->OnSecondOptionChanged(Flags::With(Record()->salvo, Flags::kDisableSource, checked)); });
    BindCheck(kDisableDestination, [this](bool checked)
              { editor_->OnSecondOptionChanged(Flags::With(Record()->salvo, Flags::kDisableDestination, checked)); });
    auto* loadFullMenu = Control<QComboBox>(kLoadFullMenu);
    connect(loadFullMenu, &QComboBox::activated, this,
            [this, loadFullMenu]
            {
                if (Record() != nullptr && editor_ != nullptr)
                    editor_->OnPartitionChanged(
                        Flags::WithLoadFullMenu(Record()->partitionChoice, loadFullMenu->currentData().toInt()));
            });
}

// A box acts only while a key is shown.
void CColorSelectPage::BindCheck(int id, const std::function<void(bool checked)>& clicked)
{
    // Qt does not raise clicked for setChecked, so filling the boxes from a record calls no
    // handler. The test runs at click time and lets the handlers use Record() and editor_
    // directly.
    connect(Check(id), &QCheckBox::clicked, this,
            [this, clicked](bool checked)
            {
                if (Record() != nullptr && editor_ != nullptr)
                    clicked(checked);
            });
}

// The two name-size boxes act like radio buttons that can both be clear.
void CColorSelectPage::OnNameSize(bool fourChar, bool checked)
{
    // Clearing a box reports nothing: the record keeps its size flag though both boxes are then
    // clear, until one is ticked or the key is shown again.
    if (!checked)
        return;
    Check(fourChar ? kEightChar : kFourChar)->setChecked(false);
    editor_->OnFontChanged(QJButtonFlags::With(Record()->partitionChoice, QJButtonFlags::kFourCharNames, fourChar));
}

void CColorSelectPage::ShowAttributes()
{
    const CCfgCtrlAttrib* record = Record();
    // Without a key the controls keep what they last showed.
    if (record == nullptr)
        return;
    sheet_.SelectColorTriple(*on_, *off_, *combo_, record->param4, record->param5, record->alternateValue);
    const int flags = record->partitionChoice;
    Check(kSticky)->setChecked((flags & QJButtonFlags::kSticky) != 0);
    Check(kPressedOnLoad)->setChecked((flags & QJButtonFlags::kPressedOnLoad) != 0);
    // One flag drives both boxes, so exactly one is ticked after a key is shown.
    Check(kFourChar)->setChecked(QJButtonFlags::FourCharNames(flags));
    Check(kEightChar)->setChecked(!QJButtonFlags::FourCharNames(flags));
    auto* loadFullMenu = Control<QComboBox>(kLoadFullMenu);
    // findData gives -1 for a value not in the list; max turns that into 0, the first choice.
    loadFullMenu->setCurrentIndex(std::max(loadFullMenu->findData(QJButtonFlags::LoadFullMenuChoice(flags)), 0));
    Check(kDisableSource)->setChecked((record->salvo & QJButtonFlags::kDisableSource) != 0);
    Check(kDisableDestination)->setChecked((record->salvo & QJButtonFlags::kDisableDestination) != 0);
}

void CColorSelectPage::ShowDisplayLabel(bool show)
{
    // The two disable boxes come and go together with the display label.
    for (const int id : {kDisplayLabel, kDisplayLabelLabel, kDisableSource, kDisableDestination})
        Control(id)->setVisible(show);
}

void CColorSelectPage::ShowComboColour(bool show)
{
    Control(kComboLabel)->setVisible(show);
    combo_->setVisible(show);
}

void CColorSelectPage::ShowLoadFullMenu(bool show)
{
    Control(kLoadFullMenuLabel)->setVisible(show);
    Control(kLoadFullMenu)->setVisible(show);
}

// Enter and Escape are accepted here, so they do not travel on to the parent widget. Enter acts
// only on a focused name-size box; Escape does nothing. Other keys take the usual way.
void CColorSelectPage::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape)
    {
        CPropertyPage::keyPressEvent(event);
        return;
    }
    if (key != Qt::Key_Escape && Record() != nullptr && editor_ != nullptr)
    {
        if (focusWidget() == Check(kEightChar))
            OnEnterOnNameSize(false);
        else if (focusWidget() == Check(kFourChar))
            OnEnterOnNameSize(true);
    }
    event->accept();
}

// Both boxes and the flag word are settled together from their present state. The caller must have
// made sure that there is a key and an editor.
void CColorSelectPage::OnEnterOnNameSize(bool fourChar)
{
    const QJButtonFlags::NameSize boxes = QJButtonFlags::EnterOnNameSize(
        fourChar, Check(kEightChar)->isChecked(), Check(kFourChar)->isChecked(), Record()->partitionChoice);
    Check(kEightChar)->setChecked(boxes.eightChecked);
    Check(kFourChar)->setChecked(boxes.fourChecked);
    editor_->OnFontChanged(boxes.flags);
}

// Points into the editor's current key, so it is fetched anew for each use and not kept, as the
// current key can change. Null means no editor or no key.
CCfgCtrlAttrib* CColorSelectPage::Record() const
{
    if (editor_ == nullptr || editor_->Current() == nullptr)
        return nullptr;
    return &editor_->Current()->attributes;
}

QCheckBox* CColorSelectPage::Check(int id) const
{
    return Control<QCheckBox>(id);
}
