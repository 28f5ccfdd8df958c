#include "FirstSlotIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
// Slots start and stop holding random values, one value a slot at a time,
// and every look-up is compared with the least slot that holds the value.
// Values that share a hash place and runs that wrap round the end of the
// places come up often with so few places.
template <typename Value>
void CheckAgainstSets(const std::vector<Value>& values, unsigned seed)
{
    constexpr int kSlots = 200;
    std::mt19937 random(seed);
    FirstSlotIndex<Value> index;
    std::map<int, Value> valueOfSlot;
    for (int step = 0; step < 8000; ++step)
    {
        const int slot = static_cast<int>(random() % kSlots);
        if (const auto held = valueOfSlot.find(slot); held != valueOfSlot.end())
        {
            index.Remove(held->second, slot);
            valueOfSlot.erase(held);
        }
        else
        {
            const Value& value = values[random() % values.size()];
            index.Add(value, slot);
            valueOfSlot.emplace(slot, value);
        }
        if (random() % 2000 == 0)
        {
            index.Clear();
            valueOfSlot.clear();
        }
        for (const Value& value : values)
        {
            int first = -1;
            for (const auto& [held, heldValue] : valueOfSlot)
                if (heldValue == value && (first < 0 || held < first))
                    first = held;
            const auto holds = [&valueOfSlot, &value](int held)
            {
                return valueOfSlot.at(held) == value;
            };
            ASSERT_EQ(index.First(value, holds), first) << "step " << step;
        }
    }
}
} // namespace

TEST(FirstSlotIndex, AnswersTheLeastSlotOfEachNumberThroughAddsAndRemoves)
{
    CheckAgainstSets<int>({-7, -1, 0, 1, 17, 4095, 4096, 4112, 5000, 70000, 70016, 1 << 30}, 52);
}

TEST(FirstSlotIndex, AnswersTheLeastSlotOfEachNameThroughAddsAndRemoves)
{
    std::vector<std::string> names = {"", "CAM 1", "CAM 2", "VTR", std::string(50, 'N'), "CAM 1 "};
    for (int number = 0; number < 30; ++number)
        names.push_back("SRC" + std::to_string(number));
    CheckAgainstSets<std::string>(names, 53);
}
