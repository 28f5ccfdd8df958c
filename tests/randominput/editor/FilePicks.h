#pragma once

#include <array>
#include <filesystem>
#include <random>
#include <string>

// The odd files the random user gives a dialog that asks for a file to
// read, each made anew in a folder of their own when picked: none is a file
// any command reads, so each must be refused and change nothing.
class FilePicks
{
public:
    enum class Odd
    {
        kPipe,
        kFolder,
        kEmpty,
        kRandomBytes,
        // Larger than any file a command reads, without taking the disk's room.
        kHuge,
        // Random bytes that are gone once the dialog has taken the pick.
        kVanishing,
    };
    static constexpr std::array<Odd, 6> kAll{Odd::kPipe,        Odd::kFolder, Odd::kEmpty,
                                             Odd::kRandomBytes, Odd::kHuge,   Odd::kVanishing};

    explicit FilePicks(std::filesystem::path folder);

    // The path of a new file of that kind with the extension; empty when it
    // could not be made.
    std::string Make(Odd kind, const std::string& extension, std::mt19937_64& random);
    static const char* Name(Odd kind);

private:
    // A pick of the set PickedFiles makes.
    static std::string OneOf(Odd kind, const std::filesystem::path& folder, const std::string& extension);

    std::filesystem::path folder_;
    int made_ = 0;
};
