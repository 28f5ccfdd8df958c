/*
 * Checks the device list: its slots, its look-ups by key and by name, its walks, and the copying,
 * clearing and refilling of its records. Records can be changed in place through a
 * SrcDestDeviceEdit, so much of the work here is proving that the look-ups follow such changes.
 * Small tests pin single rules; the tests with random changes compare the list after each step
 * with a plain scan or with the walk by keys. Slots, not keys, set the order: the first used slot
 * with a key or name answers for it, and a freed slot is used again before the list grows.
 */
#include "CSrcDestDeviceList.h"
#include "DeviceRecordFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

// The record's inUse stays 0 here; AddDevice sets it when it stores the record.
CSrcDestDeviceDef Device(int key, const std::string& longName = "", const std::string& shortName = "")
{
    CSrcDestDeviceDef device;
    device.key = key;
    device.longName = longName;
    device.shortName = shortName;
    return device;
}

// The values of a device row with the key and short name, the rest as new.
CSrcDestDeviceList::RowValues Row(int key, const std::string& shortName = "")
{
    CSrcDestDeviceList::RowValues row;
    row.key = key;
    row.shortName = shortName;
    return row;
}

// The devices have no names, which lets them all be stored: AddDevice refuses a long name already
// in use but takes empty ones repeatedly. In a new list the keys therefore fill slots 0, 1, 2 and
// so on.
CSrcDestDeviceList ListWithKeys(const std::vector<int>& keys)
{
    CSrcDestDeviceList list;
    for (int key : keys)
        list.AddDevice(Device(key));
    return list;
}

// The walk is started with -1 and ends with -1, so a device whose own key is -1 also ends it.
std::vector<int> KeysByKeyWalk(const CSrcDestDeviceList& list)
{
    std::vector<int> keys;
    for (int key = list.GetNextUsedKey(-1); key != -1; key = list.GetNextUsedKey(key))
    {
        keys.push_back(key);
        if (keys.size() > 100)
            break; // a looping walk fails the test instead of hanging it
    }
    return keys;
}

// The devices a walk by keys visits, each found by its key.
std::vector<const CSrcDestDeviceDef*> DevicesByKeyWalk(const CSrcDestDeviceList& list)
{
    std::vector<const CSrcDestDeviceDef*> devices;
    // The size limit stops a walk that would loop. With a repeated key, GetDeviceByKey gives the
    // first used slot that has it, which the one-pass walk has to match.
    for (int key = list.GetNextUsedKey(-1); key != -1 && devices.size() <= 100; key = list.GetNextUsedKey(key))
        devices.push_back(list.GetDeviceByKey(key));
    return devices;
}

// Collects addresses rather than keys, so comparing two walks also proves that they met the same
// slots. The addresses are used only while the list stays unchanged.
std::vector<const CSrcDestDeviceDef*> DevicesOfOnePassWalk(const CSrcDestDeviceList& list)
{
    std::vector<const CSrcDestDeviceDef*> devices;
    list.ForEachDeviceOfKeyWalk(
        [&devices](const CSrcDestDeviceDef& device)
        {
            devices.push_back(&device);
            return true;
        });
    return devices;
}

} // namespace

TEST(SrcDestDeviceList, GrowsTenSlotsAtATime)
{
    CSrcDestDeviceList list;
    EXPECT_EQ(list.GetDeviceSlotCount(), 0);
    // AddDevice returns the slot it filled, not the key.
    EXPECT_EQ(list.AddDevice(Device(1)), 0);
    EXPECT_EQ(list.GetDeviceSlotCount(), 10);
    for (int key = 2; key <= 10; ++key)
        list.AddDevice(Device(key));
    EXPECT_EQ(list.GetDeviceSlotCount(), 10);
    // Ten devices fill the first block exactly; the eleventh goes to slot 10 and brings the next
    // ten slots.
    EXPECT_EQ(list.AddDevice(Device(11)), 10);
    EXPECT_EQ(list.GetDeviceSlotCount(), 20);
    EXPECT_EQ(list.GetUsedCount(), 11);
}

TEST(SrcDestDeviceList, AListOfTenThousandSlotsAnswersNoKeyLookUp)
{
    CSrcDestDeviceList list;
    // Keys 0 to 9989 fill 9990 slots with none left over, so the next device adds a block and
    // reaches 10000. From that size on, key look-ups answer as if nothing were there, although the
    // records are still stored.
    for (int key = 0; key < 9990; ++key)
        list.AddDevice(Device(key));
    ASSERT_EQ(list.GetDeviceSlotCount(), 9990);
    EXPECT_EQ(list.FindIndexByKey(5), 5);
    list.AddDevice(Device(9990));
    ASSERT_EQ(list.GetDeviceSlotCount(), 10000);
    EXPECT_EQ(list.FindIndexByKey(5), -1);
    EXPECT_EQ(list.GetDeviceByKey(5), nullptr);
    EXPECT_EQ(list.GetNextUsedKey(5), -1);
}

TEST(SrcDestDeviceList, KeyLookUpsGiveTheMinusOneConventions)
{
    CSrcDestDeviceList empty;
    EXPECT_EQ(empty.FindIndexByKey(-1), -1);
    EXPECT_EQ(empty.GetNextUsedKey(-1), -1);

    // The keys sit in slots 0, 1 and 2 in this order, so key 10 is found at index 1.
    CSrcDestDeviceList list = ListWithKeys({30, 10, 20});
    EXPECT_EQ(list.FindIndexByKey(10), 1);
    EXPECT_EQ(list.FindIndexByKey(11), -1);
    // An unknown key and the last key both give -1, so a caller cannot tell the two cases apart by
    // this call.
    EXPECT_EQ(list.GetNextUsedKey(11), -1);
    EXPECT_EQ(list.GetNextUsedKey(20), -1);
    EXPECT_EQ(list.SetDeviceByKey(11, Device(11)), 0);
    // Slot 10 is one past the ten slots the list has. Storing by slot reports failure with -1,
    // while storing by key reports it with 0.
    EXPECT_EQ(list.SetDeviceAt(10, Device(11)), -1);
    EXPECT_EQ(list.SetDeviceAt(-1, Device(11)), -1);
    CSrcDestDeviceDef copy;
    EXPECT_EQ(list.GetDeviceCopy(11, copy), 0);
    EXPECT_EQ(list.GetDeviceAt(10), nullptr);
}

TEST(SrcDestDeviceList, WalksGoInSlotOrderAndReuseFreedSlots)
{
    CSrcDestDeviceList list = ListWithKeys({30, 10, 20});
    EXPECT_EQ(KeysByKeyWalk(list), (std::vector<int>{30, 10, 20}));
    // Setting inUse to 0 is enough to free the slot. The next device goes into that lowest free
    // slot, so key 5 is walked between 30 and 20.
    list.GetDeviceByKey(10)->inUse = 0;
    EXPECT_EQ(list.AddDevice(Device(5)), 1);
    EXPECT_EQ(KeysByKeyWalk(list), (std::vector<int>{30, 5, 20}));
    EXPECT_EQ(list.FindIndexByKey(10), -1);
}

