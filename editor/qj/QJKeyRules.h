#pragma once

#include <cstdint>

class CCfgControls;
class CCfgPartition;

// What the buttons grid of the QJ panel dialog decides about keys: which
// keys take a dropped source or destination, how often a key clipboard is
// pasted onto a selection, and the colours of its rows.
class QJKeyRules
{
public:
    static constexpr int kKeyRows = 256;
    // Kinds of what is assigned to a key.
    static constexpr int kSource = 5;
    static constexpr int kDestination = 6;
    static constexpr int kPresetDestination = 7;
    static constexpr int kCombo = 33;
    static constexpr uint32_t kPlainRow = 0xE0FFFF;
    static constexpr uint32_t kAttributedRow = 0xFFFFE0;

    // Whether a key of that function type and sub-value accepts the kind.
    static bool IsCompatible(int functionType, int subValue, int kind);
    static bool IsCompatible(const CCfgControls& key, int kind);
    // The first row after the row whose key exists and accepts the kind;
    // -1 when none does.
    static int NextCompatibleRow(const CCfgPartition& partition, int row, int kind);
    // How often a clipboard of that many keys is pasted onto rows
    // first..last: once onto a single row, else as often as it fits.
    static int PasteRepetitions(int firstRow, int lastRow, int clipboardKeys);
    // How a drop of dragged names spreads over the rows: the row it starts
    // at, how many passes, and how many names each pass assigns.
    struct DropPlan
    {
        int startRow;
        int passes;
        int namesPerPass;
    };
    // Onto a row outside a selection of several rows the names go once from
    // that row; onto the selection they repeat as often as they fit in it,
    // or fill it once when they do not fit.
    static DropPlan PlanDrop(int firstRow, int lastRow, int targetRow, int dragged, int gridRows);
    // A key carrying colours or options shows its row highlighted.
    static bool HasAttributes(const CCfgControls& key);
    static uint32_t RowColour(const CCfgControls* key);
    // Row-header colour of a row when a partition shows pages of n keys.
    static uint32_t StripeColour(int row, int pageSize);
};
