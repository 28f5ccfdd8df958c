#pragma once

#include <memory>
#include <vector>

class CCfgMenu;
class CCfgPanelQJ32;
class CCfgQJ32Editor;

// The menu clipboard of the QJ panel dialog's menus grid and the row
// operations on a panel's menu slots, with the ids of the model's pool: a
// move hands the ids on, a copy takes new ones.
class QJMenuClipboard
{
public:
    static constexpr int kEmpty = 0;
    static constexpr int kCutPending = 1;
    static constexpr int kCopied = 2;

    QJMenuClipboard();
    ~QJMenuClipboard();

    // Copies the menus of rows first..last (a cut removes nothing).
    void Take(const CCfgPanelQJ32& panel, int firstRow, int lastRow, bool cut);
    // Pastes at the row; the last menu pasted, null when none was. A refused
    // replacement or the "Existing" layout on the first menu ends the paste.
    CCfgMenu* Paste(CCfgQJ32Editor& model, CCfgPanelQJ32& panel, int row);
    // A pending cut becomes a copy: the ids it would hand on belong to the
    // panel it was cut from, and may name other menus of another panel.
    void EndMove();
    int Mode() const { return mode_; }
    int Size() const { return static_cast<int>(menus_.size()); }

    // Opens count rows at the row (moving the menus down, ids with them);
    // false, changing nothing, before a menu of the "Single" layout on row 1.
    static bool InsertRows(CCfgQJ32Editor& model, CCfgPanelQJ32& panel, int row, int count);
    // Removes count rows at the row; false, changing nothing, when a menu of
    // the "Existing" layout would become the first menu.
    static bool DeleteRows(CCfgQJ32Editor& model, CCfgPanelQJ32& panel, int row, int count);
    // The menu takes the other's texts, words, partitions and keys; it keeps
    // its slot and every key keeps its id and second device name.
    static void CopyContent(CCfgMenu& menu, const CCfgMenu& other);
    // Releases the menu's ids and its partitions' ids, then empties it.
    static void ClearMenu(CCfgQJ32Editor& model, CCfgMenu& menu);

private:
    bool PasteOne(CCfgQJ32Editor& model, CCfgMenu& destination, const CCfgMenu& source, int slot, bool move,
                  bool& stop);
    static void MoveInto(CCfgQJ32Editor& model, CCfgMenu& destination, const CCfgMenu& source, bool replaced);
    static void CopyInto(CCfgQJ32Editor& model, CCfgMenu& destination, const CCfgMenu& source, bool replaced);
    static void ShiftSlots(CCfgQJ32Editor& model, CCfgPanelQJ32& panel, int firstSlot, int offset);
    static void EmptySlot(CCfgMenu& menu);
    static void ReleaseIds(CCfgQJ32Editor& model, CCfgMenu& menu);
    static void TakeIds(CCfgQJ32Editor& model, const CCfgMenu& menu);
    static void Register(CCfgQJ32Editor& model, CCfgMenu& menu);

    std::vector<std::unique_ptr<CCfgMenu>> menus_;
    int mode_ = kEmpty;
};
