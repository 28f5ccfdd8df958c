// The label grid of each panel model: sizes, key order and the lines of
// each key, shared writing rules and the ZEB panels.
#include "CLabelSheet.h"

#include "CButtonList.h"
#include "CConfNameFormatter.h"
#include "CFxnAccess.h"
#include "CSrcDestDeviceList.h"

#include <algorithm>
#include <array>
#include <string_view>

// One row of the model table. block is the number of grid rows from one row of keys to the next,
// separator included. rows may end before the last separator: 15 rows hold four blocks of 4 less
// that one.
struct CLabelSheet::Layout
{
    std::string_view model;
    int keys;
    int columns;
    int rows;
    int colWidth;
    int rowHeight;
    int block;
    LayoutRule rule;
};

namespace
{
constexpr int kFunctionLabelGroup = 6;
constexpr int kSourceGroup = 1;
constexpr int kDestinationGroup = 2;
constexpr int kTwoDestinationsGroup = 13;
constexpr int kTwoSourcesGroup = 17;
constexpr int kZeb32Columns = 16;
constexpr int kZeb32SourceKeys = 32;
// Passed to GetNameByKey to choose which form of the device name it returns.
constexpr int kShortName = 1;
} // namespace

// Finds the model's entry, sets up the layout state and runs the entry's rule, which writes the
// cells from blockTop_ and column_ onwards. The text helpers read panel_ without a check, so they
// may be called only from within a rule.
void CLabelSheet::LayoutLabels(const LabelPanel& panel)
{
    // The array size has to match the entries. One entry too few would leave a blank one at the
    // end, which an empty model name would match and whose null rule would then be called.
    static constexpr std::array<Layout, 25> kLayouts = {{
        {"ZEB-64", 64, 16, 16, 750, 360, 3, &CLabelSheet::LayoutZeb64},
        {"ZEB-72", 44, 11, 15, 910, 388, 4, &CLabelSheet::LayoutZebFourRow},
        {"ZEB-72-2", 44, 11, 15, 910, 388, 4, &CLabelSheet::LayoutZebFourRow},
        {"ZEB-36", 44, 11, 15, 910, 388, 4, &CLabelSheet::LayoutZebFourRow},
        {"ZEB-36-2", 44, 11, 15, 910, 388, 4, &CLabelSheet::LayoutZebFourRow},
        {"ZEB-2", 44, 11, 15, 910, 388, 4, &CLabelSheet::LayoutZeb2},
        {"ZEB-1", 44, 11, 15, 910, 388, 4, &CLabelSheet::LayoutZeb1},
        {"ZEB-48", 16, 8, 5, 800, 360, 3, &CLabelSheet::LayoutZeb48},
        {"ZEB-32", 16, 16, 7, 775, 560, 2, &CLabelSheet::LayoutZeb32},
        {"ZEB-XY", 55, 11, 19, 910, 388, 4, &CLabelSheet::LayoutZebXY},
        {"ZEB-SX", 38, 9, 23, 910, 388, 4, &CLabelSheet::LayoutZebSX},
        {"ZEB-MX", 38, 9, 23, 910, 388, 4, &CLabelSheet::LayoutZebSX},
        {"ZEBMMA", 30, 10, 11, 910, 388, 4, &CLabelSheet::LayoutZebMM},
        {"ZEBMMB", 30, 10, 11, 910, 388, 4, &CLabelSheet::LayoutZebMM},
        {"ZEB-GPIO", 30, 10, 11, 910, 388, 4, &CLabelSheet::LayoutNone},
        {"ZEBDTA", 26, 8, 11, 910, 388, 4, &CLabelSheet::LayoutZebDT},
        {"ZEBDTB", 32, 10, 11, 910, 388, 4, &CLabelSheet::LayoutZebDT},
        {"KOR-SX/16", 38, 9, 23, 1000, 450, 4, &CLabelSheet::LayoutKorSX},
        {"KOR-MX/16", 38, 9, 23, 1000, 450, 4, &CLabelSheet::LayoutKorSX},
        {"KOR-32", 39, 10, 15, 1000, 450, 4, &CLabelSheet::LayoutKor32},
        {"KOR-64/8", 39, 10, 15, 1000, 450, 4, &CLabelSheet::LayoutKor32},
        {"KOR-XY/16", 70, 8, 31, 1000, 450, 4, &CLabelSheet::LayoutKorXY},
        {"KOR-2", 38, 10, 15, 1000, 450, 4, &CLabelSheet::LayoutKor2},
        // The ZEB-64 editor's own model picks the larger grids.
        {"ZEB-128", 128, 16, 31, 750, 360, 3, &CLabelSheet::LayoutZeb64},
        {"ZEB-192", 192, 16, 47, 750, 360, 3, &CLabelSheet::LayoutZeb64},
    }};
    // Emptied before the lookup, so a model without entry does not keep the grid of the panel
    // shown before.
    grid_.Clear();
    grid_.SetRows(0);
    grid_.SetCols(0);
    std::string_view model = panel.model;
    // Only a ZEB-64 panel looks at zeb64Model; for other models that field has no effect on the
    // grid.
    if (model == "ZEB-64" && (panel.zeb64Model == "ZEB-128" || panel.zeb64Model == "ZEB-192"))
        model = panel.zeb64Model;
    const auto layout =
        std::find_if(kLayouts.begin(), kLayouts.end(), [model](const Layout& entry) { return entry.model == model; });
    if (layout == kLayouts.end())
        return;
    // The rules start from this state, and the writing methods take cell sizes from it, so it has
    // to be complete before the rule runs.
    panel_ = &panel;
    keyCount_ = layout->keys;
    block_ = layout->block;
    colWidth_ = layout->colWidth;
    rowHeight_ = layout->rowHeight;
    blockTop_ = 0;
    column_ = 0;
    grid_.SetRows(layout->rows);
    grid_.SetCols(layout->columns);
    (this->*layout->rule)();
    // The writing methods leave the cursor on the last cell they touched.
    grid_.SetRow(0);
    grid_.SetCol(0);
    // The panel belongs to the caller and may be gone after this call, so the pointer is not kept.
    panel_ = nullptr;
}

