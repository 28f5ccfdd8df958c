#pragma once

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <utility>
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
                return at < dense_.size() ? dense_[at].first : -1;
            }
        }
        const auto found = sparse_.find(value);
        return found == sparse_.end() ? -1 : found->second.first;
    }

    void Add(const Value& value, int slot) { SlotsOf(value).Add(slot); }

    void Remove(const Value& value, int slot)
    {
        Slots& slots = SlotsOf(value);
        slots.Remove(slot);
        if (slots.first < 0 && !IsDense(value))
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

    // The slots holding one value in slot order: the first one apart, so
    // that a value held once, the usual case, needs no list of its own.
    struct Slots
    {
        int first = -1;
        std::vector<int> others;

        void Add(int slot)
        {
            if (first < 0 || slot < first)
                std::swap(first, slot);
            if (slot >= 0)
                others.insert(std::lower_bound(others.begin(), others.end(), slot), slot);
        }

        void Remove(int slot)
        {
            if (slot == first)
            {
                first = others.empty() ? -1 : others.front();
                if (!others.empty())
                    others.erase(others.begin());
                return;
            }
            const auto at = std::lower_bound(others.begin(), others.end(), slot);
            if (at != others.end() && *at == slot)
                others.erase(at);
        }
    };

    static bool IsDense([[maybe_unused]] const Value& value)
    {
        if constexpr (std::is_integral_v<Value>)
            return value >= 0 && value < kDenseLimit;
        else
            return false;
    }

    Slots& SlotsOf(const Value& value)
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

    std::vector<Slots> dense_;
    // Never holds a value without slots.
    std::unordered_map<Value, Slots> sparse_;
};
