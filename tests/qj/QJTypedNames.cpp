#include "QJTypedNames.h"

#include "CJR4LineReader.h"
#include "DeviceNameRules.h"
#include "GroupNameRules.h"
#include "QJTypedText.h"
#include "SeparatedFieldText.h"

namespace
{

// Letters weigh most, as in real names; the rest come often enough that
// every seed meets some.
const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
const std::string kOthers = " ,\";:[]{}()#'-_&*/\\.!?<>|=+%@~"
                            "\xE9\xC4\xDF\x80\xA0\x93\x94\xB0\xFF\x85\xE7\xF1\xD8\xAB\xBB";

// The rule of a field typed on the QJ panel dialog or its sheets.
QJTypedNames::Rule PanelField(const char* label)
{
    return [label](const std::string& text)
    {
        return QJTypedText::Refusal(label, text);
    };
}

// The rule the level dialog and the bin and category lists apply.
QJTypedNames::Rule ListedName(const char* label)
{
    return [label](const std::string& text)
    {
        return SeparatedFieldText::Refusal(label, text, SeparatedFieldText::Commas::refused);
    };
}

} // namespace

int QJTypedNames::Below(int count)
{
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(random_);
}

std::string QJTypedNames::AnyText(size_t longest)
{
    const size_t length = static_cast<size_t>(Below(static_cast<int>(longest) + 1));
    std::string text;
    for (size_t index = 0; index < length; ++index)
    {
        const bool other = Below(4) == 0;
        const std::string& from = other ? kOthers : kLetters;
        text += from[static_cast<size_t>(Below(static_cast<int>(from.size())))];
    }
    if (!text.empty() && Below(6) == 0)
        text.front() = ' ';
    if (!text.empty() && Below(6) == 0)
        text.back() = ' ';
    return text;
}

std::string QJTypedNames::Taken(size_t longest, const Rule& refusal)
{
    std::string text = AnyText(longest);
    while (!refusal(text).empty())
        text = AnyText(longest);
    return text;
}

// The menus grid keeps a typed name trimmed; a menu in use has a name.
std::string QJTypedNames::MenuName()
{
    const std::string name = CJR4LineReader::Trim(Taken(Below(8) == 0 ? 200 : 24, PanelField("menu name")));
    return name.empty() ? "M" : name;
}

std::string QJTypedNames::MenuDescription()
{
    return Taken(Below(8) == 0 ? 250 : 30, PanelField("menu description"));
}

std::string QJTypedNames::MenuLabel()
{
    return Taken(8, PanelField("button label"));
}

std::string QJTypedNames::KeyText()
{
    return Taken(10, PanelField("key text"));
}

std::string QJTypedNames::LevelName()
{
    return Taken(10, ListedName("level name"));
}

std::string QJTypedNames::GroupName()
{
    return Taken(8, [](const std::string& name) { return GroupNameRules::UnreadableGroup(name, 8); });
}

std::string QJTypedNames::DeviceName8()
{
    return Taken(8, DeviceNameRules::Name8Refusal);
}

std::string QJTypedNames::DeviceName4()
{
    return Taken(4, DeviceNameRules::Name4Refusal);
}

std::string QJTypedNames::ListName(bool bin)
{
    return Taken(Below(8) == 0 ? 100 : 20, ListedName(bin ? "bin name" : "category name"));
}
