/*
 * Describes the ZEB-1 as a table of key runs and builds the key list from it. The model
 * description drives everything else here: the model text, the key count, the labelled keys and
 * how key lines are read. Another panel of the family therefore needs only its own description,
 * passed to the protected constructor.
 */
#include "CZeb1Editor.h"

namespace
{
using Run = ZebKeyLayout::Run;
constexpr auto kGrey = ZebKeyLayout::kGrey;
constexpr auto kWhite = ZebKeyLayout::kWhite;
constexpr auto kSilver = ZebKeyLayout::kSilver;
constexpr auto kBlue = ZebKeyLayout::kBlue;

// List order: the upper row from the "Destination" label, then the lower
// row from the "Source" label. Key numbers 19 to 21 are not used.
constexpr Run kLayout[] = {
    {-1, 1, -1, -1, kGrey},      {0, 1, 8, 2, kGrey},       {1, 1, 8, 11, kBlue},      {2, 1, 2, 0, kWhite, -1, 2},
    {3, 1, 2, 1, kWhite, -1, 2}, {4, 1, 8, 10, kWhite},     {5, 1, 15, 0, kGrey},      {6, 1, 15, 2, kGrey},
    {7, 1, 8, 14, kGrey},        {8, 10, 6, 0, kGrey},      {18, 1, 8, 0, kSilver},    {-1, 1, -1, -1, kGrey},
    {22, 5, 1, 0, kWhite},       {27, 1, 15, 1, kGrey, 22}, {28, 1, 15, 3, kGrey, 23}, {29, 1, 8, 9, kSilver},
    {30, 10, 6, 10, kGrey},      {40, 1, 11, 0, kBlue},
};

constexpr CZeb1Editor::PanelKind kZeb1{"ZEB-1", "ZEB - 1", 45, kLayout, true};
} // namespace

CZeb1Editor::CZeb1Editor() : CZeb1Editor(kZeb1) {}

// The copy holds a span, not the runs themselves, so the layout array must outlive the editor, as
// a namespace-scope constant does.
CZeb1Editor::CZeb1Editor(const PanelKind& model) : model_(model)
{
    modelText = model.modelText;
}

CZeb1Editor::~CZeb1Editor() = default;

void CZeb1Editor::BuildKeyLayout()
{
    ResetAndCreateButtons(kShowMask);
    ResetFileHeader();
    ZebKeyLayout::Build(keyList, model_.layout);
    defaultDestination.functionNumber = -1;
    defaultDestination.functionGroup = 2;
    defaultDestination.keyNumber = kDefaultDestinationKeyNumber;
}

// Labels count too: the ZEB-1 runs add up to 40.
int CZeb1Editor::KeyCount() const
{
    int count = 0;
    for (const ZebKeyLayout::Run& run : model_.layout)
    {
        count += run.count;
    }
    return count;
}

void CZeb1Editor::ReadKeyFunctionSection(CConfParse& parse)
{
    ReadKeyFunctionLines(parse, model_.lowerRowLabelled);
}

bool CZeb1Editor::IsLabelKey(int index) const
{
    // The upper row takes list places 0 to 19 (its label and keys 0 to 18), so the "Source" label
    // stands at 20.
    return index == 0 || (model_.lowerRowLabelled && index == kLowerLabelIndex);
}
