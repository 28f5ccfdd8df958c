/*
 * Turns configuration text into Export records by recursive descent over one token stream. Include
 * pushes a file onto a stack, and Next draws from the top one and pops it at its end, so the
 * readers above never see where a file starts or stops. ReadStatements drives the grammar and
 * hands settings and blocks to the callbacks of Exports, ReadExport and ReadClient; a false from a
 * block reader means that the text ran out, and it travels up to end the whole read.
 */
#include "CNfsServerConfigParser.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{

// Includes nest no deeper, and no more files are read in all: a loop, or
// files that include each other many times over, end there.
constexpr size_t kMaxIncludeDepth = 8;
constexpr int kMaxFilesRead = 64;
// A configuration is a few kilobytes; a larger file is not one.
constexpr size_t kMaxFileSize = 1024 * 1024;

bool IsName(const std::string& text, const char* name)
{
    return strcasecmp(text.c_str(), name) == 0;
}

bool IsRegularFile(const struct stat& status)
{
    return S_ISREG(status.st_mode);
}

// The file's bytes, one past the limit at most; nullopt when a read fails.
std::optional<std::string> ReadUpToPastLimit(int descriptor)
{
    std::string text;
    char block[16384];
    while (text.size() <= kMaxFileSize)
    {
        // Asks for up to one byte beyond the limit, so that the caller can tell a file of exactly
        // 1048576 bytes, which is kept, from a longer one. An interrupted read matches none of the
        // tests below and is tried again.
        const ssize_t count = read(descriptor, block, std::min(sizeof block, kMaxFileSize + 1 - text.size()));
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        if (count > 0)
            text.append(block, static_cast<size_t>(count));
    }
    return text;
}

// Only regular files are opened: a device or a fifo named by an include
// would never end, and opening some devices does something. A file's size
// proves nothing (the kernel's files report 0 whatever they yield), so the
// read itself stops past the limit; a file that yields more, or whose read
// fails, is taken as no file at all.
std::optional<std::string> ReadConfiguration(const std::string& path)
{
    struct stat status
    {
    };
    if (stat(path.c_str(), &status) != 0 || !IsRegularFile(status))
        return std::nullopt;
    // O_NONBLOCK keeps the open from waiting for a writer should the path have become a fifo since
    // the stat; the fstat below looks at what was really opened.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::string> text;
    if (fstat(descriptor, &status) == 0 && IsRegularFile(status))
        text = ReadUpToPastLimit(descriptor);
    close(descriptor);
    if (text && text->size() > kMaxFileSize)
        return std::nullopt;
    return text;
}

std::string SameFileKey(const std::string& path)
{
    std::error_code error;
    // Resolves links and "..", so that two spellings of one file compare equal in Include; a path
    // whose end does not exist is no error here.
    const fs::path canonical = fs::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

} // namespace

CNfsServerConfigParser::CNfsServerConfigParser(const std::string& file)
{
    Include(file);
}

// Uses up the tokens: a second call finds none and returns an empty list.
std::vector<CNfsServerConfig::Export> CNfsServerConfigParser::Exports()
{
    std::vector<Export> exports;
    const auto readExport = [&](const std::string& name)
    {
        if (!IsName(name, "EXPORT"))
            return SkipBlock();
        Export exported;
        if (!ReadExport(exported))
            return false;
        if (!exported.hostPath.empty())
            exports.push_back(exported);
        return true;
    };
    // A "}" that closes nothing ends a pass; the next goes on after it.
    while (ReadStatements([](const std::string&, const std::vector<std::string>&) {}, readExport))
    {
    }
    return exports;
}

CNfsServerConfigParser::Token CNfsServerConfigParser::Next()
{
    if (peeked_)
    {
        Token token = std::move(*peeked_);
        peeked_.reset();
        return token;
    }
    while (!sources_.empty())
    {
        Token token = sources_.back().tokenizer.Next();
        if (token.kind == Kind::End)
        {
            sources_.pop_back();
            continue;
        }
        if (token.kind != Kind::Word || !IsName(token.text, "%include"))
            return token;
        // Read from the including file's tokenizer directly, so that the path comes from the file
        // that holds the include. A mark in its place is returned as an ordinary token; an end is
        // met again on the next turn, which pops the file.
        const Token path = sources_.back().tokenizer.Next();
        if (path.kind == Kind::Word || path.kind == Kind::Quoted)
            Include(path.text);
        else if (path.kind != Kind::End)
            return path;
    }
    return {};
}

