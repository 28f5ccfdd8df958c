#pragma once

#include <array>
#include <string>

// One line of an edited source/destination list as read back: the index,
// the names split into group and extension, the description and the level
// slots; the status bits say why a line was refused.
struct devImpEntry
{
    static constexpr int kLevelCount = 16;
    static constexpr int kName8TooLong = 0x01;
    static constexpr int kName8Empty = 0x02;
    static constexpr int kName4TooLong = 0x04;
    // The panel texts could not read the 8-character name back.
    static constexpr int kName8Unreadable = 0x08;
    static constexpr int kName4Empty = 0x10;
    static constexpr int kInvalidIndex = 0x40;
    static constexpr int kDuplicatedIndex = 0x80;

    devImpEntry() { levels.fill(-1); }

    int entryKey = -1;
    int index = -1;
    int groupId = -1;
    int group4Id = -1;
    std::string name8;
    std::string name4;
    std::string group8;
    std::string group4;
    std::string ext8;
    std::string ext4;
    std::string description;
    std::string indexText;
    std::array<int, kLevelCount> levels{};
    int status = 0;
};
