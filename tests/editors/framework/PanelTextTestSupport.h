#pragma once

#include "CConfParse.h"
#include "CKorEditor.h"
#include "TestFiles.h"
#include "TestTempDir.h"
#include "TextFileReader.h"
#include "TextFileWriter.h"

#include <functional>
#include <string>

// Helpers for panel-text tests: texts as written with line feeds, compared
// as the CR LF bytes a panel text has on disk; a fixed writing date.
namespace PanelTextTest
{

// 14 November 2023, noon.
inline std::time_t FixedDay()
{
    return 1699963200;
}

inline std::string Crlf(const std::string& text)
{
    std::string result;
    for (char c : text)
    {
        if (c == '\n')
            result += '\r';
        result += c;
    }
    return result;
}

// What a section writer puts into a file, as bytes on disk.
inline std::string Written(const std::function<void(TextFileWriter&)>& write)
{
    TestTempDir dir;
    TextFileWriter file;
    file.Open(dir.File("section.txt"));
    write(file);
    file.Close();
    return ReadWholeFile(dir.File("section.txt"));
}

// Runs the editor's section loop over a text (line feeds as given).
inline int ParseText(CKorEditor& editor, const std::string& text)
{
    TestTempDir dir;
    WriteWholeFile(dir.File("panel.txt"), text);
    TextFileReader reader;
    reader.Open(dir.File("panel.txt"));
    CConfParse parse;
    parse.AttachFile(&reader);
    return editor.ParseConfigSections(parse);
}

// Runs one section reader over the text after its header.
inline void ReadSectionText(const std::string& text, const std::function<void(CConfParse&)>& read)
{
    TestTempDir dir;
    WriteWholeFile(dir.File("section.txt"), text);
    TextFileReader reader;
    reader.Open(dir.File("section.txt"));
    CConfParse parse;
    parse.AttachFile(&reader);
    read(parse);
}

} // namespace PanelTextTest
