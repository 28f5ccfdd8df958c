/*
 * Defines the grid's command numbers and its three context menus as compile-time tables. Each menu
 * pairs its id with a view of an item array, so the array's order is the order of the items and
 * its length sets their count.
 */
#pragma once

#include <span>

// Commands of the grid's context menus and keyboard.
constexpr int ID_GRID_DELETE = 32796;
constexpr int ID_GRID_INHERIT = 32797;
constexpr int ID_GRID_NO_INHERIT = 32798;
constexpr int ID_GRID_COPY = 32838;
constexpr int ID_GRID_PASTE = 32839;
constexpr int ID_GRID_CUT = 32840;
constexpr int ID_GRID_INSERT_ROW = 32872;
constexpr int ID_GRID_DELETE_ROW = 32873;
// The framework's standard edit commands, which the grid maps too.
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_SELECT_ALL = 57642;

struct GridMenuItem
{
    int command;
    const char* text;
};

// A context menu of the grid: its resource id and items.
struct GridMenu
{
    int id;
    std::span<const GridMenuItem> items;
};

// The ampersand marks the letter after it as the keyboard mnemonic.
constexpr GridMenuItem kZebSourceMenuItems[] = {{ID_GRID_INHERIT, "&Inherit"}, {ID_GRID_NO_INHERIT, "No Inherit"},
                                                {ID_GRID_CUT, "Cut"},          {ID_GRID_COPY, "Copy"},
                                                {ID_GRID_PASTE, "Paste"},      {ID_GRID_DELETE, "Delete (DEL)"}};
constexpr GridMenuItem kGridsMenuItems[] = {
    {ID_GRID_CUT, "Cut"}, {ID_GRID_COPY, "Copy"}, {ID_GRID_PASTE, "Paste"}, {ID_GRID_DELETE, "Delete"}};
// Adds the two row commands to the same four as in kGridsMenuItems.
constexpr GridMenuItem kQJMenuItems[] = {{ID_GRID_CUT, "Cut"},
                                         {ID_GRID_COPY, "Copy"},
                                         {ID_GRID_PASTE, "Paste"},
                                         {ID_GRID_DELETE, "Delete"},
                                         {ID_GRID_INSERT_ROW, "Insert Row"},
                                         {ID_GRID_DELETE_ROW, "Delete Row"}};

// The span only refers to the array, so the array has to outlive the menu; keeping both as
// namespace-scope constants ensures that.
constexpr GridMenu kZebSourceMenu{446, kZebSourceMenuItems};
constexpr GridMenu kGridsMenu{542, kGridsMenuItems};
constexpr GridMenu kQJMenu{583, kQJMenuItems};
