/*
 * Checks the list of takes through which salvos are edited. Listing copies steps from the salvo
 * buffer into rows, the drop, double-click and paste calls change the rows only, and Store writes
 * them back and returns how many found no place. Steps hold device keys and level masks while rows
 * hold names and texts, so a listing and a store translate in opposite directions.
 */
#include "CSalvoBuffer.h"
#include "SalvoTakes.h"
#include "ScriptedMessageBoxResponder.h"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace
{

// Levels 1 and 2 (all-levels mask 3); sources CAM 1 (key 4), CAM 2 (5);
// destinations MON 1 (key 7), MON 2 (8).
class SalvoTakesTest : public testing::Test
{
protected:
    static constexpr int kAll = 3;

    void StoreStep(int salvo, int step, int source, int destination, int mask = kAll)
    {
        SalvoStep& stored = salvos.Step(salvo, step);
        stored.source = source;
        stored.destination = destination;
        stored.levelMask = mask;
    }

    // Takes a pointer to a member, so one helper can read out whichever text of the rows a test
    // compares.
    Strings Column(std::string SalvoTake::*field) const
    {
        Strings texts;
        for (const SalvoTake& take : takes.rows)
            texts.push_back(take.*field);
        return texts;
    }

    // The order of these members matters: takes is built from the three before it, and members are
    // constructed in the order of declaration. Steps stored later are still seen by takes.
    CSalvoBuffer salvos;
    SalvoTakes::Names sources{{"Sources", -1}, {"CAM 1", 4}, {"CAM 2", 5}};
    SalvoTakes::Names destinations{{"Destinations", -1}, {"MON 1", 7}, {"MON 2", 8}};
    SalvoTakes takes{salvos, sources, destinations, kAll};
};

} // namespace

TEST_F(SalvoTakesTest, ALongSalvoGetsABlankRowOnlyInItsOwnListing)
{
    for (int step = 0; step < 17; ++step)
        StoreStep(2, step, 4, 7);
    takes.ListSalvo(2);
    // Seventeen steps give eighteen rows, the last one blank.
    ASSERT_EQ(takes.rows.size(), 18U);
    EXPECT_EQ(takes.rows.front().label, "Salvo # 2");
    EXPECT_EQ(takes.rows.back().label, "");
    takes.ListAllSalvos();
    EXPECT_EQ(takes.rows.size(), 17U);
}

TEST_F(SalvoTakesTest, ListingsNameUnknownKeysAndJudgeMasksDifferently)
{
    // Mask 7 has a bit beyond the two known levels. The one-salvo listing asks whether both known
    // levels are covered and shows All, while the listing of all salvos wants exactly 3 and shows
    // Customized.
    StoreStep(0, 0, -1, 8, 7);
    StoreStep(0, 1, 5, 7, 1);
    takes.ListSalvo(0);
    // Key -1 belongs to the first entry of the names, so the root's own text appears as the
    // source.
    EXPECT_EQ(Column(&SalvoTake::source), (Strings{"Sources", "CAM 2"}));
    EXPECT_EQ(Column(&SalvoTake::levelText), (Strings{"All", "Customized"}));
    takes.ListAllSalvos();
    EXPECT_EQ(Column(&SalvoTake::levelText), (Strings{"Customized", "Customized"}));
    takes.Store(false, 0);
    EXPECT_EQ(salvos.Step(0, 0).source, -1) << "the root's key again";
}

TEST_F(SalvoTakesTest, DroppedNamesFillSelectedRowsInTurn)
{
    // With no row and no selection given, the five destinations are appended as new rows.
    takes.Drop(SalvoTakes::kDestinations, {"MON 1", "MON 2", "MON 1", "MON 2", "MON 1"}, -1, {}, "Salvo # 0", kAll);
    ASSERT_EQ(takes.rows.size(), 5U);
    // Two names for five selected rows are used in rotation, and mask 1 covers just one of the two
    // levels.
    takes.Drop(SalvoTakes::kSources, {"CAM 1", "CAM 2"}, -1, {0, 1, 2, 3, 4}, "Salvo # 0", 1);
    EXPECT_EQ(Column(&SalvoTake::source), (Strings{"CAM 1", "CAM 2", "CAM 1", "CAM 2", "CAM 1"}));
    EXPECT_EQ(takes.rows[0].levelText, "Customized");
    EXPECT_TRUE(takes.modified);
}

