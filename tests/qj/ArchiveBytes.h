#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Builds expected archive bytes by hand, field by field, from the stored
// form: little-endian int32, length-prefixed texts, class tags.
class ArchiveBytes
{
public:
    ArchiveBytes& Int(int32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes_.push_back(static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF));
        return *this;
    }
    ArchiveBytes& Ints(std::initializer_list<int32_t> values)
    {
        for (int32_t value : values)
            Int(value);
        return *this;
    }
    ArchiveBytes& Text(const std::string& text)
    {
        bytes_.push_back(static_cast<char>(text.size()));
        bytes_ += text;
        return *this;
    }
    // First appearance of a class in the archive, schema 1.
    ArchiveBytes& NewClass(const std::string& name)
    {
        Word(0xFFFF).Word(1).Word(static_cast<uint16_t>(name.size()));
        bytes_ += name;
        return *this;
    }
    ArchiveBytes& KnownClass(int index) { return Word(static_cast<uint16_t>(0x8000 + index)); }
    // A count header of the new-value texts.
    ArchiveBytes& Header(int version, int count)
    {
        Int(version).Text("00.01").Text("").Text("Blank").Text("Blank");
        return Ints({0, 0, count, 0});
    }
    const std::string& Bytes() const { return bytes_; }

private:
    ArchiveBytes& Word(uint16_t value)
    {
        bytes_.push_back(static_cast<char>(value & 0xFF));
        bytes_.push_back(static_cast<char>(value >> 8));
        return *this;
    }

    std::string bytes_;
};
