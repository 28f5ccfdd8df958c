#include "CTieLineEditor.h"
#include "ScriptedMessageBoxResponder.h"
#include "TieLineFixture.h"
#include "TiePortUse.h"

using Strings = std::vector<std::string>;

namespace
{

// Pool P1 (KEY out, VIDEO in) shows tie line A on output 1 and input 5;
// tie line B of pool P4 is stored only, on KEY output 6, AUDIO output 11 and
// VIDEO input 9.
// The router has 16 inputs and 16 outputs.
class TieLinePortRules : public TieLineFixture
{
protected:
    void SetUp() override
    {
        StorePool(0, 1, "P1", 10);
        StorePool(1, 4, "P4", 10, kKey, kAudio);
        StoreTieLine(1, 1, "A", 1, 5);
        StoreTieLine(2, 4, "B", 6, 9);
        model.TieLines().lines[1].dstOutput[2] = 11;
        Open(editor);
    }

    static void Open(CTieLineEditor& opened)
    {
        opened.Open();
        opened.ShowPool(0);
    }

    TiePortUse Use() const { return TiePortUse(model, levels, editor.list, editor.DeletedNumbers()); }

    static constexpr int kVideoColumn = 4;
    static constexpr int kKeyColumn = 5;
    CTieLineEditor editor{model, levels, 16, 16};
};

TEST_F(TieLinePortRules, APortIsRefusedWhenOutsideTheRouterOrTakenByADeviceOrAnotherTieLine)
{
    const struct
    {
        const char* level;
        TiePortUse::Side side;
        int port;
        int editedRow; // the tie line being changed, -1 for a new one
        const char* refusal;
    } cases[] = {
        {"KEY", TiePortUse::kOutputs, 3, -1, ""},
        {"KEY", TiePortUse::kOutputs, 0, -1, ""},
        {"KEY", TiePortUse::kOutputs, 15, -1, ""},
        {"KEY", TiePortUse::kOutputs, 16, -1,
         "The physical output: 16 is outside the router's outputs 0 to 15 in level: KEY."},
        {"VIDEO", TiePortUse::kInputs, 300, -1,
         "The physical input: 300 is outside the router's inputs 0 to 15 in level: VIDEO."},
        {"KEY", TiePortUse::kOutputs, 2, -1, "The physical output: 2 already exists in level: KEY."},
        {"VIDEO", TiePortUse::kInputs, 8, -1, "The physical input: 8 already exists in level: VIDEO."},
        {"KEY", TiePortUse::kOutputs, 1, -1, "The physical output: 1 already exists in tielines in level: KEY."},
        {"VIDEO", TiePortUse::kInputs, 5, -1, "The physical input: 5 already exists in tielines in level: VIDEO."},
        // VIDEO shares KEY's router; AUDIO is on another one.
        {"VIDEO", TiePortUse::kOutputs, 1, -1, "The physical output: 1 already exists in tielines in level: VIDEO."},
        {"AUDIO", TiePortUse::kOutputs, 1, -1, ""},
        {"KEY", TiePortUse::kOutputs, 6, -1, "The physical output: 6 already exists in tielines in level: KEY."},
        {"AUDIO", TiePortUse::kOutputs, 11, -1, "The physical output: 11 already exists in tielines in level: AUDIO."},
        {"KEY", TiePortUse::kOutputs, 1, 0, ""},
        {"VIDEO", TiePortUse::kInputs, 5, 0, ""},
        {"KEY", TiePortUse::kOutputs, 6, 0, "The physical output: 6 already exists in tielines in level: KEY."},
    };
    for (const auto& c : cases)
    {
        TiePortUse use = Use();
        use.IgnoreTieLine(c.editedRow);
        EXPECT_EQ(use.Refusal(c.port, c.level, c.side, 16), c.refusal)
            << c.level << " port " << c.port << " edited row " << c.editedRow;
    }
}

// The ports a shown tie line has in the list count, not the ones stored for
// it before it was changed.
TEST_F(TieLinePortRules, AChangedTieLineHoldsThePortsTheListShows)
{
    editor.list.rows[0][kKeyColumn] = "7";
    const TiePortUse use = Use();
    EXPECT_EQ(use.Refusal(1, "KEY", TiePortUse::kOutputs, 16), "");
    EXPECT_EQ(use.Refusal(7, "KEY", TiePortUse::kOutputs, 16),
              "The physical output: 7 already exists in tielines in level: KEY.");
}

TEST_F(TieLinePortRules, ARouterOfUnknownSizeBoundsNoPort)
{
    EXPECT_EQ(Use().Refusal(4000, "KEY", TiePortUse::kOutputs, 0), "");
}

// Copies of A step from its ports; a copy that cannot be placed on free
// ports inside the router stops the replication with the reason, keeping
// the copies made before it.
TEST_F(TieLinePortRules, ReplicationStopsAtTheFirstCopyThatCannotBePlaced)
{
    const struct
    {
        const char* what;
        int count;
        const char* inputStep;
        const char* outputStep;
        Strings inputs;  // VIDEO of A and of each copy made
        Strings outputs; // KEY
        const char* message;
    } cases[] = {
        {"both steps 0",
         1,
         "0",
         "0",
         {"5"},
         {"1"},
         "Replication stopped after 0 of 1 tielines: The physical input: 5 already exists in tielines in level: "
         "VIDEO. A step of 0 cannot move a copy off it."},
        {"the output step 0",
         1,
         "1",
         "",
         {"5"},
         {"1"},
         "Replication stopped after 0 of 1 tielines: The physical output: 1 already exists in tielines in level: "
         "KEY. A step of 0 cannot move a copy off it."},
        {"a step past the router's end",
         3,
         "1",
         "7",
         {"5", "6", "7"},
         {"1", "8", "15"},
         "Replication stopped after 2 of 3 tielines: The physical output: 22 is outside the router's outputs 0 to "
         "15 in level: KEY."},
        {"a first step past the end",
         1,
         "11",
         "1",
         {"5"},
         {"1"},
         "Replication stopped after 0 of 1 tielines: The physical input: 16 is outside the router's inputs 0 to 15 "
         "in level: VIDEO."},
        // Output 2 is a destination's.
        {"steps past taken ports", 2, "1", "1", {"5", "6", "7"}, {"1", "3", "4"}, ""},
        {"a step over another tie line's port", 1, "4", "5", {"5", "13"}, {"1", "11"}, ""},
    };
    for (const auto& c : cases)
    {
        CTieLineEditor replicating{model, levels, 16, 16};
        Open(replicating);
        ScriptedMessageBoxResponder boxes;
        replicating.Replicate(0, {c.count, TieReplicaPlan::kAutoIncrement, {c.inputStep}, {c.outputStep}});
        Strings inputs;
        Strings outputs;
        for (int row = 0; row < replicating.list.RowCount(); row += 2)
        {
            outputs.push_back(replicating.list.Text(row, kKeyColumn));
            inputs.push_back(replicating.list.Text(row + 1, kVideoColumn));
        }
        EXPECT_EQ(inputs, c.inputs) << c.what;
        EXPECT_EQ(outputs, c.outputs) << c.what;
        EXPECT_EQ(boxes.Texts(), c.message[0] == '\0' ? Strings{} : Strings{c.message}) << c.what;
    }
}

// Pool P5 takes its inputs on VIDEO and KEY, two levels of one router: a
// copy never gives both the same input.
TEST_F(TieLinePortRules, ACopyPutsNoTwoLevelsOfOneRouterOnOnePort)
{
    StorePool(2, 5, "P5", 10, kAudio, kVideo | kKey);
    StoreTieLine(3, 5, "C1", -1, 3);
    tieline& line = model.TieLines().lines[2];
    line.srcInput[1] = 4;
    line.dstOutput[2] = 5;
    CTieLineEditor replicating{model, levels, 16, 16};
    replicating.Open();
    replicating.ShowPool(2);
    ScriptedMessageBoxResponder boxes;
    replicating.Replicate(0, {1, TieReplicaPlan::kAutoIncrement, {"1", "1"}, {"1"}});
    ASSERT_EQ(replicating.list.RowCount(), 4) << (boxes.Texts().empty() ? "" : boxes.Texts().front());
    const std::vector<std::string>& copyInputs = replicating.list.rows[3];
    // VIDEO: 4 is C1's KEY input, 5 A's; KEY: 5 is A's, 6 the copy's VIDEO.
    EXPECT_EQ(copyInputs[static_cast<size_t>(replicating.list.LevelColumn("VIDEO"))], "6");
    EXPECT_EQ(copyInputs[static_cast<size_t>(replicating.list.LevelColumn("KEY"))], "7");
    EXPECT_EQ(replicating.list.rows[2][static_cast<size_t>(replicating.list.LevelColumn("AUDIO"))], "6");
}

} // namespace