TEST_F(SalvoTakesTest, SourcesNeedADestinationAndTakesStopAtTheLimit)
{
    ScriptedMessageBoxResponder boxes;
    EXPECT_FALSE(takes.Drop(SalvoTakes::kSources, {"CAM 1"}, -1, {}, "Salvo # 0", kAll));
    EXPECT_TRUE(takes.rows.empty());
    // The list is still empty, so the limit is judged by the row number passed in and not by the
    // number of rows.
    int insertRow = SalvoTakes::kMaxTakes - 1;
    takes.PlaceDestination("MON 1", insertRow, "Salvo # 0", kAll);
    EXPECT_FALSE(takes.Drop(SalvoTakes::kDestinations, {"MON 1"}, SalvoTakes::kMaxTakes, {}, "Salvo # 0", kAll));
    EXPECT_EQ(boxes.Texts(),
              (Strings{"You must choose the destination device first", "The limit of takes for each salvo is: 128",
                       "The limit of takes for each buffer is: 128"}));
}

TEST_F(SalvoTakesTest, DoubleClickedNamesBuildTakesRowByRow)
{
    int insertRow = -1;
    takes.PlaceDestination("MON 1", insertRow, "Salvo # 3", kAll);
    takes.PlaceDestination("MON 2", insertRow, "Salvo # 3", kAll);
    // The calls move the insert row on, so it goes back to -1 to let the sources start again at
    // the first row.
    insertRow = -1;
    takes.PlaceSource("CAM 1", insertRow, "Salvo # 3", kAll);
    takes.PlaceSource("CAM 2", insertRow, "Salvo # 3", kAll);
    EXPECT_EQ(Column(&SalvoTake::source), (Strings{"CAM 1", "CAM 2"}));
    EXPECT_EQ(takes.Store(false, 3), 0);
    EXPECT_EQ(salvos.Step(3, 1).source, 5);
    EXPECT_EQ(salvos.Step(3, 1).destination, 8);
}

TEST_F(SalvoTakesTest, PastedTakesBeyondTheStepsOfASalvoAreCounted)
{
    takes.Drop(SalvoTakes::kDestinations, {"MON 1"}, -1, {}, "Salvo # 0", kAll);
    takes.Drop(SalvoTakes::kSources, {"CAM 1"}, 0, {}, "Salvo # 0", kAll);
    // The copied take is kept apart from the rows, so it survives the clearing that follows.
    takes.Copy({0});
    takes.rows.clear();
    for (int paste = 0; paste < 130; ++paste)
        takes.Paste("Salvo # 1");
    // Pasting does not stop at the limit. Of 130 rows, 128 fill steps 0 to 127, and the other 2
    // are counted as not stored.
    EXPECT_EQ(takes.Store(false, 1), 2);
    EXPECT_EQ(salvos.Step(1, 127).destination, 7);
    EXPECT_FALSE(takes.modified);
}

TEST_F(SalvoTakesTest, AnIncompleteRowLeavesItsStepEmptyInTheOneSalvoView)
{
    takes.rows = {{"Salvo # 0", "MON 1", "CAM 1", kAll, "All"},
                  {"Salvo # 0", "MON 2", "", kAll, "All"},
                  {"Salvo # 0", "MON 2", "CAM 2", kAll, "All"},
                  {"Salvo # 200", "MON 2", "CAM 2", kAll, "All"}};
    // The two rows not stored are the one without a source and the one labelled with salvo 200.
    // The incomplete row still uses up step 1, so the third row lands in step 2.
    EXPECT_EQ(takes.Store(false, 0), 2);
    EXPECT_EQ(salvos.Step(0, 1).destination, -1);
    EXPECT_EQ(salvos.Step(0, 2).destination, 8);
    takes.ListAllSalvos();
    EXPECT_EQ(takes.rows.size(), 1U) << "the all-salvos listing stops at the empty step";
    // The step behind the gap was not listed, so the rows now hold a single take, and it is stored
    // without loss.
    EXPECT_EQ(takes.Store(true, -1), 0);
    EXPECT_EQ(salvos.Step(0, 1).destination, -1);
    takes.rows.clear();
    takes.Store(true, -1);
    EXPECT_EQ(salvos.Step(0, 0).destination, -1) << "an empty all-salvos list clears every salvo";
}