CNfsServerConfigParser::Token CNfsServerConfigParser::Peek()
{
    if (!peeked_)
        peeked_ = Next();
    return *peeked_;
}

void CNfsServerConfigParser::Include(const std::string& path)
{
    if (sources_.size() >= kMaxIncludeDepth || filesRead_ >= kMaxFilesRead)
        return;
    fs::path resolved(path);
    if (resolved.is_relative() && !sources_.empty())
        resolved = fs::path(sources_.back().file).parent_path() / resolved;
    const std::string key = SameFileKey(resolved.string());
    // Compares with the files still on the stack, not with those already finished: a file included
    // twice in a row is read twice, one that includes itself is refused.
    if (std::any_of(sources_.begin(), sources_.end(), [&](const Source& source) { return source.file == key; }))
        return;
    std::optional<std::string> text = ReadConfiguration(key);
    if (!text)
        return;
    ++filesRead_;
    sources_.push_back({key, CNfsServerConfigTokenizer(std::move(*text))});
}

bool CNfsServerConfigParser::Opens(Kind kind)
{
    if (Peek().kind != kind)
        return false;
    Next();
    return true;
}

std::vector<std::string> CNfsServerConfigParser::Values()
{
    std::vector<std::string> values;
    // Peeks before taking, so that a brace stays for ReadStatements: "Access_Type = RO }" gives RO
    // and still closes its block. Commas are dropped, so "Clients = a, b;" gives a and b.
    for (Token token = Peek(); token.kind != Kind::End && token.kind != Kind::Close && token.kind != Kind::Open;
         token = Peek())
    {
        Next();
        if (token.kind == Kind::Semicolon)
            break;
        if (token.kind == Kind::Word || token.kind == Kind::Quoted)
            values.push_back(token.text);
    }
    return values;
}

bool CNfsServerConfigParser::SkipBlock()
{
    // The opening brace is already taken, hence 1: "a { b } }" goes to 2, back to 1 and ends at 0.
    int depth = 1;
    for (Token token = Next(); token.kind != Kind::End; token = Next())
    {
        depth += token.kind == Kind::Open ? 1 : token.kind == Kind::Close ? -1 : 0;
        if (depth == 0)
            return true;
    }
    return false;
}

bool CNfsServerConfigParser::ReadStatements(const SettingReader& readSetting, const BlockReader& readBlock)
{
    for (Token token = Next(); token.kind != Kind::End; token = Next())
    {
        if (token.kind == Kind::Close)
            return true;
        const bool named = token.kind == Kind::Word;
        // Opens looks at the token after the name; a word followed by neither "{" nor "=" is
        // dropped, and reading goes on with that next token.
        if (token.kind == Kind::Open || (named && Opens(Kind::Open)))
        {
            if (!(named ? readBlock(token.text) : SkipBlock()))
                return false;
        }
        else if (named && Opens(Kind::Equals))
            readSetting(token.text, Values());
    }
    return false;
}

bool CNfsServerConfigParser::ReadExport(Export& exported)
{
    const auto readSetting = [&](const std::string& name, const std::vector<std::string>& values)
    {
        // A later setting replaces an earlier one, even with nothing: "Path = ;" clears the path,
        // and Exports then leaves the block out.
        const std::string first = values.empty() ? std::string() : values.front();
        if (IsName(name, "Path"))
            exported.hostPath = first;
        else if (IsName(name, "Pseudo"))
            exported.exportPath = first;
        else if (IsName(name, "Access_Type"))
            exported.accessType = first;
    };
    const auto readBlock = [&](const std::string& name)
    {
        if (!IsName(name, "CLIENT"))
            return SkipBlock();
        exported.clientBlocks.emplace_back();
        return ReadClient(exported.clientBlocks.back());
    };
    return ReadStatements(readSetting, readBlock);
}

bool CNfsServerConfigParser::ReadClient(CNfsServerConfig::Client& client)
{
    const auto readSetting = [&](const std::string& name, const std::vector<std::string>& values)
    {
        // Several Clients settings add up, unlike Access_Type, where the last one with a value
        // counts.
        if (IsName(name, "Clients"))
            client.clients.insert(client.clients.end(), values.begin(), values.end());
        else if (IsName(name, "Access_Type") && !values.empty())
            client.accessType = values.front();
    };
    return ReadStatements(readSetting, [this](const std::string&) { return SkipBlock(); });
}
