#pragma once

#include <atomic>
#include <string>
#include <string_view>

// The string rules for device, source and destination names and for paths,
// kept in one place so that every editor trims, pads, numbers and converts
// alike. Texts are single-byte; a blank is 0x20 only. A path separator is
// "\", "/" or ":"; the words of GetPathPrefix are separated by "/", "\" or
// a blank. The object is stateless; the hex-names and small-icons flags are
// program-wide.
class CConfNameFormatter
{
public:
    enum TrimMode
    {
        trimTrailing = 0,
        trimLeading = 1,
        trimBoth = 2
    };

    virtual ~CConfNameFormatter() = default;

    void Trim(std::string& s, int mode) const;
    // Cuts a zero-terminated buffer to 99 characters, trims it (trailing
    // blanks all go) and writes the result back.
    void TrimBuffer(char* buffer, int mode) const;
    void PadRight(std::string& s, int width) const;
    std::string GetFirstWord(const std::string& text) const;

    void GetDecimalSuffix(std::string& s) const;
    void GetHexDigitSuffix(std::string& s) const;
    void GetNumberSuffix(std::string& s) const;
    void StripDecimalSuffix(std::string& s) const;
    void StripHexDigitSuffix(std::string& s) const;
    void StripNumberSuffix(std::string& s) const;
    void RemoveNumberSuffix(std::string& s) const;
    void AlignHexSuffix(std::string& s, int width) const;
    void AlignNumberSuffix(std::string& s, int width) const;
    int CountSuffixGap(const std::string& name) const;
    void AnalyzeNameNumbering(const std::string& name, int& digitCount, int& leadingZero, int& gap, int& trailingPad,
                              int width) const;

    // part 1: the file name; any other part: the folder, separator included.
    std::string SplitPath(const std::string& path, int part) const;
    std::string GetParentDirName(const std::string& path) const;
    std::string StripTrailingBackslash(const std::string& path) const;
    // The controller-side forms: "/c/qvl/transfer", "host:/c/qvl/transfer".
    std::string ToSlashPath(const std::string& path) const;
    std::string MakeMountPath(const std::string& path, const std::string& host) const;
    // The path up to depth folder levels; 1 when that many were found.
    int GetPathPrefix(const std::string& path, std::string& prefix, int depth) const;

    void Unquote(std::string& s) const;
    void Quote(std::string& s) const;
    // The name inside its quotes as the device tables take it: its first 99
    // characters, blanks trimmed, one quote stripped at each end; a text of
    // blanks as it is.
    std::string_view Unquoted(std::string_view text) const;
    void MakeIdentifier(std::string& s) const;
    void SplitAtBar(std::string& before, std::string& after) const;

    static void SetHexMode(int flag) { hexMode_ = flag != 0 ? 1 : 0; }
    static int GetHexMode() { return hexMode_; }
    static void SetSmallIcons(int flag) { smallIcons_ = flag != 0 ? 1 : 0; }
    static int GetSmallIcons() { return smallIcons_; }

private:
    using SuffixGetter = void (CConfNameFormatter::*)(std::string&) const;
    void StripSuffix(std::string& s, SuffixGetter getSuffix) const;
    void AlignSuffix(std::string& s, int width, bool hexDigits, SuffixGetter getSuffix, SuffixGetter stripSuffix) const;

    static inline std::atomic<int> hexMode_{0};
    static inline std::atomic<int> smallIcons_{0};
};