// Setting the height is what makes the row a label row for IsLabelCell, as the row heights in the
// table are above kSeparatorHeight. Unlike WriteSeparator this does not check the row, so
// blockTop_ must leave room for the text lines.
void CLabelSheet::WriteText(int row, int col, const std::string& text)
{
    grid_.SetRow(row);
    grid_.SetCol(col);
    grid_.CurrentCell().alignment = CMSFlexGrid::kAlignCentre;
    grid_.SetRowHeight(row, rowHeight_);
    grid_.SetColWidth(col, colWidth_);
    grid_.SetTextMatrix(row, col, text);
}

void CLabelSheet::WriteSeparator(int row, int col, const std::string& text)
{
    // The last block has no separator row in many grids: with 15 rows and a block at row 12, the
    // separator would be row 15. Callers can write a full block there without a test of their own.
    if (row >= grid_.GetRows())
        return;
    grid_.SetRow(row);
    grid_.SetCol(col);
    grid_.CurrentCell().alignment = CMSFlexGrid::kAlignCentre;
    // Exactly kSeparatorHeight, which IsLabelCell rejects because it asks for more than that.
    grid_.SetRowHeight(row, kSeparatorHeight);
    grid_.SetColWidth(col, colWidth_);
    grid_.SetTextMatrix(row, col, text);
    grid_.CurrentCell().backColour = kBlack;
}

void CLabelSheet::WriteColumn(const std::string& top, const std::string& middle, const std::string& bottom,
                              const std::string& separator)
{
    WriteText(blockTop_, column_, top);
    WriteText(blockTop_ + 1, column_, middle);
    WriteText(blockTop_ + 2, column_, bottom);
    WriteSeparator(blockTop_ + 3, column_, separator);
}

void CLabelSheet::WriteBlankColumn()
{
    WriteColumn("", "", "", "");
}

// The third text goes into the separator row, so a key shows two lines.
void CLabelSheet::WriteThreeRow(const KeyTexts& texts)
{
    WriteText(blockTop_, column_, texts.t1);
    WriteText(blockTop_ + 1, column_, texts.t2);
    WriteSeparator(blockTop_ + 2, column_, texts.t3);
}

