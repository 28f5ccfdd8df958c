/*
 * Holds one row of sizes, labels and switches per panel model and builds the row labels of its
 * lists from them. Find picks the row by model text, and the label functions take that row or a
 * plain count.
 */
#include "DymModelTable.h"

#include "Format.h"

namespace DymModelTable
{
namespace
{

// The values are matched to the fields of Params by position, so a new field needs its value at
// the same place in each row. The row order is also the order Models returns.
constexpr Params kModels[] = {
    {"DYM-16160", 19, 320, 320, 16, 16, "Entry", 0, "", true, true, true},
    {"DYM-1602", 22, 320, 2, 16, 0, "Entry", 2, "DirTake", false, true, true},
    {"DYM-260", 40, 260, 2, 16, 0, "Entry", 4, "DirTake", false, true, true},
    {"DYM-1610", 31, 320, 20, 16, 0, "Entry", 0, "", false, true, true},
    {"DYM-1600", 32, 320, 2, 16, 0, "Entry", 0, "", true, true, true},
    {"DYMD", 33, 320, 320, 16, 16, "Entry", 0, "", true, true, true},
    {"BE-4", 34, 320, 1, 0, 0, "Entry", 0, "", false, false, false},
    {"DYM-1910", 35, 320, 20, 16, 0, "Entry", 0, "", false, true, true},
    {"DYM-40", 36, 40, 1, 0, 0, "Entry", 40, "Button", false, false, true},
    {"DYM-1605", 20, 320, 10, 16, 0, "Entry", 0, "", true, true, true},
    {"DYM-30", 21, 90, 1, 0, 0, "Button", 0, "", false, false, true},
};

void AppendNumbered(std::vector<std::string>& labels, const char* label, int count)
{
    for (int number = 1; number <= count; ++number)
        labels.push_back(Format("%s %d", label, number));
}

} // namespace

const Params* Find(const std::string& model)
{
    for (const Params& params : kModels)
        if (model == params.model)
            return &params;
    return nullptr;
}

std::vector<std::string> Models()
{
    std::vector<std::string> models;
    for (const Params& params : kModels)
        models.emplace_back(params.model);
    return models;
}

std::vector<std::string> SourceRowLabels(const Params& params)
{
    std::vector<std::string> labels;
    AppendNumbered(labels, params.leadingLabel, params.leadingRows);
    // The leading rows count within sourceCount, and numbering starts again at 1 after them:
    // DYM-1602 has "DirTake 1" and "DirTake 2", then "Entry 1" to "Entry 318". DYM-40 has 40 of 40
    // leading, so no "Entry" row follows.
    AppendNumbered(labels, params.sourceRowLabel, params.sourceCount - params.leadingRows);
    return labels;
}

std::vector<std::string> DestinationRowLabels(const Params& params)
{
    std::vector<std::string> labels;
    AppendNumbered(labels, "Dest", params.destCount);
    return labels;
}

std::vector<std::string> KeypadRowLabels(int count)
{
    std::vector<std::string> labels;
    // Buttons count from 0 in hexadecimal, so a count of 16 gives 0 to F.
    for (int button = 0; button < count; ++button)
        labels.push_back(Format("Keypad Button %X", static_cast<unsigned>(button)));
    return labels;
}

} // namespace DymModelTable
