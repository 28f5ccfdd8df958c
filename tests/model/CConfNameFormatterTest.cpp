/*
 * Runs CConfNameFormatter over tables of names and paths and compares each result with the
 * expected text. CheckInPlace handles the operations that edit a string in place; TrimMode, Member
 * and Align adapt methods of different signatures to the one callable type it takes. Hex mode is a
 * static setting shared by formatter objects, and it changes what counts as a number suffix, so
 * the suffix tests set it through ScopedHexMode before they run their cases. Operations that
 * return values or fill output arguments are checked directly.
 */
#include "CConfNameFormatter.h"
#include "ScopedHexMode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{

using InPlace = std::function<void(const CConfNameFormatter&, std::string&)>;

// The operation is held as a std::function so that one table can mix plain methods, methods with
// bound arguments and lambdas.
struct InPlaceCase
{
    const char* what;
    InPlace operation;
    std::string input;
    std::string expected;
};

void CheckInPlace(std::initializer_list<InPlaceCase> cases)
{
    const CConfNameFormatter formatter;
    for (const InPlaceCase& c : cases)
    {
        // The operation edits its argument, so it works on a copy and the input stays intact for
        // the failure message.
        std::string s = c.input;
        c.operation(formatter, s);
        EXPECT_EQ(s, c.expected) << c.what << " of \"" << c.input << "\"";
    }
}

// Mode 0 trims the end, 1 the start and 2 both; another value such as 5 leaves the text alone. The
// mode is captured by value because the callable outlives this call.
InPlace TrimMode(int mode)
{
    return [mode](const CConfNameFormatter& f, std::string& s)
    {
        f.Trim(s, mode);
    };
}

InPlace Member(void (CConfNameFormatter::*operation)(std::string&) const)
{
    return [operation](const CConfNameFormatter& f, std::string& s)
    {
        (f.*operation)(s);
    };
}

// Binds the width next to the method pointer, so that a call needs just the formatter and the
// string.
InPlace Align(void (CConfNameFormatter::*operation)(std::string&, int) const, int width)
{
    return [operation, width](const CConfNameFormatter& f, std::string& s)
    {
        (f.*operation)(s, width);
    };
}

} // namespace

// Trimming the end never removes the first character, so three blanks become one. Mode 2 also
// trims the start and therefore empties a blank text. PadRight only lengthens: a width of 2 leaves
// "abcd" whole.
TEST(CConfNameFormatter, TrimsBlanksOnly)
{
    CheckInPlace({
        {"leading", TrimMode(1), "  a b  ", "a b  "},
        {"trailing", TrimMode(0), "  a b  ", "  a b"},
        {"both", TrimMode(2), "  a b  ", "a b"},
        {"other mode", TrimMode(5), "  a  ", "  a  "},
        {"trailing keeps a lone blank", TrimMode(0), " ", " "},
        {"trailing keeps the first character", TrimMode(0), "   ", " "},
        {"both empties blanks", TrimMode(2), " ", ""},
        {"tabs are not blanks", TrimMode(2), "\ta\t", "\ta\t"},
        {"pad", [](const CConfNameFormatter& f, std::string& s) { f.PadRight(s, 6); }, "ab", "ab    "},
        {"pad longer", [](const CConfNameFormatter& f, std::string& s) { f.PadRight(s, 2); }, "abcd", "abcd"},
    });
}

TEST(CConfNameFormatter, TrimBufferCutsTo99Characters)
{
    const CConfNameFormatter f;
    char buffer[200];
    std::string text(150, 'x');
    std::strcpy(buffer, text.c_str());
    f.TrimBuffer(buffer, 2);
    EXPECT_EQ(std::string(buffer), std::string(99, 'x'));

    // Unlike Trim in mode 0, which keeps one blank, the buffer form empties a text of blanks.
    std::strcpy(buffer, "   ");
    f.TrimBuffer(buffer, 0);
    EXPECT_STREQ(buffer, "");
    std::strcpy(buffer, "  ab  ");
    f.TrimBuffer(buffer, 1);
    EXPECT_STREQ(buffer, "ab  ");
}

