#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A private profile (INI) file with the classic semantics: "[section]" lines,
// "key=value" lines, section and key names compared without ASCII case,
// values trimmed of blanks and of one pair of enclosing quotes. A file that
// starts with the UTF-16LE byte-order mark is read and rewritten as UTF-16LE;
// any other file is Windows-1252 bytes. Texts in and out are Windows-1252.
class CProfileFile
{
public:
    explicit CProfileFile(std::string path);

    const std::string& Path() const { return path_; }
    bool Exists() const;

    // The value, or the default with trailing blanks removed, cut to what a
    // caller's buffer of bufferSize characters holds (bufferSize - 1).
    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue,
                          size_t bufferSize) const;
    // Replaces or adds the key, adding the section at the end when missing.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    // Creates the file with only the byte-order mark FF FE, so that every
    // later write stores UTF-16LE text. False when the file already exists
    // or cannot be created.
    bool CreateUnicode() const;

private:
    struct Content
    {
        std::vector<std::string> lines;
        bool unicode = false;
    };

    bool Load(Content& content) const;
    bool Store(const Content& content) const;

    std::string path_;
};