// Groups with a text for both ends of the key put t3 in the middle: a function label key gets
// label 1, function name, label 2. For other groups a lone t1 is centred, and two texts take the
// top and bottom lines with an empty middle.
void CLabelSheet::WriteZebOrder(const KeyTexts& texts, int group)
{
    if (group == kFunctionLabelGroup || group == kTwoDestinationsGroup || group == kTwoSourcesGroup)
        WriteColumn(texts.t1, texts.t3, texts.t2, texts.t3);
    else if (texts.t2.empty())
        WriteColumn("", texts.t1, "", texts.t3);
    else
        WriteColumn(texts.t1, "", texts.t2, texts.t3);
}

// Inverted keys show t2 above t1. A filled t3 forces the same order, since the other branch would
// not give it a text line. Group 0 selects the general rule of WriteZebOrder.
void CLabelSheet::WriteKorOrder(const KeyTexts& texts, bool inverted)
{
    if (!texts.t3.empty() || inverted)
        WriteColumn(texts.t2, texts.t1, texts.t3, texts.t3);
    else
        WriteZebOrder(texts, 0);
}

// Steps by four rows whatever block_ says, so it suits the four-row layouts. At the bottom the row
// stays put: with 23 rows, 16 moves to 20 and 20 remains, so blockTop_ does not leave the grid.
void CLabelSheet::NextBlock()
{
    if (blockTop_ + 4 < grid_.GetRows())
        blockTop_ += 4;
    else if (blockTop_ + 3 < grid_.GetRows())
        blockTop_ += 3;
    column_ = 0;
}

// Wraps without looking at the grid's row count, so the key count and columns of the model have to
// fit its rows: 44 keys in 11 columns make four blocks, at rows 0, 4, 8 and 12.
void CLabelSheet::Advance()
{
    if (++column_ == grid_.GetCols())
    {
        column_ = 0;
        blockTop_ += block_;
    }
}

// Stays in the last column instead of wrapping. The layouts that use it change rows through
// JumpAfter.
void CLabelSheet::AdvanceWithin()
{
    if (column_ + 1 < grid_.GetCols())
        ++column_;
}

bool CLabelSheet::JumpAfter(int key, std::span<const SectionJump> jumps)
{
    for (const SectionJump& jump : jumps)
    {
        if (jump.afterKey == key)
        {
            blockTop_ = jump.blockTop;
            column_ = 0;
            return true;
        }
    }
    return false;
}

// Gives -1 without a button list, which IsFunctionGroup counts as a function; FunctionName then
// returns an empty text, so the key stays blank.
int CLabelSheet::Group(int record) const
{
    return panel_->keys ? panel_->keys->GetFunctionGroup(record) : -1;
}

bool CLabelSheet::IsUsed(int record) const
{
    return panel_->keys && panel_->keys->IsButtonUsed(record) != 0;
}

std::string CLabelSheet::Label(int record, int which) const
{
    return panel_->keys ? panel_->keys->GetButtonText(record, which) : std::string();
}

std::string CLabelSheet::Extra(int record, int which) const
{
    return panel_->keys ? panel_->keys->GetExtraText(record, which) : std::string();
}

bool CLabelSheet::SourceExists(const std::string& name) const
{
    return panel_->sources && panel_->sources->NameExists(name) != 0;
}

bool CLabelSheet::DestinationExists(const std::string& name) const
{
    return panel_->destinations && panel_->destinations->NameExists(name) != 0;
}

// A key of -1 means no device is assigned and gives an empty name, as does a missing list.
std::string CLabelSheet::DeviceName8(bool source, int key) const
{
    const CSrcDestDeviceList* list = source ? panel_->sources : panel_->destinations;
    return list && key != -1 ? list->GetName8ByKey(key) : std::string();
}

std::string CLabelSheet::FunctionName(int record, int group) const
{
    if (!panel_->functions || !panel_->keys)
        return {};
    return panel_->functions->GetFunctionName(panel_->keys->GetFunctionNumber(record), group);
}

bool CLabelSheet::IsFunctionGroup(int group) const
{
    return group != kSourceGroup && group != kDestinationGroup && group != kFunctionLabelGroup &&
           group != kTwoDestinationsGroup && group != kTwoSourcesGroup;
}