TEST(SrcDestDeviceList, WalksOverRepeatedKeysEnd)
{
    CSrcDestDeviceList list = ListWithKeys({5, 7, 5});
    // Going on from a key means going on from its first slot. After the second 5 the walk would be
    // back at slot 0 and run for ever, so it ends before that 5.
    EXPECT_EQ(KeysByKeyWalk(list), (std::vector<int>{5, 7}));

    std::vector<int> slots;
    // The walk by slots has no such limit and meets both devices with key 5.
    for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
        slots.push_back(slot);
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2}));

    CSrcDestDeviceList adjacent = ListWithKeys({4, 4, 6});
    // The second 4 is passed over, yet the walk still reaches the 6 behind it.
    EXPECT_EQ(KeysByKeyWalk(adjacent), (std::vector<int>{4, 6}));
}

TEST(SrcDestDeviceList, KeyLookUpsFollowRecordsChangedInPlace)
{
    CSrcDestDeviceList list = ListWithKeys({1, 2, 3});
    EXPECT_EQ(list.FindIndexByKey(2), 1);
    // The handle returned here lives only for this statement, so the change is complete before the
    // next look-up.
    list.GetDeviceByKey(2)->key = 12;
    EXPECT_EQ(list.FindIndexByKey(2), -1);
    EXPECT_EQ(list.FindIndexByKey(12), 1);
    // Slots 0 and 2 now both have key 3 and the lower slot answers. Key 1 was overwritten and is
    // gone.
    list.SetDeviceAt(0, Device(3));
    EXPECT_EQ(list.FindIndexByKey(3), 0);
    EXPECT_EQ(list.FindIndexByKey(1), -1);

    CSrcDestDeviceList named;
    named.AddDevice(Device(1, "VTR 1"));
    // Clear leaves name and key in the freed slot. Setting inUse back to 1 therefore makes the old
    // device findable again by both.
    named.Clear();
    EXPECT_EQ(named.FindIndexByName("VTR 1"), -1);
    named.GetDeviceAt(0)->inUse = 1;
    EXPECT_EQ(named.FindIndexByName("VTR 1"), 0);
    EXPECT_EQ(named.FindIndexByKey(1), 0);
}

// A key changed in place can make an earlier slot the first with that key,
// also after the later slot was looked up by it.
TEST(SrcDestDeviceList, KeyLookUpsAnswerTheFirstSlotAfterAKeyChangedInPlace)
{
    CSrcDestDeviceList list = ListWithKeys({1, 2, 3});
    EXPECT_EQ(list.FindIndexByKey(3), 2);
    list.GetDeviceByKey(1)->key = 3;
    EXPECT_EQ(list.FindIndexByKey(3), 0);
    EXPECT_EQ(list.GetDeviceByKey(3), list.GetDeviceAt(0));
    EXPECT_EQ(KeysByKeyWalk(list), (std::vector<int>{3, 2}));

    // With slot 0 freed, the later slot with the same key has to answer again, so the look-up may
    // not forget it.
    list.GetDeviceAt(0)->inUse = 0;
    EXPECT_EQ(list.FindIndexByKey(3), 2);
}

// A record kept for changing stays known to the look-ups while it is held
// and after other look-ups, not only when it is let go.
TEST(SrcDestDeviceList, KeyLookUpsFollowARecordHeldForChanging)
{
    CSrcDestDeviceList list = ListWithKeys({1, 2, 3});
    // Two handles are held at once, and the look-ups between the changes must not make the list
    // lose track of either.
    SrcDestDeviceEdit held = list.GetDeviceByKey(2);
    SrcDestDeviceEdit other = list.GetDeviceByKey(3);
    EXPECT_EQ(list.FindIndexByKey(1), 0);
    held->key = 12;
    EXPECT_EQ(list.FindIndexByKey(12), 1);
    EXPECT_EQ(list.FindIndexByKey(2), -1);
    held->inUse = 0;
    EXPECT_EQ(list.FindIndexByKey(12), -1);
    EXPECT_EQ(list.GetUsedCount(), 2);
    EXPECT_EQ(list.GetFreeSlot(), 1);
    // Slots 0 and 2 now share key 1 and slot 1 is free, so the walk by keys meets a single device.
    other->key = 1;
    EXPECT_EQ(KeysByKeyWalk(list), (std::vector<int>{1}));

    // Moving passes the hold on: changes through the new handle are followed, and the old one
    // compares equal to nullptr.
    SrcDestDeviceEdit moved = std::move(held);
    moved->inUse = 1;
    EXPECT_EQ(list.FindIndexByKey(12), 1);
    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(list.GetDeviceByKey(99), nullptr);
}

// The one-pass walk stops where the walk by keys does: at a device whose
// key is -1, and at once in a list too large for key look-ups; and where
// its caller asks it to.
TEST(SrcDestDeviceList, TheOnePassWalkEndsWhereTheWalkByKeysEnds)
{
    // In the second list the walk ends after 3, because the next key is -1; in the third it ends
    // before the first device. The last two repeat keys, next to each other and apart.
    const std::vector<std::vector<int>> cases = {{}, {3, -1, 4}, {-1, 2}, {6, 6, -1}, {2, 1, 2, 1}};
    for (const std::vector<int>& keys : cases)
    {
        const CSrcDestDeviceList list = ListWithKeys(keys);
        EXPECT_EQ(DevicesOfOnePassWalk(list), DevicesByKeyWalk(list)) << ::testing::PrintToString(keys);
    }
    const CSrcDestDeviceList three = ListWithKeys({1, 2, 3});
    std::vector<int> keysUpToTwo;
    three.ForEachDeviceOfKeyWalk(
        [&keysUpToTwo](const CSrcDestDeviceDef& device)
        {
            keysUpToTwo.push_back(device.key);
            // Returning false stops the walk after this device, so 2 itself is still collected.
            return device.key != 2;
        });
    EXPECT_EQ(keysUpToTwo, (std::vector<int>{1, 2}));
    CSrcDestDeviceList large;
    // This many devices need at least as many slots, which puts the list at the size where key
    // look-ups stop answering.
    for (int key = 0; key < CSrcDestDeviceList::kMaxSlotsForKeyLookup; ++key)
        large.AddDevice(Device(key));
    EXPECT_TRUE(DevicesOfOnePassWalk(large).empty());
}

