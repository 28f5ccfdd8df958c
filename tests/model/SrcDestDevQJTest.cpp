/*
 * Pins the archive bytes of a CSrcDestDevQJ and checks loading and resetting it. Entry makes a
 * record and EntryFields spells out the bytes it must store, so the two have to change together.
 * The same Serialize call stores into an empty CArchive and loads from one built on bytes.
 */
#include "CArchive.h"
#include "CSrcDestDevQJ.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Lowest byte first. Shifting an unsigned copy keeps the sign out of it, so -1 gives four FF
// bytes.
std::string Int32(int value)
{
    const auto bits = static_cast<unsigned>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
            static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
}

std::string EntryFields()
{
    // Each text has its length in front, so six characters take seven bytes. The literal is split
    // because the hex escape would otherwise take the C and A as further digits.
    std::string bytes = Int32(0) + Int32(7) +
                        std::string("\x06"
                                    "CAM  7",
                                    7) +
                        std::string("\x02"
                                    "C7",
                                    3) +
                        Int32(1) + Int32(-1) + Int32(12);
    for (int level = 1; level < 16; ++level)
        bytes += Int32(-1);
    // The explicit length keeps the zero byte, which would otherwise end the string at once.
    return bytes + Int32(1) + std::string("\x00", 1);
}

CSrcDestDevQJ Entry()
{
    CSrcDestDevQJ entry;
    entry.key = 7;
    entry.longName = "CAM  7";
    entry.shortName = "C7";
    entry.group = 1;
    entry.levels[0] = 12;
    entry.definedFlag = 1;
    // Differs from the default of 1, so the loading test can show that it is not stored.
    entry.presentFlag = 0;
    return entry;
}
} // namespace

TEST(SrcDestDevQJ, ArchiveFormIsTheClassTagThenTheFieldsInOrder)
{
    CSrcDestDevQJ first = Entry();
    CSrcDestDevQJ second = Entry();
    CArchive archive;
    first.Serialize(archive);
    second.Serialize(archive);

    // A class met for the first time is written as FFFF, schema 1, the name length 13 and the
    // name; the second record only refers back to it.
    const std::string newClassTag = std::string("\xFF\xFF\x01\x00\x0D\x00", 6) + "CSrcDestDevQJ";
    const std::string knownClassTag("\x01\x80", 2);
    EXPECT_EQ(archive.Bytes(), newClassTag + EntryFields() + knownClassTag + EntryFields());
}

TEST(SrcDestDevQJ, LoadingRestoresEveryStoredFieldButNotThePresentFlag)
{
    CSrcDestDevQJ stored = Entry();
    CArchive out;
    stored.Serialize(out);

    CArchive in(out.Bytes());
    CSrcDestDevQJ loaded;
    loaded.Serialize(in);
    EXPECT_EQ(loaded.key, 7);
    EXPECT_EQ(loaded.GetName8(), "CAM  7");
    EXPECT_EQ(loaded.GetName4(), "C7");
    EXPECT_EQ(loaded.group, 1);
    EXPECT_EQ(loaded.shortGroup, -1);
    EXPECT_EQ(loaded.levels, stored.levels);
    EXPECT_EQ(loaded.definedFlag, 1);
    EXPECT_EQ(loaded.presentFlag, 1);
    EXPECT_TRUE(in.IsAtEnd());
}

TEST(SrcDestDevQJ, ATruncatedOrForeignArchiveFailsToLoad)
{
    CSrcDestDevQJ stored = Entry();
    CArchive out;
    stored.Serialize(out);
    const std::string bytes = out.Bytes();

    // Cuts the final byte and half of the defined flag.
    CArchive truncated(bytes.substr(0, bytes.size() - 3));
    CSrcDestDevQJ loaded;
    EXPECT_THROW(loaded.Serialize(truncated), CArchiveException);

    // The fields behind the tag are valid, so only the class name can make this load fail.
    CArchive foreign(std::string("\xFF\xFF\x01\x00\x03\x00"
                                 "Foo",
                                 9) +
                     EntryFields());
    EXPECT_THROW(loaded.Serialize(foreign), CArchiveException);
}

TEST(SrcDestDevQJ, ResetRestoresTheDefaults)
{
    CSrcDestDevQJ entry = Entry();
    entry.Reset();
    EXPECT_EQ(entry.kindWord, 0);
    EXPECT_EQ(entry.key, -1);
    EXPECT_EQ(entry.GetName8(), "");
    EXPECT_EQ(entry.levels[0], -1);
    EXPECT_EQ(entry.definedFlag, 0);
    EXPECT_EQ(entry.presentFlag, 1);
}
