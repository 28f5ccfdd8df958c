#pragma once

#include "CMSFlexGrid.h"
#include "LabelPanel.h"

#include <cstdint>
#include <span>
#include <string>

class LabelPrintTable;

// The font the user picks for label cells, as the font dialog reports it:
// a character height (negative: logical units) and a weight.
struct LabelFontChoice
{
    std::string face;
    int height = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    uint32_t colour = 0;
};

// What the label printing dialog shows and decides: the label grid laid
// out as the keys sit on the open panel, one cell per label line, with
// black separator rows; the background and font commands on the
// selection; the recorded print selection; and the copy into the label
// print table on OK.
class CLabelSheet
{
public:
    static constexpr int kSeparatorHeight = 23;
    static constexpr uint32_t kBlack = 0x010101;
    static constexpr uint32_t kWhite = 0xFFFFFF;

    CMSFlexGrid& Grid() { return grid_; }
    const CMSFlexGrid& Grid() const { return grid_; }

    // Fills the grid for the panel's model; a model without a layout
    // leaves an empty grid.
    void LayoutLabels(const LabelPanel& panel);
    // Cuts the name at its first blank (the rest is returned); a name
    // without blank of 6 or more characters gives its first 5 and its last 3.
    static std::string SplitDeviceName(std::string& name);

    bool IsLabelCell(int row) const { return grid_.GetRowHeight(row) > kSeparatorHeight; }
    // Formats of the last confirmed run, by position.
    void RestoreCellFormats(const LabelPrintTable& table);
    // "Black": label cells RGB(1,1,1) with white text; any other word:
    // white with black text. Separators stay.
    void ApplyBackground(const std::string& word);
    LabelFontChoice CurrentFont() const;
    void ApplyFont(const LabelFontChoice& font);
    // Records the current selection, or clears the record.
    void RecordPrintSelection(bool checked);
    void CollectPrintTable(LabelPrintTable& table, const std::string& model, bool printSelection, bool smallFont) const;
    static int RowsSubtracted(const std::string& model);
    static bool UsesSmallFont(const LabelPanel& panel);

    int SelectionFirstRow() const { return firstRow_; }
    int SelectionLastRow() const { return lastRow_; }
    int SelectionFirstCol() const { return firstCol_; }
    int SelectionLastCol() const { return lastCol_; }

private:
    struct KeyTexts
    {
        std::string t1;
        std::string t2;
        std::string t3;
    };
    struct Layout;
    using LayoutRule = void (CLabelSheet::*)();
    struct NamedKey
    {
        int key;
        const char* text;
    };
    struct SectionJump
    {
        int afterKey;
        int blockTop;
    };

    template <class Visit>
    void ForEachSelected(Visit visit);
    void CollectSelectedCells(LabelPrintTable& table) const;
    void CollectWholeGrid(LabelPrintTable& table) const;

    // Writing cells.
    void WriteText(int row, int col, const std::string& text);
    void WriteSeparator(int row, int col, const std::string& text);
    void WriteBlankColumn();
    void WriteColumn(const std::string& top, const std::string& middle, const std::string& bottom,
                     const std::string& separator);
    void WriteThreeRow(const KeyTexts& texts);
    void WriteZebOrder(const KeyTexts& texts, int group);
    void WriteKorOrder(const KeyTexts& texts, bool inverted);
    void NextBlock();
    void Advance();
    void AdvanceWithin();

    // Texts of keys.
    int Group(int record) const;
    std::string DeviceName8(bool source, int key) const;
    std::string FunctionName(int record, int group) const;
    bool IsFunctionGroup(int group) const;
    KeyTexts ZebTexts(int record) const;
    bool IsOffKey(int record) const;
    bool IsUsed(int record) const;
    std::string Label(int record, int which) const;
    std::string Extra(int record, int which) const;
    bool SourceExists(const std::string& name) const;
    bool DestinationExists(const std::string& name) const;
    static void TrimAll(KeyTexts& texts);

    // One rule per model family.
    void LayoutThreeRow(bool trimBeforeSplit);
    void LayoutZeb64();
    void LayoutZeb48();
    void LayoutZebFourRow();
    void LayoutZebXY();
    void LayoutZeb2();
    void LayoutZeb1();
    void LayoutZebSX();
    void LayoutZebDT();
    void LayoutZebMM();
    void LayoutNone() {}
    void LayoutZeb32();
    void LayoutKorSX();
    void LayoutKor32();
    void LayoutKorXY();
    void LayoutKor2();
    void LayoutZebSections(std::span<const NamedKey> named, int lastKey, std::span<const SectionJump> jumps);
    // Moves to the jump's block after the key; false when it has none.
    bool JumpAfter(int key, std::span<const SectionJump> jumps);
    KeyTexts KorSXTexts(int record) const;
    KeyTexts Kor32Texts(int record, bool kor64) const;
    KeyTexts KorXYTexts(int record) const;
    KeyTexts Kor2Texts(int record) const;
    bool PlaceModelNameKey(const KeyTexts& texts, const std::string& word);

    CMSFlexGrid grid_;
    int firstRow_ = 0;
    int lastRow_ = 0;
    int firstCol_ = 0;
    int lastCol_ = 0;

    // Layout state while LayoutLabels runs.
    const LabelPanel* panel_ = nullptr;
    int keyCount_ = 0;
    int block_ = 0;
    int colWidth_ = 0;
    int rowHeight_ = 0;
    int blockTop_ = 0;
    int column_ = 0;
};