namespace
{

// The devices of each group, in walk order, as the walk by keys meets them.
std::map<int, std::vector<const CSrcDestDeviceDef*>> GroupsOfKeyWalk(const CSrcDestDeviceList& list)
{
    // Within a group the devices keep the order of the walk, so comparing the maps checks the
    // order as well as the membership.
    std::map<int, std::vector<const CSrcDestDeviceDef*>> groups;
    for (const CSrcDestDeviceDef* device : DevicesByKeyWalk(list))
        groups[device->group].push_back(device);
    return groups;
}

// The same from the walk by group, which must give each group once, in
// increasing order.
std::map<int, std::vector<const CSrcDestDeviceDef*>> GroupsOfGroupWalk(const CSrcDestDeviceList& list)
{
    std::map<int, std::vector<const CSrcDestDeviceDef*>> groups;
    std::vector<int> order;
    list.ForEachGroupOfKeyWalk(
        [&](int group, std::span<const CSrcDestDeviceList::KeyWalkStep> steps)
        {
            order.push_back(group);
            for (const CSrcDestDeviceList::KeyWalkStep& step : steps)
            {
                EXPECT_EQ(step.group, group);
                // A step only describes a device; DeviceOf leads back to the record in the list,
                // whose address is what gets compared.
                groups[group].push_back(&list.DeviceOf(step));
            }
        });
    // Looks for a neighbour pair in which the first is greater or equal. A group given twice in a
    // row, such as 1, 2, 2, therefore fails just like a falling order.
    EXPECT_TRUE(std::adjacent_find(order.begin(), order.end(), std::greater_equal<>()) == order.end())
        << ::testing::PrintToString(order);
    return groups;
}

} // namespace

// The walk by group is kept between walks: after groups, keys and uses
// changed in place or stored, devices freed, cleared or removed, with
// repeated keys and the key -1 that ends the walk, and while a record is
// held for changing, it gives the walk by keys' devices.
TEST(SrcDestDeviceList, TheWalkByGroupGivesTheWalksDevicesAfterAnyChanges)
{
    // The fixed seed repeats the same changes on each run, so a reported step can be reproduced.
    std::mt19937 random(16);
    const auto pick = [&random](int below)
    {
        // Gives 0 to below - 1. The argument must not be 0, as the remainder would be undefined.
        return static_cast<int>(random() % static_cast<unsigned>(below));
    };
    CSrcDestDeviceList list;
    const auto held = [&list, &pick]()
    {
        // The extra 1 lets the pick fall one past the last slot, where no record is found, and
        // keeps the argument above 0 while the list is empty.
        return list.GetDeviceAt(pick(list.GetDeviceSlotCount() + 1));
    };
    for (int step = 0; step < 2000; ++step)
    {
        // Keys run from -1 to 28 and groups from -1 to 4. The narrow ranges make repeated keys,
        // shared groups and the walk-ending key -1 common.
        const int key = pick(30) - 1;
        const int group = pick(6) - 1;
        switch (pick(8))
        {
        case 0:
        case 1:
            // Only 40 names exist, so some of these additions are refused as repeats.
            list.AddDevice(Device(key, "N" + std::to_string(pick(40))));
            break;
        case 2:
            if (SrcDestDeviceEdit device = held(); device != nullptr)
                device->group = group;
            break;
        case 3:
            if (SrcDestDeviceEdit device = held(); device != nullptr)
                device->key = key;
            break;
        case 4:
            if (SrcDestDeviceEdit device = held(); device != nullptr)
                device->inUse = 0;
            break;
        case 5:
            // Declaring the handle in the condition keeps it alive through the whole block, so the
            // comparison below runs while the record is held.
            if (SrcDestDeviceEdit device = held(); device != nullptr)
            {
                device->group = group;
                // A walk while the record is held sees its group as it is.
                ASSERT_EQ(GroupsOfGroupWalk(list), GroupsOfKeyWalk(list)) << "step " << step << ", held";
            }
            break;
        case 6:
            if (pick(40) == 0)
                pick(2) == 0 ? list.Clear() : list.RemoveAll();
            break;
        default:
            list.SetDeviceAt(pick(list.GetDeviceSlotCount() + 1), Device(key, "S" + std::to_string(pick(40))));
            break;
        }
        ASSERT_EQ(GroupsOfGroupWalk(list), GroupsOfKeyWalk(list)) << "step " << step;
    }
}

TEST(SrcDestDeviceList, CopiesAndMovesKeepTheirLookUps)
{
    CSrcDestDeviceList original;
    original.AddDevice(Device(1, "CAM 1"));
    original.AddDevice(Device(2, "CAM 2"));
    // Changed before copying, so the copies must answer for key 7 and not for the key the record
    // was added with.
    original.GetDeviceAt(0)->key = 7;

    CSrcDestDeviceList copy(original);
    CSrcDestDeviceList moved(std::move(copy));
    CSrcDestDeviceList assigned;
    assigned = moved;
    for (const CSrcDestDeviceList* list : {&original, &moved, &assigned})
    {
        EXPECT_EQ(list->FindIndexByKey(7), 0);
        EXPECT_EQ(list->FindIndexByKey(1), -1);
        EXPECT_EQ(list->FindKeyByName("CAM 2"), 2);
        EXPECT_EQ(list->GetUsedCount(), 2);
    }
    // The list that was moved from is expected to be empty and still usable, which goes beyond
    // what C++ asks of a moved object.
    EXPECT_EQ(copy.GetDeviceSlotCount(), 0);
    EXPECT_EQ(copy.FindIndexByKey(7), -1);
}

// Growing keeps every record where it was, whole.
TEST(SrcDestDeviceList, GrowingKeepsTheRecords)
{
    CSrcDestDeviceList list;
    for (int key = 0; key < 1000; ++key)
    {
        CSrcDestDeviceDef device = Device(key, "DEV" + std::to_string(key), "D");
        // Sets values at the far end of the levels and deep in the machine-control part, so that a
        // record carried over only partly is noticed.
        device.levels[15] = key;
        device.machineControl.textB = "RELAY";
        ASSERT_EQ(list.AddDevice(device), key);
        // Key 9 still fits into 10 slots, key 10 makes it 20.
        EXPECT_EQ(list.GetDeviceSlotCount(), (key / 10 + 1) * 10);
    }
    for (int key = 0; key < 1000; ++key)
    {
        const CSrcDestDeviceDef* device = std::as_const(list).GetDeviceAt(key);
        ASSERT_EQ(device->key, key);
        EXPECT_EQ(device->longName, "DEV" + std::to_string(key));
        EXPECT_EQ(device->GetLookupName(), device->longName);
        EXPECT_EQ(device->levels[15], key);
        EXPECT_EQ(device->machineControl.textB, "RELAY");
    }
}

