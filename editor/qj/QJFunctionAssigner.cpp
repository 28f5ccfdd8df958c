/*
 * Puts a function, given as a packed code, on a panel key and returns the texts for the key's row.
 * Assign splits the code into a type and a low value, has FormOf draw up texts and numbers, lets
 * KeepAssigned carry over what the key already holds, and only then writes the key and finishes
 * with ApplyDefinition. CanPlace tells beforehand whether a form exists, and Refusal words the
 * message for a code that cannot be placed. The key is written only in Assign and ApplyDefinition,
 * so a refused code leaves it untouched.
 */
#include "QJFunctionAssigner.h"

#include "CCfgControls.h"
#include "CFxnAccess.h"
#include "CJR4Editor.h"
#include "CPanelQJ32Fxn.h"
#include "QJKeyAssigner.h"
#include "QJKeyRules.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kMaxLevel = 15;
constexpr int kNoShuffleSource = 999;
constexpr int kSourceGroupMenu = 21;
constexpr int kDestinationGroupMenu = 22;
constexpr int kDirectGroup = 6;
constexpr int kPresetGroup = 7;

// Keys the panel makes itself while it runs: the blocks of a generated
// list, its device, group and category keys.
bool IsMadeByPanel(int type)
{
    return type == 9 || type == 11 || (type >= 15 && type <= 20) || type == 40;
}

bool IsMenuFunction(int type)
{
    return type == 2 || type == 41 || type == 43;
}

bool IsDestinationFunction(int type)
{
    return type == QJKeyRules::kDestination || type == QJKeyRules::kPresetDestination || type == QJKeyRules::kCombo;
}

// Keeps the key's device (or menu) as the new function's value and Entry.
void KeepDevice(const CCfgControls& key, bool withLabel, QJKeyRowTexts& texts, int& value, int& label)
{
    // Without withLabel the label already in the caller's form stays, which is how a combo keeps
    // its destination label.
    value = key.deviceKey;
    texts.entry = key.deviceName;
    if (withLabel)
        label = key.word4;
}

struct SelectMenuRow
{
    const char* source;
    const char* destination;
    const char* sourceEntry;
};

// Indexed by the low value of the code, so the order of the rows matters; row 0 is a filler. A
// null control means that side has no such menu: rows 5 and 7 exist for destinations only.
constexpr SelectMenuRow kSelectMenuRows[] = {
    {nullptr, nullptr, nullptr},
    {"Source By Groups Menu", "Dest By Groups Menu", "Source Group"},
    {"Source  By Categories Menu", "Dest By Categories Menu", "Source Category"},
    {"Source By Tree Menu", "Dest By Tree Menu", "Source Tree"},
    {"Source As Direct Category", "Dest As Direct Category", ""},
    {nullptr, "Dest As Preset Category", ""},
    {"Source As Direct Group ", "Dest As Direct Group", ""},
    {nullptr, "Dest As Preset Group", ""},
};

// The functions FormOf has a form for, besides the select menus.
constexpr int kPlaceableTypes[] = {0,  2,  3,  4,  5,  6,  7,  8,  10, 12, 13, 14, 23,
                                   24, 26, 27, 29, 30, 33, 34, 35, 36, 39, 41, 42, 43};

} // namespace

QJFunctionAssigner::QJFunctionAssigner(const Context& context)
    : context_(context), texts_(context.model, context.controller, context.menuLayout)
{
}

int QJFunctionAssigner::ValueOf(uint32_t code)
{
    // Only the low 16 bits carry the value; one above kNoValueAbove means the code has none, and
    // the callers see -1.
    const int low = static_cast<int>(code & 0xFFFF);
    return low > kNoValueAbove ? -1 : low;
}

std::optional<QJKeyRowTexts> QJFunctionAssigner::Assign(CCfgControls& key, const std::string& name, uint32_t code) const
{
    const int type = TypeOf(code);
    const int low = ValueOf(code);
    // A code without a value passes an empty name, so the caller's name cannot end up as the entry
    // of a function 24 key.
    std::optional<Form> form = FormOf(key, type, low, low == -1 ? std::string() : name);
    if (!form)
        return std::nullopt;
    // Must run before the key is written below, because it reads the key's old function, devices
    // and label to decide what survives.
    KeepAssigned(key, type, low, *form);
    // FormOf has already read the category, but it treats -1 and 0 alike, so the entry made there
    // still fits.
    if (type == 14 && low == 4 && key.attributes.category == -1)
        key.attributes.category = 0;
    key.function = key.attributes.word3 = type;
    key.lookupKey = low;
    key.deviceKey = form->value;
    key.deviceName = form->texts.entry;
    // The second device is written for every function; unless KeepAssigned filled it for a combo
    // it becomes -1 with an empty name, which clears what an earlier combo left.
    key.attributes.secondDeviceKey = form->comboSource;
    key.secondDeviceName = form->texts.optional;
    key.word4 = form->label;
    ApplyDefinition(key, type);
    return form->texts;
}

