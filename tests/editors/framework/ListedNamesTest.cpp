#include "ListedNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Names of every length up to beyond the words they are copied in, with
// every byte value, come back byte for byte and in order, also after the
// buffer grew and after the list was emptied and filled again.
TEST(ListedNames, KeepsEachNameByteForByte)
{
    std::vector<std::string> names;
    for (size_t length = 0; length <= 40; ++length)
    {
        std::string name;
        for (size_t at = 0; at < length; ++at)
            name += static_cast<char>((length * 37 + at * 11) % 256);
        names.push_back(name);
    }
    ListedNames listed;
    listed.Add("stale");
    listed.Clear();
    for (int round = 0; round < 2; ++round)
    {
        for (const std::string& name : names)
            listed.Add(name);
    }
    ASSERT_EQ(listed.Size(), 2 * names.size());
    for (size_t index = 0; index < listed.Size(); ++index)
        EXPECT_EQ(listed[index], names[index % names.size()]) << index;
    EXPECT_TRUE(listed.Contains(names[17]));
    EXPECT_FALSE(listed.Contains("stale"));
    const ListedNames copied = ListedNames::Of(names);
    ASSERT_EQ(copied.Size(), names.size());
    EXPECT_EQ(copied[40], names[40]);
}
