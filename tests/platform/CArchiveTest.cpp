/*
 * Pins down the archive's byte format: values are stored in one CArchive, its bytes are compared
 * with literals, and a second CArchive made from those bytes loads them again. The constructor
 * fixes the direction, so a round trip takes two objects. Reads have to follow the order of the
 * writes, since plain numbers carry neither a type nor a name. Failures arrive as
 * CArchiveException, which CauseOf turns into a value that a table of cases can compare.
 */
#include "CArchive.h"

#include "TestFiles.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

// Takes ints so that values above 0x7F can stand in braces without a narrowing error where char is
// signed; the cast keeps the low eight bits.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

// Runs the action and gives the cause of the CArchiveException it throws. When nothing is thrown,
// ADD_FAILURE has already failed the test, so a case that expects badFormat cannot pass through
// the value returned at the end. Exceptions of other types are not caught here.
CArchiveException::Cause CauseOf(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const CArchiveException& e)
    {
        return e.GetCause();
    }
    ADD_FAILURE() << "no CArchiveException";
    return CArchiveException::badFormat;
}

// The second argument is the schema number stored in the class tag, the third the base class.
// Loading a tag gives back one of these very objects, which is why the tests compare addresses.
const CArchiveClass kPanelClass("CTestPanel", 1);
const CArchiveClass kMenuClass("CTestMenu", 1);
const CArchiveClass kSpecialMenuClass("CTestSpecialMenu", 1, &kMenuClass);

} // namespace

TEST(CArchive, NumbersAreLittleEndian)
{
    CArchive ar;
    // The casts choose the overload and with it the stored width: 4 + 4 + 2 + 1 + 4 = 15 bytes,
    // with no padding between them.
    ar << int32_t(7) << int32_t(-2) << uint16_t(0x1234) << uint8_t(0xAB) << uint32_t(0xCAFEBEEF);
    EXPECT_EQ(ar.Bytes(), Bytes({7, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0xAB, 0xEF, 0xBE, 0xFE, 0xCA}));

    CArchive in(ar.Bytes());
    int32_t a, b;
    uint16_t c;
    uint8_t d;
    uint32_t e;
    in >> a >> b >> c >> d >> e;
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 0x1234);
    EXPECT_EQ(d, 0xAB);
    EXPECT_EQ(e, 0xCAFEBEEFu);
    EXPECT_TRUE(in.IsAtEnd());
}

TEST(CArchive, TextLengthPrefixChangesAt255And0xFFFE)
{
    // One byte holds a length up to 254. From 255 on, 0xFF comes first and 16 bits follow, and
    // from 0xFFFE on, 0xFF and 0xFFFF come before 32 bits. The 16-bit form stops at 0xFFFD because
    // 0xFFFE in that place marks wide text.
    const struct
    {
        size_t length;
        std::string prefix;
    } cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {0xFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x10000, Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00})},
    };
    for (const auto& c : cases)
    {
        const std::string text(c.length, '\xE9');
        CArchive ar;
        ar << text;
        EXPECT_EQ(ar.Bytes(), c.prefix + text) << c.length;

        // A record written in one piece stores its texts alike.
        CArchive piece;
        const size_t size = CArchive::StoredSize(text);
        EXPECT_EQ(size, c.prefix.size() + text.size()) << c.length;
        // Extend makes room inside the archive and PutString returns the position after the last
        // byte it wrote. StoredSize must therefore count the same prefix that PutString writes: a
        // text of 255 bytes takes 3 + 255 = 258.
        const uint8_t* end = CArchive::PutString(piece.Extend(size), text);
        EXPECT_EQ(end, reinterpret_cast<const uint8_t*>(piece.Bytes().data()) + size) << c.length;
        EXPECT_EQ(piece.Bytes(), ar.Bytes()) << c.length;

        CArchive in(ar.Bytes());
        EXPECT_EQ(in.ReadString(), text) << c.length;
        EXPECT_TRUE(in.IsAtEnd());
    }
}

TEST(CArchive, ReadsTheLongerLengthFormsOfShortTexts)
{
    // Storing would give both texts a one-byte length, but the reader goes by the marker and not
    // by the size: FF 03 00 is 3 in the 16-bit form, and FF FF FF 02 00 00 00 is 2 in the 32-bit
    // form.
    CArchive in(Bytes({0xFF, 0x03, 0x00, 'a', 'b', 'c', 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 'x', 'y'}));
    EXPECT_EQ(in.ReadString(), "abc");
    EXPECT_EQ(in.ReadString(), "xy");
}

