/*
 * Turns the texts typed for a new group's first device into the results kept in the args. Collect
 * works on a normalised copy, composes the 8-character name and lets Check refuse it, so refused
 * input changes neither the args nor the model. After acceptance it looks up the category,
 * registers the groups through RegisterGroup and converts the level rows. Check shows its message
 * itself, so a caller only has to act on the returned value.
 */
#include "DeviceGroupRules.h"

#include "CDeviceListModel.h"
#include "CJR4Editor.h"
#include "CJR4NameExtensionSections.h"
#include "DefinitionText.h"
#include "DeviceGroupDefineArgs.h"
#include "DeviceNameParts.h"
#include "DeviceNameRules.h"
#include "Format.h"
#include "GroupNameRules.h"
#include "MessageBox.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace
{

using DefinitionText::Trimmed;

// Blanks only are no name at all.
std::string UpperTrailingTrimmed(std::string text)
{
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 can give.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    // For blanks only the search gives npos, and npos + 1 wraps to 0, so the whole text goes; "AB
    // " is cut at 2. Leading blanks stay.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The two sizes and the count stay as typed, since atoi skips leading blanks when they are read
// later.
DeviceGroupRules::Texts Normalised(DeviceGroupRules::Texts texts)
{
    texts.indexText = Trimmed(texts.indexText, CConfNameFormatter::trimLeading);
    texts.group8 = UpperTrailingTrimmed(texts.group8);
    texts.group4 = UpperTrailingTrimmed(texts.group4);
    texts.extension8 = UpperTrailingTrimmed(texts.extension8);
    texts.extension4 = UpperTrailingTrimmed(texts.extension4);
    texts.longName = Trimmed(texts.longName, CConfNameFormatter::trimLeading);
    texts.description = Trimmed(texts.description, CConfNameFormatter::trimLeading);
    texts.category = Trimmed(texts.category, CConfNameFormatter::trimLeading);
    return texts;
}

// Stops at the first refusal, so the user sees one message at a time. The composed name is checked
// as well as its parts because the extension can add a character the group lacks.
DeviceGroupRules::Refusal Check(const DeviceGroupRules::Texts& texts, const std::string& name8,
                                const CDeviceListModel* list)
{
    if (texts.group8.empty())
    {
        ShowMessageBox("8 characters Name can not be blank");
        return DeviceGroupRules::Refusal::blankName;
    }
    const DeviceGroupRules::Unreadable unreadable = DeviceGroupRules::UnreadableNames(
        texts, name8, DeviceNameParts::ComposeName(texts.group4, texts.extension4, 4));
    if (!unreadable.text.empty())
    {
        ShowMessageBox(unreadable.text);
        return unreadable.shortName ? DeviceGroupRules::Refusal::unreadableShortName
                                    : DeviceGroupRules::Refusal::unreadableName;
    }
    // The comparison uses the padded name, such as "CAM    1" from "CAM" and "1". Without a list
    // there is nothing to compare and the step is skipped.
    if (list != nullptr && list->FindEntryByName(name8) != nullptr)
    {
        ShowMessageBox(
            Format("The 8 character device name: %s is duplicated, Please select a different one", name8.c_str()));
        return DeviceGroupRules::Refusal::duplicateName;
    }
    const std::string unwritable = CJR4NameExtensionSections::Refusal(texts.longName, texts.description);
    if (!unwritable.empty())
    {
        ShowMessageBox(unwritable);
        return DeviceGroupRules::Refusal::unwritableText;
    }
    return DeviceGroupRules::Refusal::none;
}

} // namespace

namespace DeviceGroupRules
{

Unreadable UnreadableNames(const Texts& texts, const std::string& name8, const std::string& name4)
{
    // The group first: it is the field typed, and it begins the name; the
    // name's check finds what the extension adds.
    std::string refusal = GroupNameRules::UnreadableGroup(texts.group8, DeviceNameRules::kWidth8);
    if (refusal.empty())
        refusal = DeviceNameRules::Name8Refusal(name8);
    if (!refusal.empty())
        return {refusal, false};
    refusal = GroupNameRules::UnreadableGroup(texts.group4, DeviceNameRules::kWidth4);
    if (refusal.empty())
        refusal = DeviceNameRules::Name4Refusal(name4);
    // The flag is true here even when nothing was refused, so a caller must test the text before
    // reading it.
    return {refusal, true};
}

Refusal Collect(const Texts& typed, const std::vector<LevelRow>& rows, DeviceGroupDefineArgs& args)
{
    const Texts texts = Normalised(typed);
    const std::string name8 = DeviceNameParts::ComposeName(texts.group8, texts.extension8, 8);
    // Nothing may be registered or stored before this check, as a group added to the model would
    // outlive the refusal.
    const Refusal refusal = Check(texts, name8, args.list);
    if (refusal != Refusal::none)
        return refusal;
    // The numbers are compared, not the texts: "007" counts as the suggested 7, and a blank field
    // reads as 0.
    if (args.rowKey == -1 && args.list != nullptr && std::atoi(texts.indexText.c_str()) != args.suggestedIndex)
        args.list->MarkIndexChanged();
    // An unknown category is not refused; it leaves id -1 and an empty name in the args.
    const Category category = FindCategory(*args.model, texts.category, args.IsSources());
    args.categoryId = category.id;
    args.categoryName = category.name;
    args.longName = texts.longName;
    args.description = texts.description;
    // "VARIOUS" is never registered as a group, and the args keep the id they came with. The text
    // is in upper case by now, so "various" matches too.
    if (texts.group8 != "VARIOUS")
        args.group8Id = RegisterGroup(*args.model, texts.group8, texts.size8, CJR4GroupTables::kGroupTable);
    args.name8 = name8;
    // With "----" both the id and the 4-character name in the args stay untouched. An empty group
    // does enter the branch: it gets id -1, and extension "01" gives the name "  01".
    if (texts.group4 != "----")
    {
        args.group4Id = RegisterGroup(*args.model, texts.group4, texts.size4, CJR4GroupTables::kGroup4Table);
        args.name4 = DeviceNameParts::ComposeName(texts.group4, texts.extension4, 4);
    }
    args.indexText = texts.indexText;
    args.count = std::atoi(texts.count.substr(0, 98).c_str());
    args.levels = LevelGridRules::ConvertLevelRows(rows, args.IsSources(), *args.model);
    return Refusal::none;
}

int RegisterGroup(CJR4Editor& model, const std::string& name, const std::string& sizeText, int table)
{
    if (name.empty())
        return -1;
    GroupName group;
    // A group already in the table keeps its own extension size; the typed one counts only for a
    // new group.
    if (model.FindGroupByName(name, group, table))
        return group.id;
    group = GroupName{-1, name, std::atoi(sizeText.c_str())};
    return table == CJR4GroupTables::kGroupTable ? model.AddGroup(group) : model.AddGroup4(group);
}

Category FindCategory(const CJR4Editor& model, const std::string& name, bool sources)
{
    CategoryName category;
    if (!model.FindCategoryByName(name, category))
        return {};
    // The name comes from the model's entry rather than from the typed text.
    return {sources ? category.sourceId : category.destinationId, category.name};
}

} // namespace DeviceGroupRules