// A list emptied and filled again holds, slot by slot, what a new list filled
// the same way holds, whatever its removed records held and however they got
// it: stored by adding, by setting, by copying or assigning a list, or changed
// in place after the record was made from a row (a record made from a row
// and left alone is made new again by its row members only).
TEST(SrcDestDeviceList, AListEmptiedAndFilledAgainIsANewListFilledSo)
{
    // Sets fields that a row cannot bring, such as the description and the tally text, so that
    // leftovers show in the refilled list.
    const auto oldDevice = [](int key)
    {
        CSrcDestDeviceDef device = Device(key, "OLD DEVICE NAME LONGER THAN SHORT " + std::to_string(key), "OLD");
        device.levels.fill(key);
        device.description = "old";
        device.tally.text2 = "old tally";
        device.machineControl.SetWord(11, 3);
        device.machineControl.textB = "old";
        device.linkA = 2;
        device.optionA = 7;
        return device;
    };
    // These records get only a name and row values. The existing note above tells why that case is
    // kept apart: such a record is made new by its row members alone.
    const auto madeFromRows = [](CSrcDestDeviceList& list)
    {
        for (int key = 0; key < 25; ++key)
        {
            CSrcDestDeviceList::RowValues row = Row(key, "ROW");
            row.optionC = 16;
            list.MakeDevice("ROW " + std::to_string(key), std::move(row));
        }
    };
    const auto editedInPlace = [&madeFromRows](CSrcDestDeviceList& list)
    {
        madeFromRows(list);
        for (int key = 0; key < 25; ++key)
        {
            // Changes members outside the row after the record was made from one. The list has to
            // notice this, or the later refill would show the old description, option E and sync.
            list.GetDeviceAt(key)->description = "old";
            list.GetDeviceAt(key)->optionE = 4;
            list.GetDeviceAt(key)->sync = 5;
        }
    };
    // Holds 35 devices in 40 slots, more than the 25 devices and 30 slots of the other fills.
    // Copying it therefore reaches beyond the slots a list had before.
    CSrcDestDeviceList larger;
    for (int key = 0; key < 25; ++key)
        larger.AddDevice(oldDevice(key));
    for (int key = 100; key < 110; ++key)
        larger.AddDevice(Device(key, "MORE " + std::to_string(key)));
    const std::vector<std::pair<const char*, std::function<void(CSrcDestDeviceList&)>>> fills = {
        {"added and edited",
         [&](CSrcDestDeviceList& list)
         {
             for (int key = 0; key < 25; ++key)
                 list.AddDevice(oldDevice(key));
             // Has to be set in place, because AddDevice does not store option E.
             list.GetDeviceAt(3)->optionE = 4;
         }},
        {"made from rows, then edited", editedInPlace},
        {"made from rows, then set",
         [&](CSrcDestDeviceList& list)
         {
             madeFromRows(list);
             for (int slot = 0; slot < 25; ++slot)
                 list.SetDeviceAt(slot, oldDevice(slot));
         }},
        {"made from rows, then copied into",
         [&](CSrcDestDeviceList& list)
         {
             madeFromRows(list);
             list.CopyFrom(larger);
         }},
        {"assigned",
         [&](CSrcDestDeviceList& list)
         {
             list = larger;
         }},
        {"moved",
         [&](CSrcDestDeviceList& list)
         {
             CSrcDestDeviceList edited;
             editedInPlace(edited);
             list = std::move(edited);
         }},
    };
    const std::vector<std::pair<const char*, std::function<void(CSrcDestDeviceList&)>>> refills = {
        {"added",
         [](CSrcDestDeviceList& list)
         {
             // Keys 40 to 72 are 33 devices, so a refill covers the 30 slots used before and then
             // grows by another ten.
             for (int key = 40; key < 73; ++key)
                 list.AddDevice(Device(key, "NEW " + std::to_string(key)));
         }},
        {"made",
         [](CSrcDestDeviceList& list)
         {
             for (int key = 40; key < 73; ++key)
                 list.MakeDevice("NEW " + std::to_string(key), Row(key));
         }},
        {"copied",
         [&larger](CSrcDestDeviceList& list)
         {
             list.CopyFrom(larger);
         }},
    };
    // Runs the six ways of filling against the three ways of refilling, 18 combinations; the trace
    // names the one that failed.
    for (const auto& [howFilled, fill] : fills)
    {
        for (const auto& [how, refill] : refills)
        {
            SCOPED_TRACE(std::string(howFilled) + ", refilled " + how);
            CSrcDestDeviceList reused;
            fill(reused);
            reused.RemoveAll();
            EXPECT_EQ(reused.GetDeviceSlotCount(), 0);
            // RemoveAll must also forget the names, unlike Clear, which keeps them in the freed
            // slots.
            EXPECT_EQ(reused.NameExists("OLD DEVICE NAME LONGER THAN SHORT 3"), 0);
            EXPECT_EQ(reused.FindIndexByTrimmedName("OLD DEVICE NAME LONGER THAN SHORT 3"), -1);
            CSrcDestDeviceList fresh;
            refill(reused);
            // Both lists go through the identical refill, so any difference comes from what the
            // reused one held before.
            refill(fresh);
            ASSERT_EQ(reused.GetDeviceSlotCount(), fresh.GetDeviceSlotCount());
            for (int slot = 0; slot < fresh.GetDeviceSlotCount(); ++slot)
            {
                EXPECT_EQ(AllFieldsOf(*std::as_const(reused).GetDeviceAt(slot)),
                          AllFieldsOf(*std::as_const(fresh).GetDeviceAt(slot)))
                    << "slot " << slot;
            }
            EXPECT_EQ(reused.GetUsedCount(), fresh.GetUsedCount());
            EXPECT_EQ(KeysByKeyWalk(reused), KeysByKeyWalk(fresh));
            // Compared with the fresh list and not with a fixed answer, because the copied refill
            // does bring key 3 and the old names back.
            EXPECT_EQ(reused.FindIndexByKey(3), fresh.FindIndexByKey(3));
            EXPECT_EQ(reused.NameExists("OLD DEVICE NAME LONGER THAN SHORT 24"),
                      fresh.NameExists("OLD DEVICE NAME LONGER THAN SHORT 24"));
            const CSrcDestDeviceList copy(reused);
            EXPECT_EQ(copy.GetDeviceSlotCount(), fresh.GetDeviceSlotCount());
        }
    }
}