void CLabelSheet::TrimAll(KeyTexts& texts)
{
    const CConfNameFormatter names;
    names.Trim(texts.t1, CConfNameFormatter::trimBoth);
    names.Trim(texts.t2, CConfNameFormatter::trimBoth);
    names.Trim(texts.t3, CConfNameFormatter::trimBoth);
}

// The texts of a ZEB key, not yet trimmed.
CLabelSheet::KeyTexts CLabelSheet::ZebTexts(int record) const
{
    KeyTexts texts;
    const CButtonList* keys = panel_->keys;
    if (!keys)
        return texts;
    const int group = Group(record);
    const int first = keys->GetAssignment1(record);
    const int second = keys->GetAssignment2(record);
    if (group == kSourceGroup || group == kDestinationGroup)
    {
        texts.t1 = DeviceName8(group == kSourceGroup, first);
    }
    else if (group == kFunctionLabelGroup)
    {
        texts = {keys->GetButtonLabel1(record), keys->GetButtonLabel2(record),
                 FunctionName(record, kFunctionLabelGroup)};
    }
    else if (group == kTwoDestinationsGroup || group == kTwoSourcesGroup)
    {
        texts.t1 = DeviceName8(group == kTwoSourcesGroup, first);
        texts.t2 = DeviceName8(group == kTwoSourcesGroup, second);
    }
    else
    {
        const CConfNameFormatter names;
        const std::string name = FunctionName(record, group);
        // Both lines start from the full name. With a bar it is split there; otherwise each
        // formatter call edits its own copy, one for the part before the decimal suffix and one
        // for the suffix.
        texts.t1 = name;
        if (name.find('|') != std::string::npos)
        {
            names.SplitAtBar(texts.t1, texts.t2);
        }
        else
        {
            names.StripDecimalSuffix(texts.t1);
            texts.t2 = name;
            names.GetDecimalSuffix(texts.t2);
        }
    }
    return texts;
}

// Such keys are drawn blank. Records 0, 1 and 3 to 26 still show the word "Off"; the comparison is
// exact, so other spellings are shown everywhere.
bool CLabelSheet::IsOffKey(int record) const
{
    constexpr int kLastShownOff = 26;
    return (record == 2 || record > kLastShownOff) && IsFunctionGroup(Group(record)) &&
           FunctionName(record, Group(record)) == "Off";
}

// Three-row blocks: a device name without second line is split over two;
// the ZEB-64 family trims the name before the split, the ZEB-48 does not.
void CLabelSheet::LayoutThreeRow(bool trimBeforeSplit)
{
    for (int key = 0; key < keyCount_; ++key)
    {
        KeyTexts texts = ZebTexts(key);
        // Padding decides where the split falls. "CAMERA" with trailing blanks is cut at the first
        // blank and stays whole, while the trimmed name has no blank and becomes "CAMER" and
        // "ERA".
        if (trimBeforeSplit)
            TrimAll(texts);
        const int group = Group(key);
        if ((group == kSourceGroup || group == kDestinationGroup) && texts.t2.empty())
            texts.t2 = SplitDeviceName(texts.t1);
        // Needed after the split too, because the returned rest can begin or end with blanks.
        TrimAll(texts);
        WriteThreeRow(texts);
        Advance();
    }
}

void CLabelSheet::LayoutZeb64()
{
    LayoutThreeRow(true);
}

void CLabelSheet::LayoutZeb48()
{
    LayoutThreeRow(false);
}

void CLabelSheet::LayoutZebFourRow()
{
    for (int key = 0; key < keyCount_; ++key)
    {
        KeyTexts texts = ZebTexts(key);
        TrimAll(texts);
        WriteZebOrder(texts, Group(key));
        Advance();
    }
}

void CLabelSheet::LayoutZebXY()
{
    constexpr int kFirstRecord = 9;
    for (int key = 0; key < keyCount_; ++key)
    {
        // The 55 grid positions show records 9 to 63. Texts and group must both use the shifted
        // number.
        const int record = key + kFirstRecord;
        KeyTexts texts = ZebTexts(record);
        TrimAll(texts);
        WriteZebOrder(texts, Group(record));
        Advance();
    }
}

