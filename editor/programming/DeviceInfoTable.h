#pragma once

#include "DevInfo.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// What the device information panel shows and decides, without a window:
// one row per described device with its seven cell texts, the row array of
// descriptions indexed by row key, the list of known areas, the rules of
// cell edits, area changes, programming reports, sorting and saving.
class DeviceInfoTable
{
public:
    enum Column
    {
        kRow = 0,
        kName = 1,
        kModel = 2,
        kDescription = 3,
        kArea = 4,
        kUpdate = 5,
        kReason = 6,
        kColumnCount = 7
    };

    static constexpr std::size_t kMaxDescription = 120;
    static constexpr int kMaxSortColumns = 22;
    static constexpr int kSortedUpBitmap = 430;
    static constexpr int kSortedDownBitmap = 431;
    static constexpr const char* kYes = "Yes";
    static constexpr const char* kNo = "No";

    // The model text a row shows for a description; empty for one not
    // shown. By default the description's own model.
    using ShownModel = std::function<std::string(const DevInfo& description)>;

    // Rows for the descriptions that have a model and a shown model, keyed
    // 0, 1, ... in order.
    void Fill(const std::vector<DevInfo>& descriptions, const ShownModel& shownModel = {});
    // Empties the row array and the areas (the rows stay shown).
    void ForgetRows();
    void ClearAreas() { areas_.clear(); }

    int RowCount() const { return static_cast<int>(rows_.size()); }
    int RowKey(int row) const { return rows_[static_cast<std::size_t>(row)].key; }
    const std::string& Cell(int row, int column) const;
    void SetCell(int row, int column, const std::string& text);
    const DevInfo* Info(int key) const;

    const std::vector<std::string>& Areas() const { return areas_; }
    // Adds an area once; a device without an area adds none.
    void AddArea(const std::string& area);

    // Applies an in-place edit; the refusal message, or empty when applied.
    std::string EditCell(int row, int column, const std::string& text);
    // The choices of a combo editor.
    std::vector<std::string> ComboItems(int column) const;
    // The cells that the description dialog changed.
    void ShowDescription(int row, const DevInfo& entry);

    // Device names (leading white space removed) to program.
    std::vector<std::string> RequestedNames() const;
    std::vector<std::string> NamesOf(const std::vector<int>& rows) const;
    std::vector<std::string> NamesInArea(const std::string& area) const;

    // Area changes of rows; true when a cell changed.
    bool SetArea(const std::vector<int>& rows, const std::string& area);
    bool ClearArea(const std::vector<int>& rows);
    bool DeleteAreasOf(const std::vector<int>& rows);

    // A device's programming was reported (entry: its description now) or started.
    void ShowProgramResult(const std::string& name, const DevInfo& entry);
    void ShowProgramPending(const std::string& name);

    // The description list as the rows now read, in row order, each under
    // the model it was filled with; the descriptions not shown keep their
    // places among them, those without a model are left out.
    std::vector<DevInfo> Rebuild() const;

    void Sort(int column);
    // The header bitmap of a column: 430, 431 or 0 for none.
    int HeaderBitmap(int column) const;

private:
    static std::string Refusal(int column, const std::string& value);
    struct Row
    {
        int key = 0;
        std::array<std::string, kColumnCount> cells;
    };

    std::string RowName(int row) const;
    int FindRowByName(const std::string& name) const;
    int Compare(int column, int leftKey, int rightKey) const;
    std::vector<std::string> NamesWhere(const std::function<bool(const Row&)>& wanted) const;
    bool HasInfo(int key) const;
    DevInfo* MutableInfo(int key);

    std::vector<Row> rows_;
    std::vector<DevInfo> infos_;
    // The descriptions filled that have a model, and where in them the
    // row of each key stands.
    std::vector<DevInfo> described_;
    std::vector<std::size_t> placeOfKey_;
    std::vector<std::string> areas_;
    std::array<bool, kMaxSortColumns> descending_{};
    int sortedColumn_ = -1;
};