// The indexed look-ups give the answers of a scan of the slots, whatever
// is changed in place, stored, cleared or freed, repeated keys and names
// included.
TEST(SrcDestDeviceList, LookUpsAnswerAsAScanAfterAnyChanges)
{
    // Answers by looking at one slot after another and so does not depend on the key or name index
    // under test. It holds a reference and thus sees the list as it is at each call.
    struct Scan
    {
        const CSrcDestDeviceList& list;
        int FirstSlot(int key) const
        {
            for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
                if (list.GetDeviceAt(slot)->key == key)
                    return slot;
            return -1;
        }
        // Compares the look-up name, not longName, since that is what a search by name goes by.
        int FirstNamed(const std::string& name) const
        {
            for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
                if (list.GetDeviceAt(slot)->GetLookupName() == name)
                    return slot;
            return -1;
        }
        int Used() const
        {
            int used = 0;
            for (int slot = list.GetNextUsedSlot(-1); slot >= 0; slot = list.GetNextUsedSlot(slot))
                ++used;
            return used;
        }
    };
    std::mt19937 random(52);
    const auto pick = [&random](int below)
    {
        return static_cast<int>(random() % static_cast<unsigned>(below));
    };
    CSrcDestDeviceList list;
    const Scan scan{list};
    for (int step = 0; step < 3000; ++step)
    {
        const int key = pick(40);
        const std::string name = "N" + std::to_string(pick(40));
        switch (pick(8))
        {
        case 0:
        case 1:
            list.AddDevice(Device(key, name));
            break;
        case 2:
            // The slot may be one past the end, in which case nothing is stored.
            list.SetDeviceAt(pick(list.GetDeviceSlotCount() + 1), Device(key, name));
            break;
        case 3:
            if (SrcDestDeviceEdit device = list.GetDeviceAt(pick(list.GetDeviceSlotCount() + 1)); device != nullptr)
                device->key = key;
            break;
        case 4:
            if (SrcDestDeviceEdit device = list.GetDeviceAt(pick(list.GetDeviceSlotCount() + 1)); device != nullptr)
                device->inUse = 1 - device->inUse;
            break;
        case 5:
            if (SrcDestDeviceEdit device = list.GetDeviceByName(name); device != nullptr)
                device->inUse = 0;
            break;
        case 6:
            if (pick(50) == 0)
                list.Clear();
            break;
        default:
            if (SrcDestDeviceEdit device = list.GetDeviceByKey(key); device != nullptr)
                *device = Device(pick(40), name);
            break;
        }
        // Keys and names are drawn from 0 to 39, so these 40 probes cover each one that can occur,
        // including those not stored at present.
        for (int probe = 0; probe < 40; ++probe)
        {
            const std::string probeName = "N" + std::to_string(probe);
            ASSERT_EQ(list.FindIndexByKey(probe), scan.FirstSlot(probe)) << "step " << step;
            ASSERT_EQ(list.FindIndexByName(probeName), scan.FirstNamed(probeName)) << "step " << step;
        }
        ASSERT_EQ(list.GetUsedCount(), scan.Used()) << "step " << step;
        ASSERT_EQ(DevicesOfOnePassWalk(list), DevicesByKeyWalk(list)) << "step " << step;
        // The expected free slot is the lowest unused one; in a full list the count ends at the
        // number of slots, and GetFreeSlot must return that too.
        int firstFree = 0;
        while (firstFree < list.GetDeviceSlotCount() && std::as_const(list).GetDeviceAt(firstFree)->inUse != 0)
            ++firstFree;
        ASSERT_EQ(list.GetFreeSlot(), firstFree) << "step " << step;
    }
}

TEST(SrcDestDeviceList, ACopiedListFindsItsDevicesAndItsFreeSlots)
{
    CSrcDestDeviceList source = ListWithKeys({1, 2, 3});
    // The gap has to be copied along: the next device goes to slot 1 and not behind key 3.
    source.GetDeviceAt(1)->inUse = 0;
    CSrcDestDeviceList copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.FindIndexByKey(3), 2);
    EXPECT_EQ(copy.FindIndexByKey(2), -1);
    EXPECT_EQ(copy.AddDevice(Device(9)), 1);
    EXPECT_EQ(copy.FindIndexByKey(9), 1);
}

