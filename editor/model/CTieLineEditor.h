#pragma once

#include "CTieLineDef.h"
#include "TieLineList.h"
#include "TiePortUse.h"

#include <string>
#include <vector>

class CJR4Editor;
class IndexedRows;

// One row of the tie-line editor's pool list. The level texts list level
// numbers joined with ","; the sets hold bit n-1 for level n.
struct TiePoolRow
{
    std::string index;
    std::string name;
    std::string capacity;
    std::string alarm; // a count, or a percentage followed by "%"
    std::string fromText;
    std::string toText;
    int toSet = 0;
    int fromSet = 0;
};

// The pools to edit and what the replication dialog decided.
struct TieReplicaPlan
{
    enum Mode
    {
        kAutoIncrement,
        kFind
    };
    int count = 0;
    int mode = kAutoIncrement;
    // Auto increment: one step per "To" level and one per "From" level in
    // column order. Find: the ports of every copy, copy after copy.
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
};

// What the tie-line and pool editor shows and decides, without its widgets:
// the pool rows, the tie-line list of one pool or of all pools, the current
// pool, the numbers of tie lines deleted since the last store and the
// modified flag. Storing writes the rows into the controller model's pool
// and tie-line tables.
class CTieLineEditor
{
public:
    enum PoolColumn
    {
        kPoolIndex,
        kPoolName,
        kPoolCapacity,
        kPoolAlarm,
        kPoolFrom,
        kPoolTo,
        kPoolFromSet,
        kPoolColumns
    };
    static constexpr int kMaxPools = 32;
    static constexpr int kLevelNumbers = 16;

    struct CurrentPool
    {
        int index = -1;
        std::string name;
        int toLevels = 0;
        int fromLevels = 0;
        // bit k for list column k + 4
        int toColumns = 0;
        int fromColumns = 0;
    };

    CTieLineEditor(CJR4Editor& model, const IndexedRows& levels, int maxInputs, int maxOutputs);

    CJR4Editor& Model() { return model_; }
    const CJR4Editor& Model() const { return model_; }
    const IndexedRows& Levels() const { return levels_; }
    int MaxInputs() const { return maxInputs_; }
    int MaxOutputs() const { return maxOutputs_; }
    const CurrentPool& Current() const { return current_; }
    const std::vector<int>& DeletedNumbers() const { return deleted_; }

    // Pool rows from the pool table; then the all-pools view.
    void Open();
    static std::vector<std::string> PoolTexts(const TiePoolRow& pool);
    // "1,3" for the levels of the set that the level list holds.
    std::string LevelSetText(int set) const;
    int FindPoolRowByName(const std::string& name) const;
    int FindPoolRowByIndex(int index) const;

    void ShowPool(int row);
    // Tie lines of the pool shown so far that are not stored yet stay in the
    // view, in place of that pool's stored ones.
    void BuildAllPoolsView();
    // A pool row selected in the list: asks about unsaved tie lines first.
    void OnPoolSelected(int row);
    // View all turned on (keeping unsaved tie lines) or off (asking about
    // them); selected is the selected pool row or -1. Returns the pool row
    // shown, -1 in the all-pools view.
    int SetViewAll(bool on, int selected);

    void AppendPool(const TiePoolRow& pool);
    void ReplacePool(int row, const TiePoolRow& pool);
    // Asks, deletes and switches to the all-pools view (also after No to
    // the second question); false when the first question was declined.
    bool DeletePool(int row);
    // The sum of the pools' capacities as maxTieLines and as its text ("" for
    // none).
    std::string RecomputeMaxTieLines();
    // Refuses (with its message) an empty field and values outside 1-10.
    bool CheckMaxSearch(const std::string& text);

    void StorePools();
    void StoreTieLines();
    bool HasIncompleteRows() const;
    // Save: the check, both stores and the incomplete message.
    bool Save(const std::string& maxSearch);
    // OK: the check and both stores.
    bool Commit(const std::string& maxSearch);

    // A tie line of the pool was changed: the list holds unsaved changes.
    void NoteChange(const std::string& poolName);

    // Tie-line commands. Each Check... reports its refusal and gives false.
    bool CheckAdd() const;
    int NextTieNumber() const;
    void AppendTieLine(int number, const std::string& name, const std::vector<std::string>& toValues,
                       const std::vector<std::string>& fromValues);
    // The first row of the selected tie line; -1 after the message.
    int SelectedTieLine(const std::vector<int>& selectedRows, const char* noneMessage);
    // In the all-pools view the tie line's pool becomes current.
    void UsePoolOfTieLine(int firstRow);
    void GatherValues(int firstRow, std::vector<std::string>& toValues, std::vector<std::string>& fromValues) const;
    void RewriteTieLine(int firstRow, const std::string& name, const std::vector<std::string>& toValues,
                        const std::vector<std::string>& fromValues);
    bool DeleteTieLines(const std::vector<int>& selectedRows);
    // Room left in the pool of the current pool's name.
    int RoomInPool(const std::string& poolName) const;
    std::string NextFreeName(const std::string& name) const;
    // Stops, with a message, at the first copy that cannot be placed.
    void Replicate(int firstRow, const TieReplicaPlan& plan);
    void FindFreePorts();

    // Copies of the model's two tie-line parameters; the opener takes them
    // back after OK.
    int maxTieLines = 0;
    int maxTieSearch = 1;
    std::vector<TiePoolRow> pools;
    TieLineList list;
    bool viewAll = false;
    bool modified = false;

private:
    enum Side
    {
        kToSide,
        kFromSide,
        kNoSide
    };

    int LevelNumberOf(const std::string& levelName) const;
    Side SideOfColumn(int column) const;
    bool IsDeleted(int number) const;
    void AppendStoredTieLine(const tieline& line);
    // The rows of the current pool taken from another view of the list,
    // each level cell in its level's column.
    void AppendShownRows(const TieLineList& shown);
    std::string MovedCell(const TieLineList& shown, int row, int column) const;
    // Leaving the tie lines shown: unsaved changes are stored on Yes and
    // dropped on No.
    void AskToStoreChanges();
    void SetLevelColumns(int levelSet);
    void ListStoredTieLines();
    int PoolCapacity(int row) const;
    void WriteLevelCells(TieLineList::Row& first, TieLineList::Row& second, const std::vector<std::string>& toValues,
                         const std::vector<std::string>& fromValues) const;
    void StoreTieLine(int firstRow);
    struct ReplicaLevel
    {
        int column;
        size_t position; // among the levels of its side
    };
    // One side of the copies being made: inputs ("To" levels) or outputs.
    struct ReplicaSide
    {
        bool input;
        // Find mode: the next of the dialog's found ports.
        size_t nextFound = 0;
        // The ports of the copy being made, level by level so far.
        std::vector<TiePortUse::LevelPort> chosen;
    };
    std::vector<int> ColumnsOf(int columnSet) const;
    // The copy's port on the level; refusal says why it cannot be placed.
    std::string NextReplicaPort(const ReplicaLevel& level, const std::string& previous, const TieReplicaPlan& plan,
                                ReplicaSide& side, std::string& refusal) const;
    // False with the refusal when a port of the side cannot be placed.
    bool NextReplicaPorts(std::vector<std::string>& ports, const TieReplicaPlan& plan, ReplicaSide& side,
                          std::string& refusal) const;

    CJR4Editor& model_;
    const IndexedRows& levels_;
    int maxInputs_;
    int maxOutputs_;
    CurrentPool current_;
    std::vector<int> deleted_;
    // The pools whose tie lines changed since the last store, for the
    // question that names them.
    std::vector<std::string> changedPools_;
};
