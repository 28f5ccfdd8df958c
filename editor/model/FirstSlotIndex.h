#pragma once

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Remembers, per value, every slot of a table that holds it, in slot order,
// so that the first slot holding a value is found without scanning the
// table. The table tells it each slot that starts or stops holding a value.
// Small non-negative numbers (device keys) are kept in an array indexed by
// the number, the rest in a hash map.
template <typename Value>
class FirstSlotIndex
{
public:
    // The first slot holding the value, or -1.
    int First(const Value& value) const
    {
        if constexpr (std::is_integral_v<Value>)
        {
            if (IsDense(value))
            {
                const auto at = static_cast<std::size_t>(value);
                return at < dense_.size() && !dense_[at].empty() ? dense_[at].front() : -1;
            }
        }
        const auto found = sparse_.find(value);
        return found == sparse_.end() ? -1 : found->second.front();
    }

    void Add(const Value& value, int slot)
    {
        std::vector<int>& slots = SlotsOf(value);
        slots.insert(std::lower_bound(slots.begin(), slots.end(), slot), slot);
    }

    void Remove(const Value& value, int slot)
    {
        std::vector<int>& slots = SlotsOf(value);
        const auto at = std::lower_bound(slots.begin(), slots.end(), slot);
        if (at != slots.end() && *at == slot)
            slots.erase(at);
        if (slots.empty() && !IsDense(value))
            sparse_.erase(value);
    }

    void Clear()
    {
        dense_.clear();
        sparse_.clear();
    }
    void Reserve([[maybe_unused]] std::size_t values)
    {
        if constexpr (!std::is_integral_v<Value>)
            sparse_.reserve(values);
    }

private:
    static constexpr long kDenseLimit = 4096;

    static bool IsDense([[maybe_unused]] const Value& value)
    {
        if constexpr (std::is_integral_v<Value>)
            return value >= 0 && value < kDenseLimit;
        else
            return false;
    }

    std::vector<int>& SlotsOf(const Value& value)
    {
        if constexpr (std::is_integral_v<Value>)
        {
            if (IsDense(value))
            {
                const auto at = static_cast<std::size_t>(value);
                if (at >= dense_.size())
                    dense_.resize(at + 1);
                return dense_[at];
            }
        }
        return sparse_[value];
    }

    std::vector<std::vector<int>> dense_;
    // Never holds an empty slot list.
    std::unordered_map<Value, std::vector<int>> sparse_;
};