// The suffix is the run of digits at the very end, and in a longer name the first character is not
// part of it, so "123" gives "23". A name of one character is judged as a hex digit even in
// decimal mode: "A" counts, "G" does not. "VTR 007 " ends in a blank, so StripDecimalSuffix finds
// no digits there and only trims. RemoveNumberSuffix trims the outside but keeps the gap before
// the number.
TEST(CConfNameFormatter, NumberSuffixesInDecimalMode)
{
    ScopedHexMode decimal(0);
    using F = CConfNameFormatter;
    CheckInPlace({
        {"one hex letter is its own suffix", Member(&F::GetNumberSuffix), "A", "A"},
        {"one other letter has none", Member(&F::GetNumberSuffix), "G", ""},
        {"first character never belongs", Member(&F::GetDecimalSuffix), "123", "23"},
        {"decimal suffix", Member(&F::GetNumberSuffix), "CAM 12", "12"},
        {"decimal stops at a hex letter", Member(&F::GetNumberSuffix), "SRC1A2F", ""},
        {"hex digits without limit", Member(&F::GetHexDigitSuffix), "X1A2F3", "1A2F3"},
        {"empty", Member(&F::GetNumberSuffix), "", ""},
        {"strip", Member(&F::StripNumberSuffix), " CAM 12", "CAM"},
        {"strip hex", Member(&F::StripHexDigitSuffix), "SRC 1F", "SRC"},
        {"strip decimal", Member(&F::StripDecimalSuffix), "VTR 007 ", "VTR 007"},
        {"remove keeps the blanks", Member(&F::RemoveNumberSuffix), "  CAM  12  ", "CAM  "},
    });
}

// In hex mode the number suffix is limited to three digits, so "SRC1A2F" splits into "SRC1" and
// "A2F" although the 1 is a digit too. GetHexDigitSuffix, tested in decimal mode, has no such
// limit.
TEST(CConfNameFormatter, NumberSuffixesInHexMode)
{
    ScopedHexMode hex(1);
    EXPECT_EQ(CConfNameFormatter::GetHexMode(), 1);
    using F = CConfNameFormatter;
    CheckInPlace({
        {"three hex digits", Member(&F::GetNumberSuffix), "SRC1A2F", "A2F"},
        {"at most three", Member(&F::GetNumberSuffix), "X12345", "345"},
        {"one letter", Member(&F::GetNumberSuffix), "f", "f"},
        {"strip three", Member(&F::StripNumberSuffix), "SRC1A2F", "SRC1"},
    });
}

// The gap is rebuilt so that name, blanks and suffix fill the width: for "CAM 1" at 8, three
// letters and one digit leave four blanks. At width 4 no blank fits. Outer blanks are trimmed, but
// a name that did not end in a digit beforehand is not padded, so " VTR  12 " comes out 7 long
// despite the width of 9.
TEST(CConfNameFormatter, AlignsTheSuffixToTheWidth)
{
    using F = CConfNameFormatter;
    {
        // The inner block ends the life of this guard before the one for hex mode is created.
        ScopedHexMode decimal(0);
        CheckInPlace({
            {"pads to 8", Align(&F::AlignNumberSuffix, 8), "CAM 1", "CAM    1"},
            {"too long loses the gap", Align(&F::AlignNumberSuffix, 4), "CAM 1", "CAM1"},
            {"width already met", Align(&F::AlignNumberSuffix, 6), "VTR 12", "VTR 12"},
            {"trailing blank is no digit", Align(&F::AlignNumberSuffix, 9), " VTR  12 ", "VTR  12"},
            {"no trailing digit only trims", Align(&F::AlignNumberSuffix, 8), " CAMERA ", "CAMERA"},
            {"hex align in decimal mode", Align(&F::AlignHexSuffix, 6), "SRC F", "SRC  F"},
        });
    }
    ScopedHexMode hex(1);
    // In hex mode the final A of "CAMERA" is a digit, so it is moved out to column 7.
    CheckInPlace({
        {"letter counts as number", Align(&F::AlignNumberSuffix, 7), "CAMERA", "CAMER A"},
    });
}

