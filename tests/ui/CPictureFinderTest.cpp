/*
 * Checks how a device model's text becomes the stem of a picture's name, and how that stem picks
 * one file from a folder. The search runs over real files in a temporary folder, and an empty
 * string stands for no picture.
 */
#include "CPictureFinder.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace
{

void Touch(const TestTempDir& folder, const std::string& name)
{
    std::ofstream(folder.File(name)) << "x";
}

} // namespace

TEST(CPictureFinder, ModelTextsAreAdjusted)
{
    const std::pair<const char*, const char*> cases[] = {
        {"JR4-REV-02", "JR-4"}, {"XJR4Y", "JR-4"},  {"KOR-64/8", "KOR-64-8"},
        {"../x", "-x"},         {"a\\b*c?", "abc"}, {"ZEB-64", "ZEB-64"},
    };
    for (const auto& [model, adjusted] : cases)
        EXPECT_EQ(CPictureFinder::AdjustModel(model), adjusted) << model;
}

TEST(CPictureFinder, TheExactNameWinsElseTheLastInNameOrder)
{
    TestTempDir folder;
    const std::string path = folder.Path().string();
    Touch(folder, "M Rear.jpg");
    EXPECT_EQ(CPictureFinder::Find(path, "M"), path + "/M Rear.jpg");
    Touch(folder, "M.jpg");
    EXPECT_EQ(CPictureFinder::Find(path, "M"), path + "/M.jpg");
    // Neither file is named exactly N, so both count as longer names that begin with it, and the
    // later in name order, N6, is taken.
    Touch(folder, "N2.jpg");
    Touch(folder, "N6.jpg");
    EXPECT_EQ(CPictureFinder::Find(path, "N"), path + "/N6.jpg");
    Touch(folder, "P.jpeg");
    // The cut takes the dot and three characters, ".jpe", which leaves P and g.
    EXPECT_EQ(CPictureFinder::BaseName("P.jpeg"), "Pg") << "four characters after the dot are not all dropped";
    EXPECT_EQ(CPictureFinder::Find(path, "Q"), "");
    EXPECT_EQ(CPictureFinder::Find(folder.File("missing"), "M"), "");
}