std::optional<QJFunctionAssigner::Form> QJFunctionAssigner::FormOf(const CCfgControls& key, int type, int low,
                                                                   const std::string& name) const
{
    // For functions whose control text is fixed here. The label is -1 unless given, and the second
    // device starts at -1.
    const auto plain = [](const char* control, int value, const std::string& entry, int label = -1)
    {
        return Form{{control, entry, ""}, value, label, -1};
    };
    // For functions whose texts depend on the key's fields: they come from the same text maker
    // that serves real keys.
    const auto shown = [this, low](int shownType, int value)
    {
        return Form{Shown(shownType, low, value), value, -1, -1};
    };
    // Each type handled here must also stand in kPlaceableTypes, or be one of the two select
    // menus, or CanPlace and Assign will disagree about it.
    switch (type)
    {
    case 0:
        return plain("", -1, "");
    case 2:
        return plain("Display A Menu", low, texts_.MenuName(low));
    case 41:
        return plain("Display A Menu(NS)", low, texts_.MenuName(low));
    case 43:
        return plain("Display A Menu(Home 1st)", low, texts_.MenuName(low));
    case 3:
        return plain("Levels Router Preset", low, LevelEntry(low));
    case 42:
        return plain("Levels Router Direct", low, LevelEntry(low));
    case 23:
        return plain("Audio Shuffle Select Level", low, LevelEntry(low));
    case 4:
        return plain("Nav Functions", low, low == 6 ? "" : QJKeyTexts::NavigationText(low));
    case 5:
        return plain("Fixed Router Source", -1, "", QJKeyAssigner::kSourceLabel);
    case 6:
        return plain("Fixed Router Destination", -1, "", QJKeyAssigner::kDestinationLabel);
    case 7:
        return plain("Fixed Preset Destination", -1, "");
    case 13:
        // For 999 the device key becomes -1, while the texts are still made from 999.
        return shown(13, low == kNoShuffleSource ? -1 : low);
    case 14:
    {
        // Only category 1 selects the second part; an unset category of -1 reads as part 0.
        const int part = key.attributes.category == 1 ? 1 : 0;
        const std::string entry = low == 8 ? "Network Configuration" : QJKeyTexts::SystemStatusText(low, part);
        return plain(low == 8 ? "Maint" : "System Status", low, entry);
    }
    case kSourceGroupMenu:
    case kDestinationGroupMenu:
        return SelectMenuForm(type, low);
    case 24:
        return plain("Dest. Active Status", low, low == 0 ? "Dest. Active Status" : low == 1 ? "Status Only" : name);
    case 26:
        return plain("Simple Label", -1, "");
    case 33:
        return plain("Src/Dest Combo", -1, "", QJKeyAssigner::kDestinationLabel);
    case 34:
        return plain("Lock Panel", -1, "Lock Panel");
    case 35:
        return plain("System Salvo", -1, "");
    case 36:
        // Values 0 to 3 and 6 act on the current partition and store its index; other values store
        // -1.
        return shown(36, (low >= 0 && low <= 3) || low == 6 ? context_.partitionIndex : -1);
    // A list key builds the panel's list of every source or destination
    // when pressed: it needs no value.
    case 8:
    case 10:
        return shown(type, -1);
    case 12:
    case 27:
    case 29:
    case 30:
    case 39:
        return shown(type, low);
    default:
        return std::nullopt;
    }
}

bool QJFunctionAssigner::CanPlace(uint32_t code)
{
    // The select menus depend on the value as well as the type: type 22 with value 5 can be
    // placed, type 21 with value 5 cannot, as its table row has no source control.
    const int type = TypeOf(code);
    if (type == kSourceGroupMenu || type == kDestinationGroupMenu)
        return SelectMenuControl(type, ValueOf(code)) != nullptr;
    return std::find(std::begin(kPlaceableTypes), std::end(kPlaceableTypes), type) != std::end(kPlaceableTypes);
}

const char* QJFunctionAssigner::SelectMenuControl(int type, int low)
{
    // This also turns away -1, the mark for a code without a value, before it can index the table.
    if (low < 1 || low >= static_cast<int>(std::size(kSelectMenuRows)))
        return nullptr;
    const SelectMenuRow& row = kSelectMenuRows[low];
    return type == kSourceGroupMenu ? row.source : row.destination;
}

std::optional<QJFunctionAssigner::Form> QJFunctionAssigner::SelectMenuForm(int type, int low) const
{
    const char* control = SelectMenuControl(type, low);
    if (control == nullptr)
        return std::nullopt;
    // Rows 1 to 3 open a menu and store their own type as the value; the direct and preset rows
    // start with -1 and no entry. So type 21 with value 2 gives the entry "Source Category" and
    // value 21, while type 22 with value 2 repeats its control text and stores 22.
    const bool menu = low <= 3;
    const std::string entry = !menu ? "" : type == kSourceGroupMenu ? kSelectMenuRows[low].sourceEntry : control;
    return Form{{control, entry, ""}, menu ? type : -1, -1, -1};
}

