/*
 * Decides whether a menu item or tool-bar button is enabled and checked by mapping its command id
 * to a rule and evaluating that rule against a context. Current takes a snapshot of the settings
 * and the view mode, StateOf finds the id in the table, and Apply computes the state from the
 * snapshot alone. Several ids can share one rule, so a change to a rule reaches all of them.
 * Evaluating a rule changes nothing, so it may be repeated whenever the context changes.
 */
#include "FileCommandRules.h"

#include "CConfNameFormatter.h"
#include "CVarcSettings.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{

// Each value needs its case in Apply; one without a case would drop out of the switch and leave
// its items always enabled.
enum class Rule
{
    kMainViewOnly,
    kAddPanel,
    kPrint,
    kPreview,
    kBackupFromMenu,
    kClearTempFromMenu,
    kExportFromMenu,
    kSourceDestinationEditorOnly,
    kCheckedAndDisabled,
    kSmallIcons,
    kDeviceTooltips,
    kDescriptionTooltips,
    kNewGroupMessage,
    kRestoreTieLines,
    kControllerNamed,
    kAlways,
    kQJModesOnly,
    kToolBarShown,
    kStatusBarShown
};

struct ItemRule
{
    int id;
    Rule rule;
};

// Searched from the top with the first match winning, so a second entry for an id would have no
// effect.
constexpr ItemRule kRules[] = {
    {57600, Rule::kMainViewOnly},
    {57601, Rule::kMainViewOnly},
    {57603, Rule::kMainViewOnly},
    {57604, Rule::kMainViewOnly},
    {32782, Rule::kMainViewOnly},
    {32814, Rule::kMainViewOnly},
    {32800, Rule::kMainViewOnly},
    {32799, Rule::kMainViewOnly},
    {32780, Rule::kMainViewOnly},
    {32804, Rule::kAddPanel},
    {57607, Rule::kPrint},
    {57606, Rule::kPrint},
    {57609, Rule::kPreview},
    {32789, Rule::kBackupFromMenu},
    {32834, Rule::kClearTempFromMenu},
    {32795, Rule::kExportFromMenu},
    {32906, Rule::kSourceDestinationEditorOnly},
    {32907, Rule::kSourceDestinationEditorOnly},
    {32777, Rule::kCheckedAndDisabled},
    {32784, Rule::kSmallIcons},
    {32801, Rule::kDeviceTooltips},
    {32827, Rule::kDescriptionTooltips},
    {333, Rule::kNewGroupMessage},
    {32867, Rule::kRestoreTieLines},
    {32890, Rule::kControllerNamed},
    {32818, Rule::kAlways},
    {32830, Rule::kAlways},
    {32831, Rule::kAlways},
    {32892, Rule::kAlways},
    {32874, Rule::kAlways},
    {32875, Rule::kAlways},
    {32877, Rule::kQJModesOnly},
    {32878, Rule::kQJModesOnly},
    {32889, Rule::kQJModesOnly},
    {59392, Rule::kToolBarShown},
    {59393, Rule::kStatusBarShown},
};

// Panels whose editors have nothing to print.
constexpr std::array<std::string_view, 12> kNotPrinted = {"mainview", "viewprogdev", "DYM-16160", "DYM-1602",
                                                          "DYM-260",  "DYM-1605",    "DYM-1610",  "DYM-1600",
                                                          "DYM-1910", "BE-4",        "DYM-40",    "ZEB-UMD"};

// Names match exactly and unlisted modes count as printable: "DYM-260" is refused, "DYMD" is not.
bool Printable(const std::string& mode)
{
    return std::find(kNotPrinted.begin(), kNotPrinted.end(), mode) == kNotPrinted.end();
}

bool IsQJMode(const std::string& mode)
{
    return mode == "ZEB-QJ32" || mode == "ZEB-QJ80" || mode == "ZEB-QJ16";
}

