/*
 * Turns edits on the attribute sheet into writes on key objects, along two paths. Handlers built
 * on WriteAll change the whole selection, or the shown key when the selection is empty, and some
 * then post the grid rows to redraw. Handlers built on WriteCurrent change the shown key alone and
 * post the new value, which ApplyPosted can repeat on another key. The keys are held as plain
 * pointers that are never deleted here, so Show, SetSelection or Forget must replace them before
 * the keys go away.
 */
#include "QJAttributeEditor.h"

#include "CCfgControls.h"
#include "QJTypedText.h"

void QJAttributeEditor::Show(CCfgControls* control, CCfgPanelQJ32* panel, int row, bool keepSelection)
{
    // This comes before the null test, so a null control without keepSelection still empties the
    // selection, while the shown key, panel and row stay as they were.
    if (!keepSelection)
        selection_.clear();
    if (control == nullptr)
        return;
    current_ = control;
    panel_ = panel;
    row_ = row;
}

// Leaves the shown key alone, so colour and option changes still go to the key of the last Show.
// The row range serves only the redraw message.
void QJAttributeEditor::SetSelection(const std::vector<CCfgControls*>& controls, CCfgPanelQJ32* panel, int firstRow,
                                     int lastRow)
{
    selection_ = controls;
    panel_ = panel;
    firstRow_ = firstRow;
    lastRow_ = lastRow;
}

void QJAttributeEditor::Forget()
{
    current_ = nullptr;
    row_ = -1;
    selection_.clear();
}

void QJAttributeEditor::OnCmdStatusChanged(int statusId, const std::string& statusName)
{
    // The id and its name are written together so that they cannot disagree. No message is posted
    // for a status.
    WriteAll(
        [&](CCfgControls& key)
        {
            key.attributes.statusId = statusId;
            key.attributes.statusName = statusName;
        });
}

std::string QJAttributeEditor::OnPrimaryTextChanged(const std::string& text)
{
    return WriteKeyText(text, &CCfgCtrlAttrib::primaryText);
}

std::string QJAttributeEditor::OnSecondaryTextChanged(const std::string& text)
{
    return WriteKeyText(text, &CCfgCtrlAttrib::secondaryText);
}

std::string QJAttributeEditor::OnAuxTextChanged(const std::string& text)
{
    return WriteKeyText(text, &CCfgCtrlAttrib::auxText);
}

std::string QJAttributeEditor::WriteKeyText(const std::string& text, std::string CCfgCtrlAttrib::*field)
{
    // The text is checked once before any write, so a refused text leaves every selected key
    // unchanged. The member pointer lets the three text handlers share this check.
    std::string refusal = QJTypedText::Refusal("key text", text);
    if (refusal.empty())
        WriteAll([&](CCfgControls& key) { key.attributes.*field = text; });
    return refusal;
}

void QJAttributeEditor::OnStatusTypeChanged(int statusType)
{
    WriteAll([&](CCfgControls& key) { key.attributes.workValue = statusType; });
}

void QJAttributeEditor::OnCategoryChanged(int part, const std::string& name)
{
    WriteAllAndRedraw(
        [&](CCfgControls& key)
        {
            key.attributes.category = part;
            key.deviceName = name;
        });
}

void QJAttributeEditor::OnCategoryItemChanged(int value, const std::string& name)
{
    OnComboDeviceChanged(value, name);
}

void QJAttributeEditor::OnMenuChanged(int menuId, const std::string& name)
{
    OnComboDeviceChanged(menuId, name);
}

// Menus and category items both end here and share deviceKey and deviceName, so the later choice
// replaces the earlier one.
void QJAttributeEditor::OnComboDeviceChanged(int value, const std::string& name)
{
    WriteAllAndRedraw(
        [&](CCfgControls& key)
        {
            key.deviceKey = value;
            key.deviceName = name;
        });
}

void QJAttributeEditor::OnSecondDeviceChanged(int index, const std::string& name)
{
    WriteAllAndRedraw(
        [&](CCfgControls& key)
        {
            key.attributes.secondDeviceKey = index;
            key.secondDeviceName = name;
        });
}

