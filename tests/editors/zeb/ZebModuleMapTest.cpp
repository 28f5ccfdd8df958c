/*
 * Checks which picture number ZebModuleMap gives for a panel model and a position in its key list,
 * passing each table row through Zeb64KeyMap first and ZebModuleMap second.
 */
#include "Zeb64KeyMap.h"
#include "ZebModuleMap.h"

#include <gtest/gtest.h>

TEST(ZebModuleMap, PictureOfTheModelAndTheHoveredKeysModule)
{
    struct Case
    {
        const char* model;
        int listIndex;
        int bitmap;
    };
    const Case cases[] = {
        {"ZEB-64", -1, 433},   {"ZEB-64", 0, 434},    {"ZEB-64", 63, 437},  {"ZEB-128", -1, 432},
        {"ZEB-128", 40, 441},  {"ZEB-128", 127, 445}, {"ZEB-192", -1, 513}, {"ZEB-192", 0, 515},
        {"ZEB-192", 160, 526}, {"ZEB-192", 191, 528}, {"ZEB-36", 0, 0},
    };
    for (const Case& c : cases)
    {
        // Names the row in a failure, for instance "ZEB-64 63".
        SCOPED_TRACE(std::string(c.model) + " " + std::to_string(c.listIndex));
        EXPECT_EQ(ZebModuleMap::BitmapId(c.model, Zeb64KeyMap::ModuleOfListIndex(c.listIndex)), c.bitmap);
    }
}