TEST(SrcDestDeviceList, NamesMatchOnTheirFirstFiftyCharacters)
{
    const std::string fifty(50, 'N');
    CSrcDestDeviceList list;
    // The part after the fiftieth character is kept in the record, as GetNameByKey shows below,
    // but plays no part in the search.
    list.AddDevice(Device(1, fifty + "-long tail", "NNNN"));
    list.AddDevice(Device(2, "CAM 1"));

    struct Case
    {
        std::string name;
        int key;
    };
    // A different tail still finds device 1, while 49 characters are too few. Below the limit the
    // comparison is exact: blanks at either end and case count.
    const Case cases[] = {
        {fifty, 1},
        {fifty + "-another tail", 1},
        {std::string(49, 'N'), -1},
        {std::string(49, 'N') + "X", -1},
        {"CAM 1", 2},
        {"CAM 1 ", -1},
        {" CAM 1", -1},
        {"cam 1", -1},
        {"", -1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(list.FindKeyByName(c.name), c.key) << c.name;
        EXPECT_EQ(list.GetDeviceByName(c.name) != nullptr, c.key != -1) << c.name;
    }
    // The second argument chooses the name: 2 gives the long one, 1 the short one, and 3 an empty
    // text. A missing key also gives an empty text.
    EXPECT_EQ(list.GetNameByKey(1, 2), fifty + "-long tail");
    EXPECT_EQ(list.GetNameByKey(1, 1), "NNNN");
    EXPECT_EQ(list.GetNameByKey(1, 3), "");
    EXPECT_EQ(list.GetName8ByKey(2), "CAM 1");
    EXPECT_EQ(list.GetName8ByKey(3), "");
}

TEST(SrcDestDeviceList, AddingANameInUseIsRefused)
{
    CSrcDestDeviceList list;
    EXPECT_EQ(list.AddDevice(Device(1, "VTR 1")), 0);
    EXPECT_EQ(list.AddDevice(Device(2, "VTR 1")), -1);
    // The refused device took no slot, so this one gets slot 1. Empty names are exempt from the
    // check for repeats.
    EXPECT_EQ(list.AddDevice(Device(2, "")), 1);
    EXPECT_EQ(list.AddDevice(Device(3, "")), 2);
    EXPECT_EQ(list.GetUsedCount(), 3);
}

// A device made in its slot is the record AddDevice would have stored,
// whatever the slot held before: a slot freed by Clear or by a change in
// place, a slot changed while free, and a slot fresh from growth.
TEST(SrcDestDeviceList, ADeviceMadeInItsSlotIsTheOneAddDeviceStores)
{
    // Leaves both lists with the same used-up slots: slot 0 was filled, edited, cleared, filled
    // again and freed, slot 2 was changed while free, and the others are free.
    const auto prepare = [](CSrcDestDeviceList& list)
    {
        CSrcDestDeviceDef used = Device(1, "CAM 1", "C1");
        used.description = "front";
        used.tally.text1 = "red";
        used.machineControl.textA = "deck";
        used.optionD = 5;
        used.levels[3] = 9;
        list.AddDevice(used);
        list.AddDevice(Device(2, "CAM 2"));
        list.AddDevice(Device(3, "CAM 3"));
        list.GetDeviceAt(0)->optionE = 4;
        list.GetDeviceAt(0)->sync = 6;
        list.Clear();
        list.AddDevice(Device(5, "VTR 1"));
        list.GetDeviceAt(2)->category = "changed while free";
        list.GetDeviceByKey(5)->inUse = 0;
    };
    CSrcDestDeviceList added;
    CSrcDestDeviceList made;
    prepare(added);
    prepare(made);
    // These 14 devices go through the ten old slots and then into four that growth brings.
    for (int key = 10; key < 24; ++key)
    {
        CSrcDestDeviceDef device = Device(key, "SRC " + std::to_string(key), "S");
        device.levels[1] = key;
        device.group = 2;
        // AddDevice sets the standard here, whatever it leaves in a used slot, so the test does
        // not fix which old values survive.
        const int addedSlot = added.AddDevice(device);
        CSrcDestDeviceList::RowValues row = Row(key, "S");
        row.group = 2;
        row.levels = device.levels;
        const int madeSlot = made.MakeDevice(device.longName, std::move(row));
        ASSERT_EQ(madeSlot, addedSlot);
        const CSrcDestDeviceDef& a = *std::as_const(added).GetDeviceAt(addedSlot);
        const CSrcDestDeviceDef& m = *std::as_const(made).GetDeviceAt(madeSlot);
        // Joins the values into one text, so that a failure shows them side by side.
        const auto fields = [](const CSrcDestDeviceDef& d)
        {
            return std::to_string(d.key) + "|" + d.longName + "|" + d.shortName + "|" + d.GetLookupName() + "|" +
                   d.description + "|" + d.category + "|" + d.tally.text1 + "|" + d.machineControl.textA + "|" +
                   std::to_string(d.optionD) + "|" + std::to_string(d.optionE) + "|" + std::to_string(d.sync) + "|" +
                   std::to_string(d.levels[1]) + "|" + std::to_string(d.levels[3]) + "|" + std::to_string(d.group) +
                   "|" + std::to_string(d.inUse);
        };
        EXPECT_EQ(fields(m), fields(a)) << "slot " << madeSlot;
    }
    // MakeDevice refuses a name in use with -1 as AddDevice does, and the count below shows that
    // no slot was taken.
    EXPECT_EQ(made.MakeDevice("SRC 10", Row(99)), -1);
    EXPECT_EQ(made.GetUsedCount(), added.GetUsedCount());
    EXPECT_EQ(made.FindIndexByName("SRC 12"), added.FindIndexByName("SRC 12"));
    EXPECT_EQ(made.FindIndexByKey(12), added.FindIndexByKey(12));
}

TEST(SrcDestDeviceList, ClearFreesSlotsButKeepsTheirNames)
{
    CSrcDestDeviceList list;
    CSrcDestDeviceDef device = Device(7, "MON 1   ", "M1");
    device.levels[0] = 3;
    device.group = 4;
    list.AddDevice(device);
    list.NoteChange();
    // Adding the device reserved its key; Clear has to release it again.
    EXPECT_TRUE(list.GetKeyMarks().IsReserved(7));

    list.Clear();

    EXPECT_EQ(list.GetUsedCount(), 0);
    EXPECT_EQ(list.GetDeviceSlotCount(), 10);
    EXPECT_EQ(list.GetChangeCounter(), 0);
    EXPECT_FALSE(list.GetKeyMarks().IsReserved(7));
    // Clear resets the levels but not the group, so a freed slot is not a new record.
    EXPECT_EQ(list.GetDeviceAt(0)->levels[0], -1);
    EXPECT_EQ(list.GetDeviceAt(0)->group, 4);
    EXPECT_EQ(list.FindIndexByKey(7), -1);
    EXPECT_EQ(list.FindIndexByName("MON 1   "), -1);
    // NameExists still knows the freed name, though only in its exact form with the three trailing
    // blanks. FindIndexByName passes over freed slots.
    EXPECT_EQ(list.NameExists("MON 1   "), 1);
    EXPECT_EQ(list.NameExists("MON 1"), 0);
    EXPECT_EQ(list.NameExists(" MON 1"), 0);
    EXPECT_EQ(list.NameExists(""), 0);
    // Called without a rule, the trimmed look-up also finds freed slots and ignores blanks and
    // tabs at the end of either name. A leading blank still counts.
    EXPECT_EQ(list.FindIndexByTrimmedName("MON 1"), 0);
    EXPECT_EQ(list.FindIndexByTrimmedName("MON 1 \t"), 0);
    EXPECT_EQ(list.FindKeyByTrimmedName("MON 1"), 7);
    EXPECT_EQ(list.FindIndexByTrimmedName(" MON 1"), -1);

    list.RemoveAll();
    EXPECT_EQ(list.GetDeviceSlotCount(), 0);
    EXPECT_EQ(list.NameExists("MON 1   "), 0);
}

// The exact long name counts, through the name index for used slots and by
// the kept names of freed ones: a name that shares its first fifty
// characters with a device's, a trailing and a leading blank, a renamed and
// a freed device.
TEST(SrcDestDeviceList, NameExistsTakesExactLongNamesOfUsedAndFreedSlots)
{
    const std::string shared(50, 'S');
    CSrcDestDeviceList list;
    list.AddDevice(Device(1, "CAM 1"));
    list.AddDevice(Device(2, shared + "-ONE"));
    list.AddDevice(Device(4, "OLD NAME"));
    list.AddDevice(Device(5, "FREED"));
    // Renamed in place and not stored again, so the old name must stop existing at once.
    list.GetDeviceByKey(4)->longName = "NEW NAME";
    list.GetDeviceByKey(5)->inUse = 0;

    // The bare fifty characters and the -TWO name give 0, although FindIndexByName would take both
    // for the device called -ONE.
    const std::pair<std::string, int> cases[] = {
        {"CAM 1", 1}, {"CAM 1 ", 0},   {" CAM 1", 0},   {shared + "-ONE", 1}, {shared + "-TWO", 0},
        {shared, 0},  {"NEW NAME", 1}, {"OLD NAME", 0}, {"FREED", 1},         {"MISSING", 0},
    };
    for (const auto& [name, exists] : cases)
        EXPECT_EQ(list.NameExists(name), exists) << name;
}

// Names that differ only by trailing blanks are two devices, whichever way
// they are stored (a record added, a row of the controller text made) and
// whether the names are of the padded width or longer; each name finds its
// own device, and renaming one leaves the other's name.
TEST(SrcDestDeviceList, NamesDifferingByTrailingBlanksAreTwoDevices)
{
    // Covers names that reach eight characters only with their blanks, names already longer, and a
    // pair where the longer name is stored first.
    const std::pair<std::string, std::string> pairs[] = {
        {"CAMERA 1", "CAMERA 1 "}, {"CAMX", "CAMX    "}, {"CAMERA 12", "CAMERA 12   "}, {"MON 1  ", "MON 1 "}};
    for (const auto& [first, second] : pairs)
    {
        CSrcDestDeviceList added;
        ASSERT_GE(added.AddDevice(Device(1, first)), 0) << first;
        EXPECT_GE(added.AddDevice(Device(2, second)), 0) << "[" << second << "] is refused";
        CSrcDestDeviceList made;
        ASSERT_GE(made.MakeDevice(first, Row(1)), 0) << first;
        EXPECT_GE(made.MakeDevice(second, Row(2)), 0) << "[" << second << "] is refused";
        for (CSrcDestDeviceList* list : {&added, &made})
        {
            EXPECT_EQ(list->GetUsedCount(), 2) << first;
            EXPECT_EQ(list->FindKeyByName(first), 1) << "[" << first << "]";
            EXPECT_EQ(list->FindKeyByName(second), 2) << "[" << second << "]";
            const CSrcDestDeviceDef* device = std::as_const(*list).GetDeviceByName(second);
            EXPECT_EQ(device != nullptr ? device->key : -1, 2) << "[" << second << "]";
            // Removing the second name from the index must not take the first one's entry with it,
            // although the two differ only in blanks.
            list->GetDeviceByName(second)->longName = "RENAMED";
            EXPECT_EQ(list->FindKeyByName(first), 1) << "[" << first << "]";
            EXPECT_EQ(list->NameExists(first), 1) << "[" << first << "]";
            EXPECT_EQ(list->NameExists(second), 0) << "[" << second << "]";
        }
    }
}

// A panel text drops the blanks that pad an 8-character name, so a name
// read from one finds the device of exactly that name first, else the
// device whose name it is but for that padding; a longer name keeps its
// trailing blanks, and leading blanks and case still count.
TEST(SrcDestDeviceList, ANameReadFromAPanelTextFindsItsPaddedDevice)
{
    constexpr auto kPanelText = CSrcDestDeviceList::TrimmedNameRule::kPanelText;
    CSrcDestDeviceList list;
    for (const auto& [key, name] : std::vector<std::pair<int, std::string>>{{1, "CAMX    "},
                                                                            {2, "CAMERA 1 "},
                                                                            {3, "CAMERA 1"},
                                                                            {4, "VTR  "},
                                                                            {5, "VTR"},
                                                                            {6, "LONGNAME1 "},
                                                                            {7, "GONE    "}})
        list.AddDevice(Device(key, name));
    list.GetDeviceByKey(7)->inUse = 0;

    struct Case
    {
        std::string text;
        int key;
    };
    // "CAMERA 1" finds key 3 by its exact name, although key 2 sits in an earlier slot. "VTR " has
    // no exact match, so the earlier of the two padded matches answers with key 4. "LONGNAME1" has
    // nine characters and does not find the name with a blank behind it.
    const Case cases[] = {
        {"CAMX", 1},       {"CAMX  ", 1},     {"CAMX    ", 1}, {" CAMX", -1}, {"camx", -1},
        {"CAMERA 1", 3},   {"CAMERA 1 ", 2},  {"VTR", 5},      {"VTR ", 4},   {"VTR  ", 4},
        {"LONGNAME1", -1}, {"LONGNAME1 ", 6}, {"GONE", -1},    {"", -1},
    };
    for (const Case& c : cases)
    {
        const CSrcDestDeviceDef* device = list.GetDeviceByTrimmedName(c.text, kPanelText);
        EXPECT_EQ(device != nullptr ? device->key : -1, c.key) << "[" << c.text << "]";
        EXPECT_EQ(list.FindIndexByTrimmedName(c.text, kPanelText) >= 0, c.key != -1) << "[" << c.text << "]";
    }
}

// The rules of the trimmed look-up part where a panel text's reading
// of a name needs it: only the panel-text rule prefers the exact name,
// keeps the trailing blanks of a name longer than 8 characters, passes
// over freed slots and reads the names as the list stored them (at most
// 50 characters); the other finds a device renamed in place by its new
// name, as a rename journal's refresh asks for it.
TEST(SrcDestDeviceList, TheTrimmedLookUpsRulesTellWhatTheyFind)
{
    const std::string shared(50, 'S');
    CSrcDestDeviceList list;
    for (const auto& [key, name] : std::vector<std::pair<int, std::string>>{{1, "CAMX    "},
                                                                            {2, "CAMERA 1 "},
                                                                            {3, "CAMERA 1"},
                                                                            {4, "GONE    "},
                                                                            {5, "CAM    2"},
                                                                            {6, "LONGNAME1 "},
                                                                            {7, shared + "-ONE"},
                                                                            {8, "TAB\t"}})
        list.AddDevice(Device(key, name));
    list.GetDeviceByKey(4)->inUse = 0;
    // Renamed in place on purpose: the panel-text rule goes on finding this device by the name it
    // was stored under, the other two by the new one.
    list.GetDeviceByKey(5)->longName = "CAMERA 2";

    struct Case
    {
        std::string name;
        int anySlotKey;
        int panelTextKey;
        int usedBlankTrimmedKey;
    };
    // The three keys stand for the three rules in the order of the fields above. For "CAMERA 1"
    // they are 2, 3 and 2, as only the panel-text rule puts the exact name first. "TAB" shows that
    // the last rule trims blanks but not tabs.
    const Case cases[] = {
        {"CAMX", 1, 1, 1},          {"CAMX    ", 1, 1, 1},        {" CAMX", -1, -1, -1},   {"camx", -1, -1, -1},
        {"CAMERA 1", 2, 3, 2},      {"CAMERA 1 ", 2, 2, 2},       {"LONGNAME1", 6, -1, 6}, {"LONGNAME1 ", 6, 6, 6},
        {"GONE", 4, -1, -1},        {"CAMERA 2", 5, -1, 5},       {"CAM    2", -1, 5, -1}, {"CAM 2", -1, -1, -1},
        {shared + "-ONE", 7, 7, 7}, {shared + "-TWO", -1, 7, -1}, {"TAB", 8, 8, -1},       {"TAB\t  ", 8, 8, 8},
        {"", -1, -1, -1},
    };
    using Rule = CSrcDestDeviceList::TrimmedNameRule;
    for (const Case& c : cases)
    {
        EXPECT_EQ(list.FindKeyByTrimmedName(c.name), c.anySlotKey) << "[" << c.name << "]";
        EXPECT_EQ(list.FindKeyByTrimmedName(c.name, Rule::kPanelText), c.panelTextKey) << "[" << c.name << "]";
        EXPECT_EQ(list.FindKeyByTrimmedName(c.name, Rule::kUsedBlankTrimmed), c.usedBlankTrimmedKey)
            << "[" << c.name << "]";
    }
}

// The trimmed look-ups, answered from a table kept between changes, give
// the answers of a scan of the slots after any change: names stored,
// renamed in place (also while the record is still held), freed, cleared,
// grown into new slots or removed, trailing blanks and tabs included.
TEST(SrcDestDeviceList, TrimmedLookUpsAnswerAsAScanAfterAnyChanges)
{
    using Rule = CSrcDestDeviceList::TrimmedNameRule;
    const auto scan = [](const CSrcDestDeviceList& list, std::string_view name, Rule rule)
    {
        const auto blankTrimmed = [](std::string_view text)
        {
            // For a text of blanks only, the search returns npos; adding 1 wraps to 0 and gives an
            // empty text.
            return text.substr(0, text.find_last_not_of(' ') + 1);
        };
        for (int slot = 0; slot < list.GetDeviceSlotCount(); ++slot)
        {
            const CSrcDestDeviceDef& device = *list.GetDeviceAt(slot);
            // Under kAnySlot inUse is not looked at, so an empty name is found in the first slot
            // without a name, even one that is free. The other rule asks for a used slot and trims
            // blanks only.
            const bool named = rule == Rule::kAnySlot
                                   ? CSrcDestDeviceList::WithoutTrailingSpace(device.longName) ==
                                         CSrcDestDeviceList::WithoutTrailingSpace(name)
                                   : device.inUse != 0 && blankTrimmed(device.longName) == blankTrimmed(name);
            if (named)
                return slot;
        }
        return -1;
    };
    // The variants of MON differ only in blanks and tabs, so the two rules often give different
    // slots for the same name.
    const std::vector<std::string> names = {"MON", "MON ", "MON\t", "MON\t ", "", " MON", "VTR 2", "VTR 2  "};
    std::mt19937 random(93);
    const auto pick = [&random](int below)
    {
        return static_cast<int>(random() % static_cast<unsigned>(below));
    };
    // Leaves out kPanelText, which the scan does not model. A failed ASSERT only leaves this
    // lambda, so the callers wrap it in ASSERT_NO_FATAL_FAILURE to end the test.
    const auto probe = [&](const CSrcDestDeviceList& list, int step)
    {
        for (const std::string& name : names)
            for (const Rule rule : {Rule::kAnySlot, Rule::kUsedBlankTrimmed})
                ASSERT_EQ(list.FindIndexByTrimmedName(name, rule), scan(list, name, rule))
                    << "step " << step << " [" << name << "] rule " << static_cast<int>(rule);
    };
    CSrcDestDeviceList list;
    for (int step = 0; step < 2000; ++step)
    {
        const std::string& name = names[static_cast<std::size_t>(pick(static_cast<int>(names.size())))];
        const int slot = pick(list.GetDeviceSlotCount() + 1);
        switch (pick(7))
        {
        case 0:
            list.AddDevice(Device(pick(1000), name));
            break;
        case 1:
            list.SetDeviceAt(slot, Device(pick(1000), name));
            break;
        case 2:
            if (SrcDestDeviceEdit device = list.GetDeviceAt(slot); device != nullptr)
                device->longName = name;
            break;
        case 3:
            if (SrcDestDeviceEdit device = list.GetDeviceAt(slot); device != nullptr)
            {
                // The name with an X is in none of the probes, so while the record is held its
                // former name must already be gone from the table.
                device->longName = name + "X";
                ASSERT_NO_FATAL_FAILURE(probe(list, step));
                device->inUse = 1 - device->inUse;
            }
            break;
        case 4:
            list.MakeDevice(name, Row(pick(1000)));
            break;
        default:
            if (pick(40) == 0)
                (pick(2) == 0 ? list.Clear() : list.RemoveAll());
            break;
        }
        // Asking after each step makes the kept table current each time, so the next change has to
        // put it out of date again.
        ASSERT_NO_FATAL_FAILURE(probe(list, step));
    }
}

TEST(SrcDestDeviceList, ChangeCounterWrapsFromFourThousandToOne)
{
    CSrcDestDeviceList list;
    list.NoteChange();
    EXPECT_EQ(list.GetChangeCounter(), 1);
    // The counter goes from 3999 to 4000 and then to 1, never back to 0, which is the value Clear
    // leaves. A value set above the limit, such as 4001, also goes on with 1.
    list.SetChangeCounter(3999);
    list.NoteChange();
    EXPECT_EQ(list.GetChangeCounter(), 4000);
    list.NoteChange();
    EXPECT_EQ(list.GetChangeCounter(), 1);
    list.SetChangeCounter(4001);
    list.NoteChange();
    EXPECT_EQ(list.GetChangeCounter(), 1);
}

TEST(IndexAllocator, MarksOnlyKeysZeroToThreeThousandSeventyOne)
{
    CIndexAllocator marks;
    // Keys outside 0 to 3071 are ignored without an error, and asking for them gives false.
    // Releasing such a key does nothing either.
    for (int key : {-1, 0, 3071, 3072, 5000})
        marks.Reserve(key);
    EXPECT_FALSE(marks.IsReserved(-1));
    EXPECT_TRUE(marks.IsReserved(0));
    EXPECT_TRUE(marks.IsReserved(3071));
    EXPECT_FALSE(marks.IsReserved(3072));
    marks.Release(0);
    marks.Release(3072);
    EXPECT_FALSE(marks.IsReserved(0));
    marks.ReleaseAll();
    EXPECT_FALSE(marks.IsReserved(3071));
}

TEST(SrcDestDeviceList, StoringSetsTheLookupNameAndCopiesLeaveItOut)
{
    CSrcDestDeviceList list;
    CSrcDestDeviceDef device = Device(3, "CAM 3");
    device.optionE = 9;
    device.sync = 2;
    // Storing marks the record as used, whatever the caller's copy says.
    device.inUse = 0;
    list.AddDevice(device);
    const CSrcDestDeviceDef* stored = list.GetDeviceByKey(3);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetLookupName(), "CAM 3");
    EXPECT_EQ(stored->inUse, 1);
    EXPECT_EQ(stored->optionE, 0); // storing assigns, which leaves option E and sync
    EXPECT_EQ(stored->sync, 0);

    list.GetDeviceByKey(3)->optionE = 4;
    CSrcDestDeviceDef copy;
    // Copying out does take option E, unlike storing. The look-up name stays behind in the list,
    // so the copy's is empty.
    ASSERT_EQ(list.GetDeviceCopy(3, copy), 1);
    EXPECT_EQ(copy.longName, "CAM 3");
    EXPECT_EQ(copy.optionE, 4);
    EXPECT_EQ(copy.GetLookupName(), "");
}

