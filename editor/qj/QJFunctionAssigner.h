#pragma once

#include "QJKeyTexts.h"

#include <cstdint>
#include <optional>
#include <string>

class CCfgControls;
class CCfgLayout;
class CCfgQJ32Editor;
class CFxnAccess;
class CJR4Editor;

// Gives a QJ key the function of a code from the function tree: the type in
// the high word, the value in the low word (above 5000: none). Devices,
// menus and groups the key already holds stay where the new function can
// use them.
class QJFunctionAssigner
{
public:
    static constexpr int kNoValueAbove = 5000;

    struct Context
    {
        const CCfgQJ32Editor& model;
        const CJR4Editor* controller;
        // The layout of the menu the key lies in, and the key's partition.
        const CCfgLayout* menuLayout;
        int partitionIndex;
        // Names and default statuses of the QJ functions; none leaves them.
        const CFxnAccess* functions;
    };

    explicit QJFunctionAssigner(const Context& context);

    static int TypeOf(uint32_t code) { return static_cast<int>(code >> 16); }
    static int ValueOf(uint32_t code);

    // The texts of the key's grid row; nothing, and the key untouched, for a
    // function that cannot be assigned.
    std::optional<QJKeyRowTexts> Assign(CCfgControls& key, const std::string& name, uint32_t code) const;
    // Whether Assign gives the function a key at all: the function trees
    // offer only those.
    static bool CanPlace(uint32_t code);
    // Why a function that Assign refuses cannot be put on a key; the name
    // is the one the user chose it by.
    std::string Refusal(uint32_t code, const std::string& name) const;

private:
    struct Form
    {
        QJKeyRowTexts texts;
        int value = -1;
        int label = -1;
        int comboSource = -1;
    };

    std::optional<Form> FormOf(const CCfgControls& key, int type, int low, const std::string& name) const;
    std::optional<Form> SelectMenuForm(int type, int low) const;
    // The control text of a source or destination select menu; null for
    // a value that has none.
    static const char* SelectMenuControl(int type, int low);
    // The texts the grid shows for that function once it is assigned.
    QJKeyRowTexts Shown(int type, int low, int value) const;
    std::string LevelEntry(int low) const;
    void KeepAssigned(const CCfgControls& key, int type, int low, Form& form) const;
    void KeepGroup(const CCfgControls& key, bool sources, Form& form) const;
    void ApplyDefinition(CCfgControls& key, int type) const;

    Context context_;
    QJKeyTexts texts_;
};
