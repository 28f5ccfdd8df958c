#pragma once

#include <string>
#include <utility>

// The words of the NFS server's configuration language, whose lines mean
// nothing: names and values (a run of anything but blanks and the marks
// below), quoted texts ("..." with "\" taking the next character as it
// is, '...' as it stands), and the marks "=", ";", ",", "{" and "}". A
// "#" outside a quoted text starts a comment to the line's end.
class CNfsServerConfigTokenizer
{
public:
    enum class Kind
    {
        Word,
        Quoted,
        Equals,
        Semicolon,
        Comma,
        Open,
        Close,
        End
    };

    struct Token
    {
        Kind kind = Kind::End;
        std::string text;
    };

    explicit CNfsServerConfigTokenizer(std::string text) : text_(std::move(text)) {}

    // End once the text is used up, and at every call after.
    Token Next();

private:
    void SkipBlanksAndComments();
    // A quote that never closes runs to the end of the text.
    Token Quoted(char quote);
    Token Word();

    std::string text_;
    size_t at_ = 0;
};