// The empty second member means no check mark at all, which differs from an unchecked one.
FileCommandRules::State Enabled(bool enabled)
{
    return {enabled, std::nullopt, {}};
}

// Items with a check mark stay enabled whether or not they are ticked.
FileCommandRules::State Checked(bool checked)
{
    return {true, checked, {}};
}

FileCommandRules::State Apply(Rule rule, const FileCommandRules::Context& context)
{
    switch (rule)
    {
    case Rule::kMainViewOnly:
        return Enabled(context.mode == "mainview");
    case Rule::kAddPanel:
        // The new panel is placed in the system overview.
        return context.mode == "mainview"
                   ? Enabled(true)
                   : FileCommandRules::State{false, std::nullopt, "Panels are added on the System tab."};
    case Rule::kPrint:
        return Enabled(Printable(context.mode));
    case Rule::kPreview:
        // JR4-REV-02 can be printed but not previewed: in that mode 57607 is enabled while 57609
        // is greyed.
        return Enabled(Printable(context.mode) && context.mode != "JR4-REV-02");
    case Rule::kBackupFromMenu:
        return Enabled(context.backupFromMenu);
    case Rule::kClearTempFromMenu:
        return Enabled(context.clearTempFromMenu);
    case Rule::kExportFromMenu:
        return Enabled(context.exportFromMenu);
    case Rule::kSourceDestinationEditorOnly:
        return Enabled(context.mode == "srcdesteditor");
    case Rule::kCheckedAndDisabled:
        // The one rule that yields a ticked but greyed item, whatever the context holds.
        return {false, true, {}};
    case Rule::kSmallIcons:
        return Checked(context.smallIcons);
    case Rule::kDeviceTooltips:
        return Checked(context.deviceTooltips);
    case Rule::kDescriptionTooltips:
        return Checked(context.descriptionTooltips);
    case Rule::kNewGroupMessage:
        return Checked(context.newGroupMessage);
    case Rule::kRestoreTieLines:
        return Checked(context.restoreTieLines);
    case Rule::kControllerNamed:
        return Enabled(context.controllerNamed);
    case Rule::kQJModesOnly:
        return Enabled(IsQJMode(context.mode));
    case Rule::kToolBarShown:
        return Checked(context.toolBarShown);
    case Rule::kStatusBarShown:
        return Checked(context.statusBarShown);
    case Rule::kAlways:
        break;
    }
    return Enabled(true);
}

} // namespace

// toolBarShown and statusBarShown are not filled in here and keep their false defaults; a caller
// that needs those two items sets them on the returned context before StateOf.
FileCommandRules::Context FileCommandRules::Current(const std::string& mode, bool controllerNamed)
{
    const CVarcSettings& settings = TheSettings();
    Context context;
    context.mode = mode;
    // These three items depend on entry 0 alone, whose text has to be exactly "1"; "01" or an
    // empty text greys the item.
    context.backupFromMenu = settings.backupEvents[0].active == "1";
    context.clearTempFromMenu = settings.tempFileEvents[0].active == "1";
    context.exportFromMenu = settings.exportEvents[0].active == "1";
    context.smallIcons = CConfNameFormatter::GetSmallIcons() != 0;
    context.deviceTooltips = settings.deviceTooltip != 0;
    context.descriptionTooltips = settings.deviceDescTooltip != 0;
    context.newGroupMessage = settings.enableAddNewGroupMsg != 0;
    context.restoreTieLines = settings.restoreTieLines != 0;
    context.controllerNamed = controllerNamed;
    return context;
}

std::optional<FileCommandRules::State> FileCommandRules::StateOf(int id, const Context& context)
{
    // For 57609 in mode "ZEB-UMD" the search finds kPreview, Printable returns false, and the item
    // comes back greyed without a check mark.
    for (const ItemRule& item : kRules)
        if (item.id == id)
            return Apply(item.rule, context);
    return std::nullopt;
}