void QJAttributeEditor::OnComboListChanged(int font)
{
    WriteAllAndRedraw([&](CCfgControls& key) { key.attributes.listChoice = font; });
}

void QJAttributeEditor::OnButtonOnColorChanged(int colour)
{
    WriteCurrent([&](CCfgControls& key) { key.attributes.param4 = colour; }, kColourChanged, kOnColour, colour);
}

void QJAttributeEditor::OnButtonOffColorChanged(int colour)
{
    WriteCurrent([&](CCfgControls& key) { key.attributes.param5 = colour; }, kColourChanged, kOffColour, colour);
}

// The combo colour's second word is the second option word as well.
void QJAttributeEditor::OnComboColorChanged(int colour)
{
    WriteCurrent(
        [&](CCfgControls& key)
        {
            key.attributes.alternateValue = colour;
            key.attributes.salvo = colour;
        },
        kColourChanged, kComboColour, colour);
}

void QJAttributeEditor::OnStickyChanged(int options)
{
    // Sticky, font and partition changes all replace the whole partitionChoice word and differ
    // only in the message. The caller must pass the full word: with 0x02 already set, adding 0x01
    // means passing 0x03, since 0x01 alone would clear 0x02.
    WriteCurrent([&](CCfgControls& key) { key.attributes.partitionChoice = options; }, kStickyChanged, 0, options);
}

void QJAttributeEditor::OnFontChanged(int options)
{
    WriteCurrent([&](CCfgControls& key) { key.attributes.partitionChoice = options; }, kNameSizeChanged, 0, options);
}

void QJAttributeEditor::OnPartitionChanged(int options)
{
    WriteCurrent([&](CCfgControls& key) { key.attributes.partitionChoice = options; }, kPressedOnLoadChanged, 0,
                 options);
}

void QJAttributeEditor::OnSecondOptionChanged(int options)
{
    WriteCurrent([&](CCfgControls& key) { key.attributes.salvo = options; }, kSecondOptionChanged, 0, options);
}

bool QJAttributeEditor::WriteAll(const Change& change)
{
    // A non-empty selection takes precedence: the shown key is then written only if it is among
    // the selected ones. Entries must not be null, as they are dereferenced unchecked.
    if (selection_.empty())
    {
        if (current_ == nullptr)
            return false;
        change(*current_);
        return true;
    }
    for (CCfgControls* key : selection_)
        change(*key);
    return true;
}

void QJAttributeEditor::WriteAllAndRedraw(const Change& change)
{
    if (!WriteAll(change))
        return;
    // Both values are grid rows, first and last; a single key sends its own row twice. The post
    // follows the write, so a redraw finds the new values.
    if (selection_.empty())
        Post(kRowsChanged, row_, row_);
    else
        Post(kRowsChanged, firstRow_, lastRow_);
}

void QJAttributeEditor::WriteCurrent(const Change& change, unsigned message, int wParam, int lParam)
{
    if (current_ == nullptr)
        return;
    change(*current_);
    Post(message, wParam, lParam);
}

void QJAttributeEditor::Post(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // Without a dialog the keys are still changed and only the notification is dropped.
    if (dialog_ != nullptr)
        dialog_->PostMessage(message, wParam, lParam);
}

// Must stay in step with the WriteCurrent handlers: each message has to set the same fields here
// as its handler did. Other messages, kRowsChanged among them, change nothing, because their
// writes have already reached the selection.
void QJAttributeEditor::ApplyPosted(CCfgControls& key, unsigned message, int wParam, int value)
{
    CCfgCtrlAttrib& attributes = key.attributes;
    switch (message)
    {
    case kColourChanged:
        if (wParam == kOnColour)
            attributes.param4 = value;
        else if (wParam == kOffColour)
            attributes.param5 = value;
        else
            attributes.alternateValue = attributes.salvo = value;
        break;
    case kStickyChanged:
    case kNameSizeChanged:
    case kPressedOnLoadChanged:
        attributes.partitionChoice = value;
        break;
    case kSecondOptionChanged:
        attributes.salvo = value;
        break;
    default:
        break;
    }
}
