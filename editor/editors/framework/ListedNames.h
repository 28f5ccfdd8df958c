#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The device names a section of a panel text lists, in the order listed,
// kept together in one buffer: a section lists thousands, and a string of
// its own for each, or a library call to copy each, costs more than reading
// the name.
class ListedNames
{
public:
    // The names of a list kept name by name.
    static ListedNames Of(const std::vector<std::string>& names);

    void Clear();
    void Add(std::string_view name)
    {
        if (text_.size() - used_ < name.size())
            text_.resize(2 * (text_.size() + name.size()));
        CopyBytes(text_.data() + used_, name.data(), name.size());
        used_ += name.size();
        ends_.push_back(static_cast<std::uint32_t>(used_));
    }
    std::size_t Size() const { return ends_.size(); }
    std::string_view operator[](std::size_t index) const;
    bool Contains(std::string_view name) const;

private:
    template <class Word>
    static void CopyWord(char* to, const char* from)
    {
        Word word;
        std::memcpy(&word, from, sizeof word);
        std::memcpy(to, &word, sizeof word);
    }
    // Words that overlap where the size is no multiple of theirs, never
    // reading or writing past the size.
    static void CopyBytes(char* to, const char* from, std::size_t size)
    {
        if (size >= 8)
        {
            for (std::size_t at = 0; at + 8 < size; at += 8)
                CopyWord<std::uint64_t>(to + at, from + at);
            CopyWord<std::uint64_t>(to + size - 8, from + size - 8);
        }
        else if (size >= 4)
        {
            CopyWord<std::uint32_t>(to, from);
            CopyWord<std::uint32_t>(to + size - 4, from + size - 4);
        }
        else if (size > 0)
        {
            to[0] = from[0];
            to[size / 2] = from[size / 2];
            to[size - 1] = from[size - 1];
        }
    }

    std::string text_;
    std::size_t used_ = 0;
    // Where each name ends in text_; it starts where the one before ends.
    std::vector<std::uint32_t> ends_;
};