TEST(CConfNameFormatter, SuffixGapAndNumberingLayout)
{
    ScopedHexMode decimal(0);
    const CConfNameFormatter f;
    EXPECT_EQ(f.CountSuffixGap("CAM  12"), 2);
    EXPECT_EQ(f.CountSuffixGap("CAM12"), 0);

    // The padding is what the trimmed name lacks to the width: "CAM 012" has 7 characters, so 12
    // leaves 5. The name "7" reports no digits, because its first character is not counted as
    // suffix.
    const struct
    {
        const char* name;
        int width;
        int digits, zero, gap, pad;
    } cases[] = {
        {"CAM 012  ", 12, 3, 1, 1, 5},
        {"VTR12", 8, 2, 0, 0, 3},
        {"MIC", 4, 0, 0, 0, 1},
        {"7", 4, 0, 0, 0, 3},
    };
    for (const auto& c : cases)
    {
        // -9 is not an expected result, so an output that was not written fails its comparison.
        int digits = -9, zero = -9, gap = -9, pad = -9;
        f.AnalyzeNameNumbering(c.name, digits, zero, gap, pad, c.width);
        EXPECT_EQ(digits, c.digits) << c.name;
        EXPECT_EQ(zero, c.zero) << c.name;
        EXPECT_EQ(gap, c.gap) << c.name;
        EXPECT_EQ(pad, c.pad) << c.name;
    }
    // An empty name returns without writing to its outputs.
    int untouched = 42;
    f.AnalyzeNameNumbering("", untouched, untouched, untouched, untouched, 8);
    EXPECT_EQ(untouched, 42);
}

