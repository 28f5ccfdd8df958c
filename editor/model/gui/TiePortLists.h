#pragma once

#include "TiePortUse.h"

#include <string>
#include <vector>

class CQVListCtrl;
class CTieLineEditor;
class IMessageTarget;

// The two level lists of the tie-line and replication dialogs: one row per
// level of the tie line's pool, its name and a port edited in place; "To"
// levels (inputs) in one list, "From" levels (outputs) in the other.
class TiePortLists
{
public:
    static constexpr int kPortColumn = 1;
    static constexpr int kToTag = 0;
    static constexpr int kFromTag = 1;

    static void Setup(CQVListCtrl& list, IMessageTarget& owner, int tag);
    // Rows in the editor's column order (a level on both sides is a "To"
    // level); each takes the next value of its side, or missing when they
    // run out.
    static void Fill(const CTieLineEditor& editor, CQVListCtrl& to, CQVListCtrl& from,
                     const std::vector<std::string>& toValues, const std::vector<std::string>& fromValues,
                     const std::string& missing);
    static std::vector<TiePortUse::LevelPort> Rows(const CQVListCtrl& list);
    static std::vector<std::string> Ports(const CQVListCtrl& list);
    static void ShowPorts(CQVListCtrl& list, const std::vector<TiePortUse::LevelPort>& rows);
    // The list tag and row of a finished in-place edit.
    static int TagOf(std::uintptr_t cell) { return static_cast<int>((cell >> 8) & 0xFF); }
    static int RowOf(std::uintptr_t cell) { return static_cast<int>(cell >> 16); }
};
