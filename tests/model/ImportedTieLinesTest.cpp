#include "ImportedTieLines.h"
#include "TieLineFixture.h"

using Strings = std::vector<std::string>;

class ImportedTieLinesTest : public TieLineFixture
{
};

// Read back in table order, each tie line is judged against the devices,
// the router's 16 inputs and outputs, and the tie lines taken in before it.
TEST_F(ImportedTieLinesTest, ImportedTieLinesOnPortsTheInstallationCannotUseAreNotTakenIn)
{
    model.SetMxMaxInputs(16);
    model.SetMxMaxOutputs(16);
    const struct
    {
        const char* name;
        int keyOutput;
        int videoInput;
    } lines[] = {
        {"FIRST", 1, 5}, {"SAMEOUT", 1, 6}, {"DEVICEIN", 3, 8}, {"PASTEND", 16, 7},
        {"FREED", 3, 6}, {"LAST", 15, 15},  {"TWICE", 9, 10},
    };
    int number = 1;
    for (const auto& line : lines)
        StoreTieLine(number++, 1, line.name, line.keyOutput, line.videoInput);
    // TWICE also has output 9 on VIDEO, a level of KEY's router.
    model.TieLines().lines[6].dstOutput[0] = 9;

    EXPECT_EQ(ImportedTieLines::DropUnusable(model),
              (Strings{"Tieline SAMEOUT was not imported: The physical output: 1 already exists in tielines in level: "
                       "KEY.",
                       "Tieline DEVICEIN was not imported: The physical input: 8 already exists in level: VIDEO.",
                       "Tieline PASTEND was not imported: The physical output: 16 is outside the router's outputs 0 "
                       "to 15 in level: KEY.",
                       "Tieline TWICE was not imported: The physical output: 9 already exists in tielines in level: "
                       "VIDEO."}));
    Strings kept;
    for (const tieline& line : model.TieLines().lines)
        if (!line.name.empty())
            kept.push_back(line.name);
    EXPECT_EQ(kept, (Strings{"FIRST", "FREED", "LAST"}));
}

TEST_F(ImportedTieLinesTest, ImportedTieLinesOfARouterOfUnknownSizeAreBoundedByNothing)
{
    StoreTieLine(1, 1, "FAR", 4000, 4000);
    EXPECT_EQ(ImportedTieLines::DropUnusable(model), Strings{});
    EXPECT_EQ(model.TieLines().lines[0].name, "FAR");
}
