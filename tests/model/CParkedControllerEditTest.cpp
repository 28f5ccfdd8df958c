#include "CParkedControllerEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A controller text of three sections with the given bodies.
std::string ParkedTestText(const std::string& routers, const std::string& levels, const std::string& sources)
{
    return "# written by the editor\n\n[ROUTER_TABLE]\n" + routers + "\n\n[LEVEL_TABLE]\n" + levels +
           "\n\n[PHYS_SRC_TABLE]\n" + sources + "\n\n[JR4_END]\n\n";
}

struct MergeCase
{
    const char* what;
    std::string parked;
    std::string saved;
    bool answerKeepSaved;
    std::string expected;
    std::vector<std::string> asked;
};

std::vector<std::string> parkedTestAsked;

// The case's answer, with the headers asked about noted.
template <bool keep>
bool AnswerKeepSaved(const std::vector<std::string>& headers)
{
    parkedTestAsked = headers;
    return keep;
}

} // namespace

// The parked edit takes over the sections the save changed and keeps its
// own; only a section both changed, differently, is asked about, and the
// answer decides that section alone.
TEST(CParkedControllerEditTest, SectionsTheSaveChangedAreTakenOverAndOnlyBothChangedAreAsked)
{
    const std::string before = ParkedTestText("R1", "L1", "S1");
    const MergeCase cases[] = {
        {"edit unchanged", before, ParkedTestText("R1", "L1", "S2"), true, ParkedTestText("R1", "L1", "S2"), {}},
        {"changes apart",
         ParkedTestText("R2", "L1", "S1"),
         ParkedTestText("R1", "L1", "S2"),
         true,
         ParkedTestText("R2", "L1", "S2"),
         {}},
        {"same change on both",
         ParkedTestText("R1", "L1", "S2"),
         ParkedTestText("R1", "L1", "S2"),
         true,
         ParkedTestText("R1", "L1", "S2"),
         {}},
        {"both changed, keep saved",
         ParkedTestText("R2", "L2", "S1"),
         ParkedTestText("R3", "L1", "S2"),
         true,
         ParkedTestText("R3", "L2", "S2"),
         {"[ROUTER_TABLE]"}},
        {"both changed, keep the edit",
         ParkedTestText("R2", "L2", "S1"),
         ParkedTestText("R3", "L1", "S2"),
         false,
         ParkedTestText("R2", "L2", "S2"),
         {"[ROUTER_TABLE]"}},
    };
    for (const MergeCase& mergeCase : cases)
    {
        parkedTestAsked.clear();
        const std::string merged =
            CParkedControllerEdit::Merge(before, mergeCase.parked, mergeCase.saved,
                                         mergeCase.answerKeepSaved ? AnswerKeepSaved<true> : AnswerKeepSaved<false>);
        EXPECT_EQ(merged, mergeCase.expected) << mergeCase.what;
        EXPECT_EQ(parkedTestAsked, mergeCase.asked) << mergeCase.what;
    }
}

// A section only the parked edit has stays, ahead of the end line; one the
// save removed is removed from the edit too.
TEST(CParkedControllerEditTest, SectionsAddedByTheEditStayAndThoseTheSaveRemovedGo)
{
    parkedTestAsked.clear();
    const std::string before = "[ROUTER_TABLE]\nR1\n[LEVEL_TABLE]\nL1\n[JR4_END]\n";
    const std::string parked = "[ROUTER_TABLE]\nR1\n[LEVEL_TABLE]\nL1\n[TIE_TABLE]\nT1\n[JR4_END]\n";
    const std::string saved = "[ROUTER_TABLE]\nR1\n[JR4_END]\n";
    EXPECT_EQ(CParkedControllerEdit::Merge(before, parked, saved, AnswerKeepSaved<true>),
              "[ROUTER_TABLE]\nR1\n[TIE_TABLE]\nT1\n[JR4_END]\n");
    EXPECT_TRUE(parkedTestAsked.empty());
}