TEST(CConfNameFormatter, PathForms)
{
    const CConfNameFormatter f;
    // SplitPath part 0 is the folder with its closing separator, 1 the file name and 2 the drive.
    // ToSlashPath lowers the drive letter, assumes c when there is none and inserts no separator,
    // hence "/cx" for "x". One call of StripTrailingBackslash removes one backslash, not the whole
    // run.
    const struct
    {
        const char* what;
        std::string result;
        std::string expected;
    } cases[] = {
        {"file name", f.SplitPath("c:\\qvl\\temp\\x.conf", 1), "x.conf"},
        {"folder", f.SplitPath("c:\\qvl\\temp\\x.conf", 0), "c:\\qvl\\temp\\"},
        {"drive only", f.SplitPath("c:x.conf", 2), "c:"},
        {"bare name", f.SplitPath("x.conf", 1), "x.conf"},
        {"bare name folder", f.SplitPath("x.conf", 0), ""},
        {"posix folder", f.SplitPath("/tmp/a/x.conf", 0), "/tmp/a/"},
        {"parent", f.GetParentDirName("c:\\qvl\\temp\\x.conf"), "temp"},
        {"parent of c:\\file", f.GetParentDirName("c:\\file"), ""},
        {"parent of dir\\", f.GetParentDirName("dir\\"), "dir"},
        {"parent without separator", f.GetParentDirName("file"), ""},
        {"strip backslash", f.StripTrailingBackslash("c:\\qvl\\\\"), "c:\\qvl\\"},
        {"strip nothing", f.StripTrailingBackslash("c:\\qvl"), "c:\\qvl"},
        {"slash path", f.ToSlashPath("D:\\x\\y"), "/d/x/y"},
        {"slash path without drive", f.ToSlashPath("\\x"), "/c/x"},
        {"slash path of a bare name", f.ToSlashPath("x"), "/cx"},
        {"slash path empty", f.ToSlashPath(""), ""},
        {"mount path", f.MakeMountPath("C:\\qvl\\transfer", "10.1.1.2"), "10.1.1.2:/c/qvl/transfer"},
        {"first word", f.GetFirstWord("KOR 16"), "KOR"},
        {"first word whole", f.GetFirstWord("ZEB-QJ32"), "ZEB-QJ32"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;
}

// Depth counts folders below the root, so depth 1 ends after "qvl". When the path has fewer
// folders, the result is 0 and the prefix is as much as was found. A doubled separator counts once
// and is written once.
TEST(CConfNameFormatter, PathPrefixByDepth)
{
    const CConfNameFormatter f;
    const struct
    {
        const char* path;
        int depth;
        int result;
        const char* prefix;
    } cases[] = {
        {"c:\\qvl\\temp\\x.conf", 1, 1, "c:\\qvl\\"},
        {"c:\\qvl\\temp\\x.conf", 2, 1, "c:\\qvl\\temp\\"},
        {"c:\\qvl\\temp\\x.conf", 3, 0, "c:\\qvl\\temp\\"},
        {"c:\\\\qvl\\temp\\", 2, 1, "c:\\qvl\\temp\\"},
        {"file", 1, 0, "file"},
    };
    for (const auto& c : cases)
    {
        std::string prefix;
        EXPECT_EQ(f.GetPathPrefix(c.path, prefix, c.depth), c.result) << c.path << " " << c.depth;
        EXPECT_EQ(prefix, c.prefix) << c.path << " " << c.depth;
    }
}

// Quote adds a quote only where one is lacking, so an opening quote is not doubled. MakeIdentifier
// replaces each unsuitable byte by one underscore, which keeps the length.
TEST(CConfNameFormatter, QuotingAndIdentifiers)
{
    using F = CConfNameFormatter;
    CheckInPlace({
        {"unquote", Member(&F::Unquote), "  \"CAM, 1\" ", "CAM, 1"},
        {"unquote a lone quote", Member(&F::Unquote), "\"", ""},
        {"unquote unquoted", Member(&F::Unquote), " a ", "a"},
        {"quote", Member(&F::Quote), "\"a,b", "\"a,b\""},
        {"quote empty", Member(&F::Quote), "", "\"\""},
        {"identifier", Member(&F::MakeIdentifier), "CAM-1 x_\xE9", "CAM_1_x__"},
    });

    const CConfNameFormatter f;
    EXPECT_EQ(f.Unquoted("  \"name\"  "), "name");
    // A text of blanks comes back unchanged, whereas blanks around a quoted name are dropped.
    EXPECT_EQ(f.Unquoted("    "), "    ");
    EXPECT_EQ(f.Unquoted(""), "");
    EXPECT_EQ(f.Unquoted("\""), "");
    // The result fits a cut to 99 characters made before the opening quote is removed: 99 less the
    // quote leaves 98.
    EXPECT_EQ(f.Unquoted("\"" + std::string(250, 'n')), std::string(98, 'n'));

    // Both arguments must hold the full text on entry; one keeps the part before the bar and the
    // other the part after it.
    std::string before = "SRC|DST";
    std::string after = before;
    f.SplitAtBar(before, after);
    EXPECT_EQ(before, "SRC");
    EXPECT_EQ(after, "DST");
}

// Flags are reduced to 0 or 1 when set, so 7 and -3 both read back as 1.
TEST(CConfNameFormatter, FlagsStoreOneForAnyNonZero)
{
    ScopedHexMode hex(7);
    EXPECT_EQ(CConfNameFormatter::GetHexMode(), 1);
    CConfNameFormatter::SetSmallIcons(-3);
    EXPECT_EQ(CConfNameFormatter::GetSmallIcons(), 1);
    CConfNameFormatter::SetSmallIcons(0);
    EXPECT_EQ(CConfNameFormatter::GetSmallIcons(), 0);
}