// Places keys 0 to lastKey. Blocks are not filled from top to bottom; the jump table says where
// the next one starts, and between jumps the keys run to the right. keyCount_ plays no part here.
void CLabelSheet::LayoutZebSections(std::span<const NamedKey> named, int lastKey, std::span<const SectionJump> jumps)
{
    for (int key = 0; key <= lastKey; ++key)
    {
        const auto name =
            std::find_if(named.begin(), named.end(), [key](const NamedKey& entry) { return entry.key == key; });
        KeyTexts texts;
        if (name != named.end())
        {
            // A named key stands behind two blank columns, so the block must have three columns
            // free at that point. The fixed word replaces the texts of the record, but its group
            // still chooses the line.
            for (int blank = 0; blank < 2; ++blank, ++column_)
                WriteBlankColumn();
            texts.t1 = name->text;
        }
        else
        {
            texts = ZebTexts(key);
            TrimAll(texts);
        }
        WriteZebOrder(texts, Group(key));
        if (!JumpAfter(key, jumps))
            AdvanceWithin();
    }
}

// Two blank columns and keys 0 to 8 make the 11 columns of row 0; keys 9 to 19 go to row 8, 20 to
// 30 to row 4 and 31 to 41 to row 12.
void CLabelSheet::LayoutZeb2()
{
    static constexpr NamedKey kNamed[] = {{0, "Source"}};
    static constexpr SectionJump kJumps[] = {{8, 8}, {19, 4}, {30, 12}};
    LayoutZebSections(kNamed, 41, kJumps);
}

// Here key 20 is named as well and costs two more columns at row 4. That block therefore ends with
// key 28, and the last key is 39 instead of 41.
void CLabelSheet::LayoutZeb1()
{
    static constexpr NamedKey kNamed[] = {{0, "Destinat."}, {20, "Source"}};
    static constexpr SectionJump kJumps[] = {{8, 8}, {19, 4}, {28, 12}};
    LayoutZebSections(kNamed, 39, kJumps);
}

// Seven keys fill an upper block and its last two columns are blank; the block at row 16 takes
// nine keys, 14 to 22. Key 30 stands alone at row 20, and keys 31 to 37 finish at row 12.
void CLabelSheet::LayoutZebSX()
{
    static constexpr SectionJump kJumps[] = {{13, 16}, {22, 8}, {29, 20}, {30, 12}};
    constexpr int kBlankFrom = 7;
    for (int key = 0; key < keyCount_; ++key)
    {
        KeyTexts texts = ZebTexts(key);
        TrimAll(texts);
        WriteZebOrder(texts, Group(key));
        ++column_;
        if (column_ == grid_.GetCols())
        {
            NextBlock();
        }
        else if (column_ == kBlankFrom && blockTop_ <= 12 && blockTop_ % 4 == 0)
        {
            for (; column_ < grid_.GetCols(); ++column_)
                WriteBlankColumn();
            NextBlock();
        }
        // Has to come after the wrapping above, because NextBlock has already moved to the block
        // below and the jump must replace that position. After key 13, row 8 becomes row 16.
        JumpAfter(key, kJumps);
    }
}

void CLabelSheet::LayoutZebDT()
{
    // The top row is finished last, from column 5: keys 23 to 25 in the eight-column grid, keys 27
    // to 31 in the ten-column one.
    const int restartKey = keyCount_ == 26 ? 23 : 27;
    for (int key = 0; key < keyCount_; ++key)
    {
        if (key == 1)
            column_ = 6;
        else if (key == 3)
            blockTop_ = 0, column_ = 1;
        else if (key == 7)
            column_ = 0, blockTop_ += 4;
        else if (key == restartKey)
            blockTop_ = 0, column_ = 5;
        KeyTexts texts;
        if (!IsOffKey(key))
        {
            texts = ZebTexts(key);
            TrimAll(texts);
        }
        WriteZebOrder(texts, Group(key));
        Advance();
    }
}