TEST(SrcDestDeviceList, CopyFromTakesNamesKeysLevelsAndOptionsOnly)
{
    CSrcDestDeviceList source;
    CSrcDestDeviceDef device = Device(4, "SRC 4", "S4");
    device.levels[2] = 8;
    device.optionB = 2;
    device.group = 6;
    device.description = "desk";
    source.AddDevice(device);

    CSrcDestDeviceList target = ListWithKeys({1, 2});
    // Gives the target's slot 0 a group of its own, to show that copying leaves it there.
    target.GetDeviceAt(0)->group = 9;
    target.CopyFrom(source);

    EXPECT_EQ(target.GetDeviceSlotCount(), 10);
    const CSrcDestDeviceDef* copied = target.GetDeviceByKey(4);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->longName, "SRC 4");
    EXPECT_EQ(copied->shortName, "S4");
    EXPECT_EQ(copied->levels[2], 8);
    EXPECT_EQ(copied->optionB, 2);
    EXPECT_EQ(copied->GetLookupName(), "SRC 4");
    // The 9 is the target's old value, not the 6 of the source: the copy goes into the existing
    // record and leaves the members it does not take.
    EXPECT_EQ(copied->group, 9);
    EXPECT_EQ(copied->description, "");
    EXPECT_EQ(target.FindKeyByName("SRC 4"), 4);
    // The source has no device in slot 1, so the target's second device is no longer found after
    // copying.
    EXPECT_EQ(target.FindIndexByKey(2), -1);
}
