#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Remembers, per value, every slot of a table that holds it, so that the
// first slot holding a value is found without scanning the table. The table
// tells it each slot that starts or stops holding a value; a slot holds one
// value at a time. Small non-negative numbers (device keys) are kept in an
// array indexed by the number; other values as (hash, slot) places found by
// the value's hash, the table's own record of the slot telling whether it
// holds the value: no copy of a value is kept and no allocation made per
// value, as the largest device lists are read thousands of names at a time.
template <typename Value>
class FirstSlotIndex
{
public:
    // What a look-up takes: a text is looked up without a copy of it.
    using Lookup = std::conditional_t<std::is_same_v<Value, std::string>, std::string_view, Value>;

    // The first slot holding the value, or -1. holds(slot) tells whether a
    // slot given to Add with a value of the same hash holds this value.
    template <class Holds>
    int First(Lookup value, const Holds& holds) const
    {
        if constexpr (std::is_integral_v<Value>)
        {
            if (IsDense(value))
            {
                const auto at = static_cast<std::size_t>(value);
                return at < dense_.size() ? dense_[at].first : -1;
            }
        }
        return FirstHashed(value, holds);
    }

    void Add(Lookup value, int slot)
    {
        if constexpr (std::is_integral_v<Value>)
        {
            if (IsDense(value))
                return DenseSlots(value).Add(slot);
        }
        AddHashed(HashOf(value), slot);
    }

    void Remove(Lookup value, int slot)
    {
        if constexpr (std::is_integral_v<Value>)
        {
            if (IsDense(value))
                return DenseSlots(value).Remove(slot);
        }
        RemoveHashed(HashOf(value), slot);
    }

    // Forgets every value; the room reserved stays.
    void Clear()
    {
        dense_.clear();
        for (Place& place : places_)
            place.slot = kNoSlot;
        hashedCount_ = 0;
    }

    // Room for that many hashed values without growing.
    void Reserve(std::size_t values)
    {
        std::size_t room = kFirstRoom;
        while (room < values * 2)
            room *= 2;
        if (room > places_.size())
            Rehash(room);
    }

private:
    static constexpr long kDenseLimit = 4096;
    static constexpr int kNoSlot = -1;
    static constexpr std::size_t kFirstRoom = 16;

    // The slots holding one small number in slot order: the first one apart,
    // so that a value held once, the usual case, needs no list of its own.
    struct Slots
    {
        int first = kNoSlot;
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
                first = others.empty() ? kNoSlot : others.front();
                if (!others.empty())
                    others.erase(others.begin());
                return;
            }
            const auto at = std::lower_bound(others.begin(), others.end(), slot);
            if (at != others.end() && *at == slot)
                others.erase(at);
        }
    };

    // One slot holding a value with the hash; an empty place has no slot. The places are probed one after the other
    // from the hash's place (at most half are used), and no empty place
    // lies between a used one and its hash's. The places are small so that
    // a probe, which mostly finds no value, looks at little memory.
    struct Place
    {
        std::uint32_t hash = 0;
        int slot = kNoSlot;
    };

    static bool IsDense([[maybe_unused]] Lookup value)
    {
        if constexpr (std::is_integral_v<Value>)
            return value >= 0 && value < kDenseLimit;
        else
            return false;
    }

    static std::uint32_t HashOf(Lookup value)
    {
        if constexpr (std::is_same_v<Lookup, std::string_view>)
            return TextHash(value);
        else
            return static_cast<std::uint32_t>(std::hash<Lookup>{}(value));
    }

    // A text taken eight bytes at a time, each word mixed in by a multiply;
    // the high half of the last product, to which every byte contributes,
    // is the hash. Device names mostly fit one or two words, where a
    // general byte hash costs several times more.
    static std::uint32_t TextHash(std::string_view text)
    {
        constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
        constexpr std::size_t kWord = sizeof(std::uint64_t);
        std::uint64_t hash = text.size() * kMultiplier;
        std::size_t at = 0;
        for (; at + kWord <= text.size(); at += kWord)
            hash = (hash ^ (hash >> 29) ^ WordAt(text, at, kWord)) * kMultiplier;
        if (at < text.size())
            hash = (hash ^ (hash >> 29) ^ WordAt(text, at, text.size() - at)) * kMultiplier;
        return static_cast<std::uint32_t>(hash >> 32);
    }

    static std::uint64_t WordAt(std::string_view text, std::size_t at, std::size_t length)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, length);
        return word;
    }

    Slots& DenseSlots(Lookup value)
    {
        const auto at = static_cast<std::size_t>(value);
        if (at >= dense_.size())
            dense_.resize(at + 1);
        return dense_[at];
    }

    std::size_t Next(std::size_t place) const { return (place + 1) & (places_.size() - 1); }
    std::size_t Home(std::uint32_t hash) const { return hash & (places_.size() - 1); }

    // A value held by several slots has a place for each: the least slot
    // among them answers.
    template <class Holds>
    int FirstHashed(Lookup value, const Holds& holds) const
    {
        if (hashedCount_ == 0)
            return kNoSlot;
        const std::uint32_t hash = HashOf(value);
        int first = kNoSlot;
        for (std::size_t place = Home(hash); places_[place].slot != kNoSlot; place = Next(place))
        {
            const int slot = places_[place].slot;
            if (places_[place].hash == hash && (first == kNoSlot || slot < first) && holds(slot))
                first = slot;
        }
        return first;
    }

    void AddHashed(std::uint32_t hash, int slot)
    {
        if ((hashedCount_ + 1) * 2 > places_.size())
            Rehash(std::max(kFirstRoom, places_.size() * 2));
        std::size_t place = Home(hash);
        while (places_[place].slot != kNoSlot)
            place = Next(place);
        places_[place] = Place{hash, slot};
        ++hashedCount_;
    }

    void RemoveHashed(std::uint32_t hash, int slot)
    {
        if (hashedCount_ == 0)
            return;
        for (std::size_t place = Home(hash); places_[place].slot != kNoSlot; place = Next(place))
        {
            if (places_[place].slot == slot)
            {
                Vacate(place);
                --hashedCount_;
                return;
            }
        }
    }

    // Empties a place and moves later entries of its run back into it where
    // their probe would otherwise start after the gap.
    void Vacate(std::size_t gap)
    {
        for (std::size_t place = Next(gap); places_[place].slot != kNoSlot; place = Next(place))
        {
            const std::size_t home = Home(places_[place].hash);
            const bool homeInGapToPlace = gap <= place ? (home > gap && home <= place) : (home > gap || home <= place);
            if (homeInGapToPlace)
                continue;
            places_[gap] = places_[place];
            gap = place;
        }
        places_[gap].slot = kNoSlot;
    }

    void Rehash(std::size_t room)
    {
        std::vector<Place> oldPlaces(room);
        oldPlaces.swap(places_);
        for (const Place& old : oldPlaces)
        {
            if (old.slot == kNoSlot)
                continue;
            std::size_t place = Home(old.hash);
            while (places_[place].slot != kNoSlot)
                place = Next(place);
            places_[place] = old;
        }
    }

    std::vector<Slots> dense_;
    // Empty or a power of two in size.
    std::vector<Place> places_;
    std::size_t hashedCount_ = 0;
};
