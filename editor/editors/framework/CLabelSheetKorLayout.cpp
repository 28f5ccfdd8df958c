// The label grids of the KOR panels.
#include "CLabelSheet.h"

#include "CButtonList.h"
#include "CConfNameFormatter.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Both ends belong to the range.
struct KeyRange
{
    int first;
    int last;
};

bool InRanges(int key, std::initializer_list<KeyRange> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [key](const KeyRange& range) { return key >= range.first && key <= range.last; });
}

// True for the rows 0, 4, 8 and 12, the upper blocks of the KOR-SX/16 and KOR-MX/16 grids, where
// keys fill seven of the nine columns.
bool IsPanelBlockTop(int blockTop)
{
    return blockTop <= 12 && blockTop % 4 == 0;
}
} // namespace

CLabelSheet::KeyTexts CLabelSheet::KorSXTexts(int record) const
{
    if (!IsUsed(record))
        return {};
    return KeyTexts{Label(record, 1), Label(record, 2), Label(record, 3)};
}

// Keys 0 to 27 fill four blocks of seven columns, and the two columns left over are written blank.
// Key 28 then opens the block at row 16, which uses the full width. The inverted ranges are
// columns 1 to 5 of the upper blocks: key 8 stands in column 1 of the second block.
void CLabelSheet::LayoutKorSX()
{
    const std::initializer_list<KeyRange> inverted = {{1, 5}, {8, 12}, {15, 19}, {22, 26}};
    constexpr int kBlankFrom = 7;
    for (int key = 0; key < keyCount_; ++key)
    {
        KeyTexts texts = KorSXTexts(key);
        // Reached by key 29. When it is used, its lines go to rows 20 to 22 in the inverted order,
        // and key 30 to 37 then fill columns 1 to 8. An unused key 29 keeps its own cell, which
        // pushes key 37 down to row 20.
        if (IsUsed(key) && blockTop_ == 16 && column_ == 1)
        {
            // This key's lines go to column 0 below; the next key takes its cell.
            WriteText(20, 0, texts.t2);
            WriteText(21, 0, texts.t1);
            WriteText(22, 0, texts.t3);
            ++key;
            texts = KorSXTexts(key);
        }
        WriteKorOrder(texts, InRanges(key, inverted));
        // Kept from before the increment, because the blank columns start after the key placed in
        // column 6.
        const int placedColumn = column_;
        if (++column_ == grid_.GetCols())
        {
            NextBlock();
        }
        else if (placedColumn == kBlankFrom - 1 && IsPanelBlockTop(blockTop_))
        {
            for (; column_ < grid_.GetCols(); ++column_)
                WriteBlankColumn();
            NextBlock();
        }
    }
}

// The first matching case wins: the destination key of the KOR-64/8, which reads "dest" until it
// has a key number; a key without number, which shows its own labels; a numbered KOR-64/8 key with
// two source names; and a numbered KOR-32 key, whose extra text counts only if a source has that
// name. "CAM 12" then becomes "CAM" in t2 and "12" in t3.
CLabelSheet::KeyTexts CLabelSheet::Kor32Texts(int record, bool kor64) const
{
    constexpr int kDestinationKey = 21;
    const CButtonList* keys = panel_->keys;
    KeyTexts texts;
    if (!keys)
        return texts;
    const bool destinationKey = kor64 && record == kDestinationKey;
    if (!IsUsed(record) && !destinationKey)
        return texts;
    const bool numbered = keys->GetKeyNumber(record) != -1;
    if (destinationKey)
    {
        texts.t2 = "dest";
        if (numbered)
        {
            texts.t1 = DeviceName8(false, keys->GetAssignment1(record));
            texts.t2 = DeviceName8(false, keys->GetAssignment2(record));
        }
    }
    else if (!numbered)
    {
        texts.t1 = keys->GetButtonLabel1(record);
        texts.t2 = keys->GetButtonLabel2(record);
    }
    else if (kor64)
    {
        texts.t1 = DeviceName8(true, keys->GetAssignment1(record));
        texts.t2 = DeviceName8(true, keys->GetAssignment2(record));
    }
    else if (const std::string extra = Extra(record, 1); SourceExists(extra))
    {
        texts.t2 = extra;
        texts.t3 = SplitDeviceName(texts.t2);
    }
    const CConfNameFormatter names;
    names.Trim(texts.t1, CConfNameFormatter::trimBoth);
    names.Trim(texts.t2, CConfNameFormatter::trimBoth);
    return texts;
}

// The key that shows the model name spans two columns.
bool CLabelSheet::PlaceModelNameKey(const KeyTexts& texts, const std::string& word)
{
    if (texts.t1 != word || !texts.t2.empty())
        return false;
    // Leaves column_ on the second half, so the caller's usual increment moves past the key. In
    // the last column there is no room for a second half and column_ already equals the column
    // count.
    for (int half = 0; half < 2 && column_ < grid_.GetCols(); ++half)
    {
        WriteColumn("", word, "", texts.t3);
        if (half == 0)
            ++column_;
    }
    return true;
}

