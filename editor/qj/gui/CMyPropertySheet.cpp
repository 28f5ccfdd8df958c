/*
 * Chooses and fills the property page that fits the selected key. ShowAttributes hands the key to
 * the shared editor, looks up the definition of its function, fills in missing defaults and lets
 * the rules pick a view; Show then fills the matching page. A page is made not ready before it is
 * filled and ready again once it is in front, so that filling is not taken for user input. The
 * command pages sit in one container behind the first tab, and the colour page has the second tab
 * to itself.
 */
#include "CMyPropertySheet.h"

#include "CCfgControls.h"
#include "CCfgMenu.h"
#include "CCfgPanelQJ32.h"
#include "CFxnAccess.h"
#include "CPanelQJ32Fxn.h"
#include "CVarcApp.h"
#include "Format.h"

#include <QComboBox>
#include <QTabBar>

namespace
{

using Rules = QJAttributePageRules;
using View = Rules::View;

constexpr int kPanelFrontMessage = 24;

// The lowest byte is red and the third is blue, as in a Windows COLORREF. So 0x99FFFF gives
// rgb(255, 255, 153), a light yellow.
QString CssColour(uint32_t colour)
{
    return QString("rgb(%1, %2, %3)").arg(colour & 0xFF).arg((colour >> 8) & 0xFF).arg((colour >> 16) & 0xFF);
}

} // namespace

CMyPropertySheet::CMyPropertySheet(IMessageTarget* dialog, QWidget* parent)
    : CPropertySheet(CVarcApp::kTitle, parent), editor_(dialog), container_(CAttrPropPage::kButtonContainer),
      colour_(*this)
{
    // The order matters: Rules::PageOf and Rules::kBasePage give positions in this container. A
    // page added in the middle shifts those after it.
    CQJCommandPage* pages[] = {&base_, &default_, &menu_, &take_, &category_, &preset_, &combo_, &salvo_};
    colour_.SetEditor(&editor_);
    for (CQJCommandPage* page : pages)
    {
        page->SetEditor(&editor_);
        container_.AddPage(page);
    }
    container_.setWindowTitle("Button");
    AddPage(container_);
    // Tab colours are matched to tabs by position, so each AddTabProp must follow the order of the
    // AddPage calls, and PaintTabs must come after both.
    AddTabProp("Button", 0xC8FFC8);
    colour_.setWindowTitle("Button Attributes");
    AddPage(colour_);
    AddTabProp("Button Attributes", 0x99FFFF);
    PaintTabs();
    if (const CVarcApp* app = CVarcApp::Instance())
        definitions_ = &app->qjFunctionDefs;
}

void CMyPropertySheet::AddTabProp(const char* caption, uint32_t backColour)
{
    CTabProp tab;
    tab.caption = caption;
    tab.backColour = backColour;
    tabs_.push_back(tab);
}

void CMyPropertySheet::PaintTabs()
{
    // Style sheets address tabs by position, so one colour goes to the first tab and one to the
    // last; further entries in tabs_ are ignored. A lone tab counts as only-one and not as first,
    // hence the double selector.
    const char* const selectors[] = {"QTabBar::tab:first, QTabBar::tab:only-one", "QTabBar::tab:last"};
    QString style;
    for (std::size_t index = 0; index < tabs_.size() && index < std::size(selectors); ++index)
        style += QString("%1 { background: %2; color: %3; padding: 3px 12px; }")
                     .arg(selectors[index], CssColour(tabs_[index].backColour), CssColour(tabs_[index].textColour));
    findChild<QTabBar*>(ControlName(kTabControl))->setStyleSheet(style);
}

// Gives null for a missing table, a negative function, an unknown id and an entry that is not a
// CPanelQJ32Fxn. Callers need just one test.
const CPanelQJ32Fxn* CMyPropertySheet::Definition(int function) const
{
    if (definitions_ == nullptr || function < 0)
        return nullptr;
    return dynamic_cast<const CPanelQJ32Fxn*>(definitions_->Functions().GetById(function));
}

int CMyPropertySheet::ShowAttributes(CCfgControls* control, CCfgPanelQJ32* panel, int row, bool keepSelection)
{
    // The editor gets the key first, even a null one, because the menu and group lists later ask
    // it for the panel.
    editor_.Show(control, panel, row, keepSelection);
    if (control == nullptr)
        return 0;
    const CPanelQJ32Fxn* definition = Definition(control->function);
    if (definition == nullptr)
    {
        HideUnknown();
        return 0;
    }
    show();
    ShowColourPage(*control);
    CCfgCtrlAttrib& attributes = control->attributes;
    // Showing a key can change it: an empty work text and a status id of -1 are replaced in the
    // key itself with the definition's values. This has to happen before Show, which reads the
    // status for the page.
    if (attributes.workText.empty())
        attributes.SetFunctionName(definition->name);
    if (attributes.statusId == -1)
    {
        attributes.statusId = definition->defaultStatusId;
        if (const CFxnObj* status = definitions_->Functions().GetById(attributes.statusId))
            attributes.statusName = status->name;
    }
    Show(Rules::For(control->function, control->lookupKey), *control, *definition);
    return 0;
}

