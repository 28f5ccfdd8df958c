#include "CSingleInstance.h"
#include "EventPump.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(CSingleInstance, ALaterInstanceAsksTheFirstToComeToTheFront)
{
    TestTempDir dir;
    setenv("VARC_ROOT", dir.Path().c_str(), 1);
    CSingleInstance first("Editor");
    ASSERT_TRUE(first.Claim());
    int raised = 0;
    first.SetRaiseHandler([&] { ++raised; });

    CSingleInstance second("Editor");
    EXPECT_FALSE(second.Claim());
    EXPECT_TRUE(PumpUntil([&] { return raised == 1; }));

    CSingleInstance other("OtherProgram");
    EXPECT_TRUE(other.Claim()) << "another program's name is its own instance";
}