void CLabelSheet::LayoutKor32()
{
    const bool kor64 = panel_->model == "KOR-64/8";
    const std::string word = kor64 ? "KOR-64" : "KOR-32";
    for (int key = 0; key < keyCount_; ++key)
    {
        const KeyTexts texts = Kor32Texts(key, kor64);
        if (!PlaceModelNameKey(texts, word))
        {
            // With both t2 and t3 the lines run from top to bottom; with t2 alone it takes the
            // bottom line. A single t1 stands on top on the KOR-64/8 and in the middle on the
            // KOR-32.
            if (!texts.t2.empty() && !texts.t3.empty())
                WriteColumn(texts.t1, texts.t2, texts.t3, texts.t3);
            else if (!texts.t2.empty())
                WriteColumn(texts.t1, "", texts.t2, texts.t3);
            else if (kor64)
                WriteColumn(texts.t1, "", "", texts.t3);
            else
                WriteColumn("", texts.t1, "", texts.t3);
        }
        // Tests for at least the column count, since a model name key in the last column leaves
        // column_ one further than a normal key does.
        if (++column_ >= grid_.GetCols())
            NextBlock();
    }
}

CLabelSheet::KeyTexts CLabelSheet::KorXYTexts(int record) const
{
    const CButtonList* keys = panel_->keys;
    KeyTexts texts;
    if (!keys || !IsUsed(record))
        return texts;
    if (keys->GetKeyNumber(record) == -1)
    {
        texts = KeyTexts{keys->GetButtonLabel1(record), keys->GetButtonLabel2(record), Label(record, 3)};
    }
    else
    {
        const std::string extra = Extra(record, 1);
        const bool destinationKind = keys->GetAssignmentKind(record) == 2;
        texts.t1 = extra;
        // The extra text of a numbered key is checked against the device lists in these ranges
        // only; an unknown name there gives way to the key's own first label.
        if (destinationKind && InRanges(record, {{16, 19}}) && !DestinationExists(extra))
            texts.t1 = keys->GetButtonLabel1(record);
        else if (!destinationKind && InRanges(record, {{34, 37}, {52, 55}}) && !SourceExists(extra))
            texts.t1 = keys->GetButtonLabel1(record);
    }
    TrimAll(texts);
    return texts;
}

// The jumps alternate between upper and lower blocks: rows 0, 16, 4, 20, 8, 24, 12 and 28. Column
// 0 of the first block has no key and is written blank first.
void CLabelSheet::LayoutKorXY()
{
    static constexpr SectionJump kJumps[] = {{7, 16}, {15, 4}, {24, 20}, {33, 8}, {42, 24}, {51, 12}, {60, 28}};
    const std::initializer_list<int> hidden = {5, 8, 22, 25, 40, 43, 58, 61};
    const std::initializer_list<KeyRange> inverted = {{10, 14}, {27, 31}, {45, 49}, {64, 67}};
    constexpr int kSeparatorAfter = 15;
    WriteBlankColumn();
    ++column_;
    for (int key = 0; key < keyCount_; ++key)
    {
        // One step is enough because no two hidden keys are neighbours. A hidden key never reaches
        // JumpAfter, so it must not be the afterKey of a jump.
        if (std::find(hidden.begin(), hidden.end(), key) != hidden.end())
            ++key;
        WriteKorOrder(KorXYTexts(key), InRanges(key, inverted));
        // Keys 9 to 15 fill seven of the eight columns at row 16; this extends the black line
        // below them to the last column.
        if (key == kSeparatorAfter)
            WriteSeparator(blockTop_ + 3, column_ + 1, "");
        if (!JumpAfter(key, kJumps))
            AdvanceWithin();
    }
}

CLabelSheet::KeyTexts CLabelSheet::Kor2Texts(int record) const
{
    const CButtonList* keys = panel_->keys;
    KeyTexts texts;
    if (!keys || !IsUsed(record))
        return texts;
    // With both destinations known, t1 is cleared and WriteKorOrder puts the first name on top and
    // the second at the bottom. If neither is known, the key's own label stays.
    if (record == 1)
    {
        texts.t1 = Label(record, 1);
        if (const std::string first = Extra(record, 1); DestinationExists(first))
            texts.t2 = first, texts.t1.clear();
        if (const std::string second = Extra(record, 2); DestinationExists(second))
            texts.t3 = second, texts.t1.clear();
    }
    else if (keys->GetKeyNumber(record) == -1)
    {
        texts = KeyTexts{Label(record, 1), Label(record, 2), Label(record, 3)};
    }
    else if (const std::string extra = Extra(record, 1); SourceExists(extra))
    {
        texts.t1 = extra;
    }
    TrimAll(texts);
    return texts;
}

void CLabelSheet::LayoutKor2()
{
    // Ten columns per block: the blank column and keys 0 to 8 at row 0, keys 9 to 17 at row 8, 18
    // to 27 at row 4 and 28 to 37 at row 12. The block at row 8 is one key short, so its separator
    // is completed after key 17.
    static constexpr SectionJump kJumps[] = {{8, 8}, {17, 4}, {27, 12}};
    const std::initializer_list<KeyRange> inverted = {{7, 16}, {26, 35}};
    constexpr int kSeparatorAfter = 17;
    WriteBlankColumn();
    ++column_;
    for (int key = 0; key < keyCount_; ++key)
    {
        WriteKorOrder(Kor2Texts(key), InRanges(key, inverted));
        if (key == kSeparatorAfter)
            WriteSeparator(blockTop_ + 3, column_ + 1, "");
        if (!JumpAfter(key, kJumps))
            AdvanceWithin();
    }
}
