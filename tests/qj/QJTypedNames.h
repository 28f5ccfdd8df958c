#pragma once

#include <functional>
#include <random>
#include <string>

// Names as users type them into a QJ panel's fields and the installation's
// tables, drawn from a seed: letters and digits, blanks (also at the ends),
// the separators and quotes of the texts, brackets, and Windows-1252
// letters and signs. Each name is one the editor takes where it is typed:
// a name the editor refuses is typed again.
class QJTypedNames
{
public:
    explicit QJTypedNames(unsigned seed) : random_(seed) {}

    int Below(int count);
    std::string AnyText(size_t longest);

    std::string MenuName();
    std::string MenuDescription();
    std::string MenuLabel();
    std::string KeyText();
    std::string LevelName();
    std::string GroupName();
    std::string DeviceName8();
    std::string DeviceName4();
    std::string ListName(bool bin);

    // The refusal of a typed text; empty when the editor takes it.
    using Rule = std::function<std::string(const std::string&)>;

private:
    std::string Taken(size_t longest, const Rule& refusal);

    std::mt19937 random_;
};
