#pragma once

#include "CNfsServerConfig.h"
#include "CNfsServerConfigTokenizer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reads the EXPORT blocks of an NFS server's configuration and of the
// files it includes. The language is free-form: blocks ("NAME { ... }")
// and settings ("Name = value, value;") may share a line or span several,
// names are read in any case, and "%include" splices in another file
// (a relative path is taken from the including file's folder) wherever it
// stands. Blocks of other names are passed over whole, nested ones too.
// An EXPORT block that never closes is left out, as is one without a Path;
// what cannot be read is passed over, token by token. An include of a file
// that is being read already (a loop), one beyond eight files deep, and
// anything but a regular file that reads whole in at most a megabyte (one
// whose read fails, or that yields more whatever size it reports) are
// passed over too, as a file that is not there.
class CNfsServerConfigParser
{
public:
    using Export = CNfsServerConfig::Export;

    explicit CNfsServerConfigParser(const std::string& file);

    std::vector<Export> Exports();

private:
    using Token = CNfsServerConfigTokenizer::Token;
    using Kind = CNfsServerConfigTokenizer::Kind;

    // One file being read, and where it is.
    struct Source
    {
        std::string file;
        CNfsServerConfigTokenizer tokenizer;
    };

    // The next token of the innermost file, the included ones spliced in.
    Token Next();
    Token Peek();
    void Include(const std::string& path);
    // After a name: true, with the "{" or "=" taken, when it opens a block
    // or a setting.
    bool Opens(Kind kind);
    // After "=": the values up to ";" (taken) or "}" (left).
    std::vector<std::string> Values();
    // After "{": through its "}"; false when the text ends first.
    bool SkipBlock();
    // The statements of a block up to its "}" (true) or the end of the
    // text (false): settings to the first reader, nested blocks by name
    // to the second (after their "{"; false when they never close), and
    // blocks without a name passed over.
    using SettingReader = std::function<void(const std::string& name, const std::vector<std::string>& values)>;
    using BlockReader = std::function<bool(const std::string& name)>;
    bool ReadStatements(const SettingReader& readSetting, const BlockReader& readBlock);
    // After "EXPORT {" and "CLIENT {": false when the text ends first.
    bool ReadExport(Export& exported);
    bool ReadClient(CNfsServerConfig::Client& client);

    std::vector<Source> sources_;
    std::optional<Token> peeked_;
    int filesRead_ = 0;
};
