#pragma once

#include <string>
#include <vector>

// The rows an import leaves out because their 8-character names cannot be
// device names (the panel texts could not give them back, or a QJ panel's
// configuration text would end them at a double quote): each refused row is
// noted as it is met, and the user is told of all of them, each with what
// is wrong with its name, in one message at the end.
class CRefusedImportNames
{
public:
    // True when the name cannot be stored; the row is then noted under the
    // text that names it for the user.
    bool Refuses(const std::string& row, const std::string& name8);
    bool Empty() const { return rows_.empty(); }
    void Clear() { rows_.clear(); }
    // The message: how many rows, then each row with its refusal (the
    // first few only).
    std::string Text() const;
    // Shows the message once when any row was refused.
    void Tell() const;

private:
    struct Row
    {
        std::string row;
        std::string refusal;
    };
    std::vector<Row> rows_;
};
