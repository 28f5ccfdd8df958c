#include "CJR4Editor.h"
#include "IndexedRows.h"
#include "JR4ListRows.h"
#include "TieLineList.h"
#include "TieReplicaSearch.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace
{

// Levels 1 A and 2 B on router 1, 3 C on router 2; a source on input 0 of A.
class TieReplicaSearchTest : public testing::Test
{
protected:
    TieReplicaSearchTest()
    {
        model.AddRouter({1, "R1", "HD Video", "Quorvale 400", 0, 0, 1, -1});
        model.AddRouter({2, "R2", "HD Video", "Quorvale 400", 1, 0, 1, -1});
        const struct
        {
            int number;
            const char* name;
            const char* router;
        } rows[] = {{1, "A", "R1"}, {2, "B", "R1"}, {3, "C", "R2"}};
        for (const auto& row : rows)
        {
            model.AddLevel({row.number, row.name, "HD Video", 5, row.router == std::string("R1") ? "1" : "2", "", -1});
            levels.Insert(levels.Count(), {std::to_string(row.number), row.name, "", "", row.router, "", ""});
        }
        CSrcDestDeviceDef source;
        source.key = 1;
        source.inUse = 1;
        source.levels.fill(-1);
        source.levels[0] = 0;
        model.Sources().AddDevice(source);
    }

    CJR4Editor model;
    IndexedRows levels{JR4ListRows::kLevelColumns};
    TieLineList list;
    std::vector<int> excluded;
    TiePortUse use{model, levels, list, excluded};
};

} // namespace

TEST_F(TieReplicaSearchTest, InputsRepeatAcrossRoutersButOutputsNever)
{
    std::vector<TiePortUse::LevelPort> to{{"A", "1"}, {"C", "1"}};
    std::vector<TiePortUse::LevelPort> from{{"B", "1"}, {"C", "1"}};
    TieReplicaSearch search(use, 8, 8);
    search.Run(2, to, from);
    // A: 0 is the source's, 1 is B's row in nothing yet; C is on another router.
    EXPECT_EQ(search.inputs.ports, (Strings{"1", "0", "2", "1"}));
    EXPECT_EQ(search.inputs.levels, (Strings{"A", "C", "A", "C"}));
    EXPECT_EQ(search.outputs.ports, (Strings{"0", "1", "2", "3"}));
    EXPECT_EQ(to[0].port, "2");
}

TEST_F(TieReplicaSearchTest, ALimitOfZeroFindsNothingForEveryCopy)
{
    std::vector<TiePortUse::LevelPort> to{{"A", "1"}};
    std::vector<TiePortUse::LevelPort> from;
    TieReplicaSearch search(use, 0, 8);
    search.Run(3, to, from);
    EXPECT_EQ(search.inputs.ports, (Strings{"", "", ""}));
    EXPECT_EQ(to[0].port, "");
}

// Copies take their ports by position: a level that runs out keeps its
// place, so the other level's port is not handed to it.
TEST_F(TieReplicaSearchTest, ALevelWithoutAFreePortKeepsItsPlaceInTheCopy)
{
    std::vector<TiePortUse::LevelPort> to{{"A", "1"}, {"C", "1"}};
    std::vector<TiePortUse::LevelPort> from;
    TieReplicaSearch search(use, 2, 8);
    search.Run(2, to, from);
    // A: 0 is the source's and 1 went to the first copy.
    EXPECT_EQ(search.inputs.ports, (Strings{"1", "0", "", "1"}));
    EXPECT_EQ(search.inputs.levels, (Strings{"A", "C", "A", "C"}));
}

TEST_F(TieReplicaSearchTest, APortOfADeviceOnAnotherLevelOfTheRouterIsTaken)
{
    EXPECT_TRUE(use.UsedByDevice(0, "B", TiePortUse::kInputs));
    EXPECT_FALSE(use.UsedByDevice(0, "C", TiePortUse::kInputs));
    EXPECT_FALSE(use.UsedByDevice(0, "B", TiePortUse::kOutputs));
}