std::string QJFunctionAssigner::Refusal(uint32_t code, const std::string& name) const
{
    const int type = TypeOf(code);
    std::string shown = name;
    // The caller's name goes first; the definition's name is used only when that is empty, and the
    // quotes stay empty if neither exists.
    if (shown.empty() && context_.functions != nullptr)
        if (const CFxnObj* definition = context_.functions->Functions().GetById(type))
            shown = definition->name;
    if (IsMadeByPanel(type))
        return "\"" + shown +
               "\" cannot be put on a key: the panel makes keys of this function itself while it "
               "runs.";
    return "\"" + shown + "\" cannot be put on a key: this editor has no settings for this function.";
}

QJKeyRowTexts QJFunctionAssigner::Shown(int type, int low, int value) const
{
    // A throwaway key with just the three fields set lets the texts be made before the real key is
    // changed.
    CCfgControls probe;
    probe.function = type;
    probe.lookupKey = low;
    probe.deviceKey = value;
    return texts_.Texts(probe);
}

std::string QJFunctionAssigner::LevelEntry(int low) const
{
    // Levels run from 0 to 15; anything else, including -1, gives an empty entry.
    return low >= 0 && low <= kMaxLevel ? texts_.LevelText(low) : std::string();
}

void QJFunctionAssigner::KeepAssigned(const CCfgControls& key, int type, int low, Form& form) const
{
    // What is kept depends on the pair of old and new function; a pair that matches no branch
    // leaves the form as FormOf made it.
    const int held = key.function;
    QJKeyRowTexts& texts = form.texts;
    if (type == QJKeyRules::kCombo)
    {
        if (held == QJKeyRules::kSource)
        {
            // A combo holds its source as the second device, so the source key's device moves
            // there and the destination stays open.
            form.comboSource = key.deviceKey;
            texts.optional = key.deviceName;
        }
        else if (IsDestinationFunction(held))
        {
            if (held == QJKeyRules::kCombo)
            {
                // A combo put on a combo keeps both devices: the source here, the destination just
                // below.
                form.comboSource = key.attributes.secondDeviceKey;
                texts.optional = key.secondDeviceName;
            }
            KeepDevice(key, false, texts, form.value, form.label);
        }
    }
    else if (type == 35 && held == 35 && key.deviceKey != -1)
        KeepDevice(key, false, texts, form.value, form.label);
    else if (IsMenuFunction(type) && IsMenuFunction(held) && key.deviceKey != -1)
        KeepDevice(key, true, texts, form.value, form.label);
    else if (type == QJKeyRules::kSource && (held == QJKeyRules::kSource || held == QJKeyRules::kCombo))
        KeepDevice(key, true, texts, form.value, form.label);
    else if ((type == QJKeyRules::kDestination || type == QJKeyRules::kPresetDestination) &&
             IsDestinationFunction(held))
        KeepDevice(key, true, texts, form.value, form.label);
    else if (type == kSourceGroupMenu && low == kDirectGroup)
        KeepGroup(key, true, form);
    else if (type == kDestinationGroupMenu && (low == kDirectGroup || low == kPresetGroup))
        KeepGroup(key, false, form);
}

// A group key takes the group of the device the key holds, or keeps the
// group it already shows.
void QJFunctionAssigner::KeepGroup(const CCfgControls& key, bool sources, Form& form) const
{
    // A destination key may switch between direct and preset group and keep its group, since
    // either one counts as already showing a group.
    const int held = key.function;
    const bool heldGroup =
        sources ? held == kSourceGroupMenu && key.lookupKey == kDirectGroup
                : held == kDestinationGroupMenu && (key.lookupKey == kDirectGroup || key.lookupKey == kPresetGroup);
    if (heldGroup)
    {
        KeepDevice(key, false, form.texts, form.value, form.label);
        form.label = QJKeyAssigner::kGroupLabel;
        return;
    }
    // The group is looked up by device name; a combo's source name is in its second device. A key
    // holding no device of the wanted side returns early, leaving value -1 and an empty entry.
    std::string device;
    if (sources && held == QJKeyRules::kCombo)
        device = key.secondDeviceName;
    else if (sources ? held == QJKeyRules::kSource : IsDestinationFunction(held))
        device = key.deviceName;
    else
        return;
    const QJKeyAssigner::Group group = QJKeyAssigner::GroupOf(context_.controller, sources, device);
    form.value = group.id;
    form.texts.entry = group.name;
    form.label = QJKeyAssigner::kGroupLabel;
}

void QJFunctionAssigner::ApplyDefinition(CCfgControls& key, int type) const
{
    if (context_.functions == nullptr)
        return;
    const CFxnObjList& functions = context_.functions->Functions();
    // The cast gives null both for an unknown type and for a definition of another class; the key
    // then keeps its work text and status.
    const auto* definition = dynamic_cast<const CPanelQJ32Fxn*>(functions.GetById(type));
    if (definition == nullptr)
        return;
    CCfgCtrlAttrib& attributes = key.attributes;
    attributes.workText = definition->name;
    attributes.statusId = definition->defaultStatusId;
    // The status is itself an entry in the function list; when its id is not found, the status
    // name stays as it was.
    if (const CFxnObj* status = functions.GetById(attributes.statusId))
        attributes.SetStatusName(status->name);
}