TEST(CArchive, DocumentHeaderBytes)
{
    CArchive ar;
    ar << int32_t(7) << std::string("c:\\qvl") << std::string() << std::string("temp") << std::string("rostedit")
       << std::string("logicalDestDevices") << std::string("logicalSourceDevices") << std::string() << int32_t(0)
       << std::string();
    // An empty text is a single zero byte. The six zeros at the end are thus an empty text, the
    // four bytes of the number 0 and another empty text.
    const std::string expected = Bytes({7, 0, 0, 0, 6}) + "c:\\qvl" + Bytes({0, 4}) + "temp" + Bytes({8}) + "rostedit" +
                                 Bytes({18}) + "logicalDestDevices" + Bytes({20}) + "logicalSourceDevices" +
                                 Bytes({0, 0, 0, 0, 0, 0});
    EXPECT_EQ(ar.Bytes(), expected);
    EXPECT_EQ(ar.Bytes().size(), 72u);
}

TEST(CArchive, LoadingPastTheEndFailsClearly)
{
    // The length 0xFFFFFFFF with nothing behind it has to end as endOfFile; a failed allocation
    // would be another exception type, which CauseOf lets through. The wide text has all its bytes
    // present, so its badFormat comes from the 0xFFFE marker and not from running out of data.
    const struct
    {
        const char* what;
        std::string bytes;
        std::function<void(CArchive&)> read;
        CArchiveException::Cause cause;
    } cases[] = {
        {"int32 from 3 bytes", Bytes({1, 2, 3}), [](CArchive& a) { a.ReadInt32(); }, CArchiveException::endOfFile},
        {"empty archive", "", [](CArchive& a) { a.ReadByte(); }, CArchiveException::endOfFile},
        {"text longer than the rest", Bytes({10, 'a', 'b'}), [](CArchive& a) { a.ReadString(); },
         CArchiveException::endOfFile},
        {"huge 32-bit text length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         [](CArchive& a) { a.ReadString(); }, CArchiveException::endOfFile},
        {"cut inside the length", Bytes({0xFF, 0x05}), [](CArchive& a) { a.ReadString(); },
         CArchiveException::endOfFile},
        {"wide text", Bytes({0xFF, 0xFE, 0xFF, 0x01, 'a', 0}), [](CArchive& a) { a.ReadString(); },
         CArchiveException::badFormat},
    };
    for (const auto& c : cases)
    {
        CArchive in(c.bytes);
        EXPECT_EQ(CauseOf([&] { c.read(in); }), c.cause) << c.what;
    }
}

TEST(CArchive, ReadingAStoringArchiveOrWritingALoadingOneFails)
{
    CArchive storing;
    EXPECT_EQ(CauseOf([&] { storing.ReadInt32(); }), CArchiveException::wrongMode);
    CArchive loading(std::string(4, '\0'));
    EXPECT_EQ(CauseOf([&] { loading.WriteInt32(1); }), CArchiveException::wrongMode);
}

TEST(CArchive, ClassTagsAreNumberedInOrderOfFirstAppearance)
{
    CArchive ar;
    // SerializeClass serves both directions: it writes the tag on a storing archive, and on a
    // loading one it reads the tag and returns the class found.
    ar.SerializeClass(kPanelClass);
    ar.SerializeClass(kMenuClass);
    ar.SerializeClass(kMenuClass);
    ar.SerializeClass(kPanelClass);
    // A class seen for the first time is stored as 0xFFFF, its schema and its name length in 16
    // bits each, then the name. A repeat is 0x8000 plus the number of the class, counted from 1:
    // CTestMenu is 2 and gives 02 80, CTestPanel is 1 and gives 01 80.
    const std::string expected = Bytes({0xFF, 0xFF, 0x01, 0x00, 10, 0}) + "CTestPanel" +
                                 Bytes({0xFF, 0xFF, 0x01, 0x00, 9, 0}) + "CTestMenu" + Bytes({0x02, 0x80, 0x01, 0x80});
    EXPECT_EQ(ar.Bytes(), expected);

    CArchive in(ar.Bytes());
    EXPECT_EQ(&in.SerializeClass(kPanelClass), &kPanelClass);
    EXPECT_EQ(&in.SerializeClass(kMenuClass), &kMenuClass);
    EXPECT_EQ(&in.SerializeClass(kMenuClass), &kMenuClass);
    EXPECT_EQ(&in.SerializeClass(kPanelClass), &kPanelClass);
    EXPECT_TRUE(in.IsAtEnd());
}

TEST(CArchive, ClassTagOfADerivedClassIsAccepted)
{
    CArchive ar;
    ar.WriteClass(kSpecialMenuClass);
    CArchive in(ar.Bytes());
    // The caller passes the class it can accept and gets the one actually stored, provided that is
    // the same class or derives from it.
    EXPECT_EQ(&in.ReadClass(kMenuClass), &kSpecialMenuClass);
}

TEST(CArchive, BadClassTagsFail)
{
    const std::string panelTag = Bytes({0xFF, 0xFF, 0x01, 0x00, 10, 0}) + "CTestPanel";
    // An index is valid from 1 up to the number of classes met so far, so in a fresh archive
    // 0x8001 fails just as 0x8000 does. Tags without the high bit stand for objects, and ReadClass
    // reports them as badIndex too.
    const struct
    {
        const char* what;
        std::string bytes;
        const CArchiveClass& expected;
        CArchiveException::Cause cause;
    } cases[] = {
        {"other class", panelTag, kMenuClass, CArchiveException::badClass},
        {"base where derived expected", Bytes({0xFF, 0xFF, 1, 0, 9, 0}) + "CTestMenu", kSpecialMenuClass,
         CArchiveException::badClass},
        {"unknown class", Bytes({0xFF, 0xFF, 1, 0, 4, 0}) + "CNot", kPanelClass, CArchiveException::badClass},
        {"other schema", Bytes({0xFF, 0xFF, 2, 0, 10, 0}) + "CTestPanel", kPanelClass, CArchiveException::badSchema},
        {"index not yet given", Bytes({0x01, 0x80}), kPanelClass, CArchiveException::badIndex},
        {"index zero", Bytes({0x00, 0x80}), kPanelClass, CArchiveException::badIndex},
        {"null object tag", Bytes({0x00, 0x00}), kPanelClass, CArchiveException::badIndex},
        {"object tag", Bytes({0x01, 0x00}), kPanelClass, CArchiveException::badIndex},
        {"name cut short", Bytes({0xFF, 0xFF, 1, 0, 10, 0}) + "CTest", kPanelClass, CArchiveException::endOfFile},
    };
    for (const auto& c : cases)
    {
        CArchive in(c.bytes);
        EXPECT_EQ(CauseOf([&] { in.ReadClass(c.expected); }), c.cause) << c.what;
    }
}

TEST(CArchive, ClassIndexFrom0x7FFFUsesTheWideTag)
{
    // Each descriptor is held by pointer so that its address stays the same while the vector
    // grows; the checks at the end compare addresses.
    std::vector<std::unique_ptr<CArchiveClass>> classes;
    for (int i = 1; i <= 0x7FFF; ++i)
        classes.push_back(std::make_unique<CArchiveClass>("C" + std::to_string(i), 1));
    CArchive ar;
    for (const auto& cls : classes)
        ar.WriteClass(*cls);
    const size_t tagsStart = ar.Bytes().size();
    ar.WriteClass(*classes[0x7FFE - 1]);
    ar.WriteClass(*classes[0x7FFF - 1]);
    // Number 0x7FFE still fits the short tag: 0x8000 + 0x7FFE = 0xFFFE, stored as FE FF. For
    // 0x7FFF the sum would be 0xFFFF, which announces a new class, so the tag becomes 0x7FFF
    // followed by 0x80000000 + 0x7FFF in 32 bits.
    EXPECT_EQ(ar.Bytes().substr(tagsStart), Bytes({0xFE, 0xFF, 0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80}));

    CArchive in(ar.Bytes());
    // The new-class tags must all be read first, because reading them is what gives the classes
    // the numbers that the last two tags refer to.
    for (const auto& cls : classes)
        in.ReadClass(*cls);
    EXPECT_EQ(&in.ReadClass(*classes[0x7FFE - 1]), classes[0x7FFE - 1].get());
    EXPECT_EQ(&in.ReadClass(*classes[0x7FFF - 1]), classes[0x7FFF - 1].get());
}

TEST(CArchive, StoresToAndLoadsFromFiles)
{
    TestTempDir dir;
    CArchive ar;
    ar << int32_t(42) << std::string("name");
    ar.StoreFile(dir.File("a.dat"));
    EXPECT_EQ(ReadWholeFile(dir.File("a.dat")), Bytes({42, 0, 0, 0, 4}) + "name");

    CArchive in = CArchive::LoadFile(dir.File("a.dat"));
    EXPECT_EQ(in.ReadInt32(), 42);
    EXPECT_EQ(in.ReadString(), "name");
    EXPECT_EQ(CauseOf([&] { CArchive::LoadFile(dir.File("missing.dat")); }), CArchiveException::fileError);
    // Files that open but whose read fails: a folder, and memory that a
    // read of /proc/self/mem at its start cannot reach (an I/O error).
    EXPECT_EQ(CauseOf([&] { CArchive::LoadFile(dir.Path().string()); }), CArchiveException::fileError);
    EXPECT_EQ(CauseOf([&] { CArchive::LoadFile("/proc/self/mem"); }), CArchiveException::fileError);
    // StoreFile does not create the folders on the way to the file.
    EXPECT_EQ(CauseOf([&] { ar.StoreFile(dir.File("no/such/folder/a.dat")); }), CArchiveException::fileError);
}

TEST(CArchive, LoadsFromAByteVector)
{
    CArchive in(std::vector<uint8_t>{3, 'a', 'b', 'c'});
    EXPECT_EQ(in.ReadString(), "abc");
}