// Leaves the base page empty and in front before the sheet disappears, so no texts of the previous
// key remain on it. The next key with a known definition brings the sheet back through show().
void CMyPropertySheet::HideUnknown()
{
    base_.SetReady(false);
    base_.FillStatuses({}, -1);
    base_.SetFunctionText("");
    container_.SetActivePage(Rules::kBasePage, false);
    base_.SetReady(true);
    hide();
}

void CMyPropertySheet::Show(const Rules::Choice& choice, CCfgControls& key, const CPanelQJ32Fxn& definition)
{
    // A view without a page has a negative index and leaves the current page as it is.
    const int index = Rules::PageOf(choice.view);
    if (index < 0)
        return;
    // Brings the base page to the front without FillCommand, so its status list and texts are not
    // set for this key.
    if (choice.view == View::BaseUnfilled)
    {
        base_.SetReady(false);
        ShowPage(base_, Rules::kBasePage);
        return;
    }
    // The cast relies on the constructor, which puts nothing but CQJCommandPage objects into the
    // container.
    auto& page = static_cast<CQJCommandPage&>(*container_.Page(index));
    page.SetReady(false);
    FillCommand(page, key, definition);
    const CCfgCtrlAttrib& attributes = key.attributes;
    switch (choice.view)
    {
    case View::Menu:
        ShowMenuPage(key);
        break;
    case View::Default:
        default_.SetKeyTexts(attributes.primaryText, attributes.secondaryText, attributes.auxText);
        default_.SetDevice(key.deviceKey, key.deviceName, key.function);
        default_.ShowFont(CDefaultAttrbPage::kFont, attributes.listChoice);
        break;
    case View::PresetDestination:
        preset_.SetDestination(key.deviceKey, key.deviceName);
        break;
    case View::Combo:
        combo_.SetKeyTexts(attributes.primaryText, attributes.secondaryText, attributes.auxText);
        combo_.SetDevices(key.deviceKey, key.deviceName, key.attributes.secondDeviceKey, key.secondDeviceName);
        combo_.ShowFont(CComboAttrbPage::kFont, attributes.listChoice);
        break;
    case View::SalvoFonts:
    case View::SalvoPlain:
    case View::SalvoList:
    case View::SalvoPartitions:
        ShowSalvoPage(choice, key);
        break;
    case View::FixedList:
    case View::CategoryList:
    case View::GroupList:
        ShowListPage(choice, key);
        break;
    case View::Base:
        // Must come after FillCommand, which has just written the definition's name into the same
        // edit.
        if (key.function == kPanelFrontMessage && key.lookupKey == 1)
            base_.SetFunctionText("None");
        break;
    case View::Keep:
    case View::BaseUnfilled:
        break;
    }
    ShowPage(page, index);
}

void CMyPropertySheet::FillCommand(CQJCommandPage& page, CCfgControls& key, const CPanelQJ32Fxn& definition)
{
    CCfgCtrlAttrib& attributes = key.attributes;
    const Items statuses = QJAttributeLists::Statuses(definitions_->Functions(), definition);
    page.FillStatuses(statuses, attributes.statusId);
    // A function without statuses of its own uses its name as the status name. It is written into
    // the key before SetStatusText reads it, so the page and the key agree.
    if (definition.statusIdArraySize < 1)
        attributes.statusName = definition.name;
    page.SetFunctionText(definition.name);
    page.SetStatusText(attributes.statusName);
}

// Last step of a fill: the page takes input again only once it is in front.
void CMyPropertySheet::ShowPage(CQJCommandPage& page, int index)
{
    container_.SetActivePage(index, false);
    page.SetReady(true);
}

CMyPropertySheet::Items CMyPropertySheet::MenuItems() const
{
    // The blank entry with id -1 comes first, so the list offers "no menu" even without a panel.
    // Null and unused slots are skipped.
    Items items{{"", -1}};
    const CCfgPanelQJ32* panel = editor_.Panel();
    if (panel == nullptr)
        return items;
    for (int slot = 0; slot < panel->MenuSlotCount(); ++slot)
    {
        const CCfgMenu* menu = panel->Menu(slot);
        if (menu != nullptr && menu->used)
            items.push_back({menu->name, menu->uniqueId});
    }
    return items;
}

