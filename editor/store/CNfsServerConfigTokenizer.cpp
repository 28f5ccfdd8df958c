/*
 * Cuts configuration text into marks, quoted strings and words, one per call of Next, which moves
 * a position through the text. A call first skips blanks and comments, then lets the first
 * character pick the kind of token; past the end it returns a default Token.
 */
#include "CNfsServerConfigTokenizer.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{

constexpr const char* kMarks = "=;,{}";
constexpr const char* kWordEnds = "=;,{}#\"'";

CNfsServerConfigTokenizer::Kind KindOfMark(char mark)
{
    using Kind = CNfsServerConfigTokenizer::Kind;
    switch (mark)
    {
    case '=':
        return Kind::Equals;
    case ';':
        return Kind::Semicolon;
    case ',':
        return Kind::Comma;
    case '{':
        return Kind::Open;
    default:
        return Kind::Close;
    }
}

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

CNfsServerConfigTokenizer::Token CNfsServerConfigTokenizer::Next()
{
    SkipBlanksAndComments();
    if (at_ >= text_.size())
        return {};
    const char first = text_[at_];
    if (first == '"' || first == '\'')
        return Quoted(first);
    // strchr also finds the terminating zero, so a zero byte in the text would pass for a mark
    // here; it goes to Word instead, which makes the same test and so moves past it.
    if (first != '\0' && std::strchr(kMarks, first) != nullptr)
    {
        ++at_;
        return {KindOfMark(first), std::string(1, first)};
    }
    return Word();
}

void CNfsServerConfigTokenizer::SkipBlanksAndComments()
{
    while (at_ < text_.size())
    {
        if (text_[at_] == '#')
            at_ = std::min(text_.find('\n', at_), text_.size());
        else if (IsBlank(text_[at_]))
            ++at_;
        else
            return;
    }
}

CNfsServerConfigTokenizer::Token CNfsServerConfigTokenizer::Quoted(char quote)
{
    Token token{Kind::Quoted, std::string()};
    for (++at_; at_ < text_.size() && text_[at_] != quote; ++at_)
    {
        // Between double quotes a backslash makes the next character plain: "a\"b" gives a"b.
        // Between single quotes it is kept as it stands.
        if (quote == '"' && text_[at_] == '\\' && at_ + 1 < text_.size())
            ++at_;
        token.text += text_[at_];
    }
    ++at_;
    return token;
}

CNfsServerConfigTokenizer::Token CNfsServerConfigTokenizer::Word()
{
    const size_t start = at_;
    while (at_ < text_.size() && !IsBlank(text_[at_]) &&
           (text_[at_] == '\0' || std::strchr(kWordEnds, text_[at_]) == nullptr))
        ++at_;
    return {Kind::Word, text_.substr(start, at_ - start)};
}
