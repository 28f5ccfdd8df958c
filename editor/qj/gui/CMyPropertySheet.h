#pragma once

#include "CAttrPropPage.h"
#include "CBaseAttrPage.h"
#include "CColorSelectPage.h"
#include "CComboAttrbPage.h"
#include "CDefaultAttrbPage.h"
#include "CFxnAccess.h"
#include "CMenuAttrbPage.h"
#include "CPresetDestAttrbPage.h"
#include "CPropertySheet.h"
#include "CSalvoAttrbPage.h"
#include "CSelCatAttrbPage.h"
#include "CTabProp.h"
#include "CTakeAttrPage.h"
#include "QJAttributeEditor.h"
#include "QJAttributePageRules.h"
#include "QJColourLookup.h"

#include <functional>
#include <vector>

class CCfgControls;
class CCfgPanelQJ32;
class CJR4Editor;
class CPanelQJ32Fxn;
class QComboBox;

// The QJ panel dialog's sheet for the attributes of the key chosen in its
// buttons grid: its "Button" tab shows the command page of the key's
// function. Changes go straight into the key (or the selected keys) and are
// announced to the dialog (QJAttributeEditor).
class CMyPropertySheet : public CPropertySheet
{
public:
    using Items = std::vector<QJAttributeLists::Item>;
    // The partitions of the current menu's layout (for partition keys).
    using PartitionSource = std::function<Items()>;

    CMyPropertySheet(IMessageTarget* dialog, QWidget* parent = nullptr);

    void SetDefinitions(const CFxnAccess* definitions) { definitions_ = definitions; }
    // The QJ function definitions, which the panel dialog's key assignment
    // names keys by as well.
    const CFxnAccess* Definitions() const { return definitions_; }
    void SetController(const CJR4Editor* controller) { controller_ = controller; }
    void SetPartitionSource(PartitionSource source) { partitions_ = std::move(source); }

    // Shows a key's attributes on the page of its function; a key without
    // a known function hides the sheet.
    int ShowAttributes(CCfgControls* control, CCfgPanelQJ32* panel, int row, bool keepSelection);
    // A multiple selection; commonType is the keys' shared function type,
    // -2 when they differ.
    void SetSelection(const std::vector<CCfgControls*>& controls, CCfgPanelQJ32* panel, int firstRow, int lastRow,
                      int commonType);
    void SelectPage(int index);
    void ResetActivePage();
    void EnableAttributes(bool enable);

    const std::vector<CTabProp>& Tabs() const { return tabs_; }
    QJAttributeEditor& Editor() { return editor_; }
    CAttrPropPage& Container() { return container_; }
    CBaseAttrPage& BasePage() { return base_; }
    CMenuAttrbPage& MenuPage() { return menu_; }
    CSelCatAttrbPage& CategoryPage() { return category_; }
    CPresetDestAttrbPage& PresetPage() { return preset_; }
    CSalvoAttrbPage& SalvoPage() { return salvo_; }
    CDefaultAttrbPage& DefaultPage() { return default_; }
    CComboAttrbPage& ComboPage() { return combo_; }

    // The "Button Attributes" tab, and the colour look-ups of its pickers
    // and of the panel dialog's: over the definitions' colours (none when
    // no definitions are bound), by name or by colour index, selecting in
    // each picker the item of that index's colour ("<Default>" for one
    // without a colour).
    CColorSelectPage& ColourPage() { return colour_; }
    const std::vector<CFxnAccess::ColorDefinition>& ColourDefinitions() const;
    int FindColorIndex(const std::string& name) const;
    int FindColorValue(const std::string& name) const;
    int LookupColorValue(int index) const;
    int FindColorIndexOfValue(int value) const;
    void SelectColorPair(QComboBox& first, QComboBox& second, int firstIndex, int secondIndex) const;
    void SelectColorTriple(QComboBox& first, QComboBox& second, QComboBox& third, int firstIndex, int secondIndex,
                           int thirdIndex) const;

private:
    QJColourLookup Colours() const;
    void SelectColours(const std::vector<QComboBox*>& pickers, const std::vector<int>& indexes) const;
    void ShowColourPage(const CCfgControls& key);

    void AddTabProp(const char* caption, uint32_t backColour);
    void PaintTabs();
    const CPanelQJ32Fxn* Definition(int function) const;
    void HideUnknown();
    void Show(const QJAttributePageRules::Choice& choice, CCfgControls& key, const CPanelQJ32Fxn& definition);
    // Fills the status list and function name of a page, then the rest.
    void FillCommand(CQJCommandPage& page, CCfgControls& key, const CPanelQJ32Fxn& definition);
    void ShowPage(CQJCommandPage& page, int index);
    void ShowMenuPage(CCfgControls& key);
    void ShowSalvoPage(const QJAttributePageRules::Choice& choice, CCfgControls& key);
    void ShowListPage(const QJAttributePageRules::Choice& choice, CCfgControls& key);
    Items MenuItems() const;

    std::vector<CTabProp> tabs_;
    QJAttributeEditor editor_;
    const CFxnAccess* definitions_ = nullptr;
    const CJR4Editor* controller_ = nullptr;
    PartitionSource partitions_;
    CBaseAttrPage base_;
    CDefaultAttrbPage default_;
    CMenuAttrbPage menu_;
    CTakeAttrPage take_;
    CSelCatAttrbPage category_;
    CPresetDestAttrbPage preset_;
    CComboAttrbPage combo_;
    CSalvoAttrbPage salvo_;
    CAttrPropPage container_;
    CColorSelectPage colour_;
};