void CMyPropertySheet::ShowMenuPage(CCfgControls& key)
{
    Items items = MenuItems();
    // The comparison goes by character code, so "Zoo" comes before "audio" and the blank entry
    // stays on top. Menus with equal names keep their slot order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.text < b.text; });
    CQJCommandPage::FillCombo(*menu_.findChild<QComboBox*>(ControlName(CMenuAttrbPage::kMenu)), items, key.deviceKey);
}

void CMyPropertySheet::ShowSalvoPage(const Rules::Choice& choice, CCfgControls& key)
{
    const CCfgCtrlAttrib& attributes = key.attributes;
    salvo_.SetKeyTexts(attributes.primaryText, attributes.secondaryText, attributes.auxText);
    auto* list = salvo_.findChild<QComboBox*>(ControlName(CSalvoAttrbPage::kList));
    switch (choice.view)
    {
    case View::SalvoFonts:
        // The three flags show the list, the fonts and the command types, in that order. Each case
        // sets all of them, because the page still has the layout of the key shown before.
        salvo_.ShowLists("Font Size:", false, true, false);
        salvo_.FillFonts();
        salvo_.ShowFont(CSalvoAttrbPage::kFonts, attributes.listChoice);
        break;
    case View::SalvoList:
        salvo_.ShowLists("Salvo:", choice.listShown, false, false);
        salvo_.FillSalvos(controller_);
        // A salvo that is not in the list gives index -1 from findData, which leaves nothing
        // chosen.
        list->setCurrentIndex(list->findData(key.deviceKey));
        break;
    case View::SalvoPartitions:
        salvo_.ShowLists("Partition:", true, false, choice.commandTypeShown);
        if (choice.commandTypeShown)
            salvo_.findChild<QComboBox*>(ControlName(CSalvoAttrbPage::kCommandType))->clear();
        // The partitions are asked for anew at each showing, and the list is filled only when some
        // come back.
        if (partitions_)
            if (const Items partitions = partitions_(); !partitions.empty())
                CQJCommandPage::FillCombo(*list, partitions, key.deviceKey);
        break;
    default:
        salvo_.ShowLists("", false, false, false);
        break;
    }
}

// Fixed lists are identified by function and lookup key, and SelectedValue works out their chosen
// entry. Category and group lists use kind 1 for destinations and 0 otherwise, with -1 as lookup
// key, and choose by deviceKey directly. Without a controller or a panel, those two are filled
// with no items.
void CMyPropertySheet::ShowListPage(const Rules::Choice& choice, CCfgControls& key)
{
    if (choice.view == View::FixedList)
    {
        const QJAttributeLists::FixedList list = QJAttributeLists::Fixed(key.function, key.lookupKey, controller_);
        category_.SetListKind(key.function, key.lookupKey);
        category_.ShowComboSet(false);
        category_.SetTitle(list.title);
        category_.FillList(list.items, QJAttributeLists::SelectedValue(key.function, key.lookupKey, key.deviceKey,
                                                                       key.attributes.category));
        return;
    }
    category_.SetListKind(choice.destinations ? 1 : 0, -1);
    category_.ShowComboSet(true);
    Items items;
    if (choice.view == View::CategoryList)
    {
        category_.SetTitle("Category");
        if (controller_ != nullptr)
            items = QJAttributeLists::Categories(*controller_, choice.destinations);
    }
    else
    {
        category_.SetTitle("Group");
        if (editor_.Panel() != nullptr)
            items = QJAttributeLists::Groups(*editor_.Panel(), choice.destinations);
    }
    category_.FillList(items, key.deviceKey);
}

// The first key stands for the whole selection when the keys share a type. With a commonType of -1
// the base page comes to the front unfilled, while the editor still holds the selection.
void CMyPropertySheet::SetSelection(const std::vector<CCfgControls*>& controls, CCfgPanelQJ32* panel, int firstRow,
                                    int lastRow, int commonType)
{
    editor_.SetSelection(controls, panel, firstRow, lastRow);
    if (commonType >= 0 && !controls.empty())
    {
        // Passing true keeps the selection stored just above; the first key is shown without
        // taking its place.
        ShowAttributes(controls.front(), panel, firstRow, true);
        return;
    }
    base_.SetReady(false);
    container_.SetActivePage(Rules::kBasePage, false);
    base_.SetReady(true);
}

// The index counts the pages inside the container. The outer sheet must also return to tab 0, or
// the chosen page would stay hidden behind the colour tab.
void CMyPropertySheet::SelectPage(int index)
{
    container_.SetActivePage(index, false);
    if (GetActiveIndex() != 0)
        SetActivePage(0);
}

void CMyPropertySheet::ResetActivePage()
{
    // Emptying the container alone would leave the editor on the old key, so it is told to forget
    // it as well.
    container_.OnReset();
    editor_.Forget();
}

void CMyPropertySheet::EnableAttributes(bool enable)
{
    base_.EnableControls(enable);
}