// The first ten positions follow a fixed record order; from position 10 on, position and record
// are the same. Texts, group and the "Off" test go by the record, the placing by the position.
void CLabelSheet::LayoutZebMM()
{
    const bool modelB = panel_->model == "ZEBMMB";
    const auto recordAt = [modelB](int position)
    {
        // Record 2 fills positions 6 to 8, and position 9 as well unless the model is ZEBMMB,
        // which shows record 30 there. IsOffKey blanks these cells when the function of the record
        // is "Off".
        static constexpr int kRecords[] = {0, 8, 3, 6, 9, 7, 2, 2, 2};
        if (position < 9)
            return kRecords[position];
        return position == 9 ? (modelB ? 30 : 2) : position;
    };
    constexpr int kStraightPositions = 6;
    for (int position = 0; position < keyCount_; ++position)
    {
        const int record = recordAt(position);
        KeyTexts texts;
        if (!IsOffKey(record))
        {
            texts = ZebTexts(record);
            TrimAll(texts);
        }
        const int group = Group(record);
        if (position >= kStraightPositions)
        {
            WriteZebOrder(texts, group);
        }
        else
        {
            // Function names move down a line; a name without "|" loses
            // its digits, which never reach the third line.
            if (IsFunctionGroup(group) && texts.t3.empty() && !texts.t2.empty())
            {
                const bool bar = FunctionName(record, group).find('|') != std::string::npos;
                texts = KeyTexts{"", texts.t1, bar ? texts.t2 : std::string()};
            }
            WriteColumn(texts.t1, texts.t2, texts.t3, texts.t3);
        }
        Advance();
    }
}

// Draws two rows of eight keys, in columns 1 to 8, and below them 32 source keys in two full rows.
// A key has one text row and one separator.
void CLabelSheet::LayoutZeb32()
{
    column_ = 1;
    const auto wrap = [this]
    {
        // Looks at the row being left, so the column must be set before blockTop_ moves on.
        // Leaving row 0 starts row 2 in column 1; leaving row 2 starts the source keys at row 4 in
        // column 0.
        column_ = blockTop_ == 0 || blockTop_ == 1 ? 1 : 0;
        blockTop_ += 2;
    };
    const CConfNameFormatter names;
    const auto shortName = [&names](const CSrcDestDeviceList* list, int key)
    {
        std::string name = list && key != -1 ? list->GetNameByKey(key, kShortName) : std::string();
        names.Trim(name, CConfNameFormatter::trimBoth);
        return name;
    };
    constexpr int kFillFrom = 9;
    for (int key = 0; key < keyCount_; ++key)
    {
        const int group = Group(key);
        const int first = panel_->keys ? panel_->keys->GetAssignment1(key) : -1;
        std::string text;
        // Keys of other groups keep an empty text but are still written, so their cells get a size
        // and a separator.
        if (group == kSourceGroup || group == kDestinationGroup)
            text = shortName(group == kSourceGroup ? panel_->sources : panel_->destinations, first);
        WriteText(blockTop_, column_, text);
        WriteSeparator(blockTop_ + 1, column_, "");
        if (++column_ == kZeb32Columns)
            wrap();
        // Reached after the eighth key of a row; columns 9 to 15 are written blank so that label
        // row and black line run to the edge.
        if (column_ == kFillFrom)
        {
            for (; column_ < kZeb32Columns; ++column_)
            {
                WriteText(blockTop_, column_, "");
                WriteSeparator(blockTop_ + 1, column_, "");
            }
            wrap();
        }
    }
    for (int source = 0; source < kZeb32SourceKeys; ++source)
    {
        // A nonzero highlight takes the label from the template's list instead of the panel's own.
        // Either list may be shorter than 32 entries; the missing ones count as empty names.
        const bool inherited = panel_->keys && panel_->keys->GetHighlight(source) != 0;
        const std::vector<std::string>& labels = inherited ? panel_->templateSourceKeyLabels : panel_->sourceKeyLabels;
        std::string name = source < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(source)] : "";
        names.Trim(name, CConfNameFormatter::trimBoth);
        // The stored label serves only to find the source; the cell shows that source's short
        // name. A key of -1 leaves the cell blank.
        const int key = panel_->sources ? panel_->sources->FindKeyByTrimmedName(name) : -1;
        WriteText(blockTop_, column_, shortName(panel_->sources, key));
        WriteSeparator(blockTop_ + 1, column_, "");
        // The second source row stands at row 6, the last of the grid's 7 rows, so WriteSeparator
        // skips the line below it.
        if (++column_ == kZeb32Columns)
            column_ = 0, blockTop_ += 2;
    }
}
