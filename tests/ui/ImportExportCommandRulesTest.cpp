#include "ImportExportCommandRules.h"

#include <gtest/gtest.h>

namespace
{

using Rules = ImportExportCommandRules;

TEST(ImportExportCommandRules, GuardStopsOnlyPendingEditsWhileNamesAreChecked)
{
    EXPECT_TRUE(Rules::GuardStops(1, true));
    EXPECT_FALSE(Rules::GuardStops(0, true));
    EXPECT_FALSE(Rules::GuardStops(1, false));
}

} // namespace
