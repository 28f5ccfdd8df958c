/*
 * Checks that MsgRouteTable posts a change message to the panes that registered for a key, and to
 * no others. Recording panes are registered with their key lists, Route is called with a key and a
 * parameter, and the recorded messages are then compared. The second test covers repeated keys and
 * an oversized key list.
 */
#include "MsgRouteTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Keeps posted messages in order of arrival. SendMessage records nothing, so a message that was
// sent instead of posted would be missing from the count.
class CountingPane : public IMessageTarget
{
public:
    void PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        received.push_back({message, wParam, lParam});
    }
    std::intptr_t SendMessage(unsigned, std::uintptr_t, std::intptr_t) override { return 0; }

    struct Received
    {
        unsigned message;
        std::uintptr_t key;
        std::intptr_t lParam;
    };
    std::vector<Received> received;
};

// The panes as they register when first updated.
struct Panes
{
    // The panes are declared before the table, so the table is destroyed first and the panes
    // outlive it.
    CountingPane active, dataStore, destinations, destinationsChecked, sources, sourcesChecked;
    MsgRouteTable table;

    Panes()
    {
        table.Register(active, {1, 2, 6});
        table.Register(dataStore, {1, 2, 3});
        table.Register(destinations, {4});
        table.Register(destinationsChecked, {5});
        table.Register(sources, {5});
        table.Register(sourcesChecked, {5});
    }
};

} // namespace

TEST(MsgRouteTable, KeysReachTheirPanesOnce)
{
    struct Case
    {
        // Pointers to members let a case name panes of an object that is created only later,
        // inside the loop. Their order within a case does not matter, as they are only searched.
        int key;
        std::vector<CountingPane Panes::*> reached;
    };
    const Case cases[] = {
        {5, {&Panes::sources, &Panes::sourcesChecked, &Panes::destinationsChecked}},
        {6, {&Panes::active}},
        {7, {}},
        {1, {&Panes::active, &Panes::dataStore}},
    };
    for (const Case& test : cases)
    {
        // A fresh set for each case starts with empty records, so the expected count is exactly 1
        // or 0.
        Panes panes;
        panes.table.Route(test.key, 77);
        for (CountingPane Panes::*pane : {&Panes::active, &Panes::dataStore, &Panes::destinations,
                                          &Panes::destinationsChecked, &Panes::sources, &Panes::sourcesChecked})
        {
            const bool expected = std::find(test.reached.begin(), test.reached.end(), pane) != test.reached.end();
            const auto& received = (panes.*pane).received;
            // An assertion that ends the test is needed here, because received[0] below must
            // exist.
            ASSERT_EQ(received.size(), expected ? 1u : 0u) << "key " << test.key;
            if (expected)
            {
                EXPECT_EQ(received[0].message, WM_DEVICE_LIST_CHANGED);
                EXPECT_EQ(received[0].key, static_cast<std::uintptr_t>(test.key));
                EXPECT_EQ(received[0].lParam, 77);
            }
        }
    }
}

TEST(MsgRouteTable, AKeyListedTwiceArrivesTwiceAndTooManyKeysAreIgnored)
{
    MsgRouteTable table;
    CountingPane pane;
    table.Register(pane, {3, 3});
    // This list of 100 keys is refused as a whole: the count stays 1 and routing key 4 delivers
    // nothing. Both messages counted at the end come from key 3, which was listed twice.
    table.Register(pane, std::vector<int>(100, 4));
    EXPECT_EQ(table.GetCount(), 1);
    table.Route(3, 0);
    table.Route(4, 0);
    EXPECT_EQ(pane.received.size(), 2u);
}
