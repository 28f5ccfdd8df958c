// The configuration tokenizer (CConfParse) on both of its sides: a transfer
// buffer, and a text file read through TextFileReader in chunks. Each read
// operation is chosen by the bytes just read, so the input steers the
// tokenizer through every mix of sections, fields, lines and single bytes.

#include "CBufferMgr.h"
#include "CConfParse.h"
#include "FuzzScratch.h"
#include "FuzzTarget.h"
#include "TextFileReader.h"

#include <array>
#include <string>

namespace
{

constexpr int kEnd = 2;
constexpr int kLineEnd = 3;
constexpr int kOperations = 6;

int Choice(const std::string& text, int step)
{
    return (text.empty() ? step : static_cast<unsigned char>(text.back()) + step) % kOperations;
}

int BufferOperation(CConfParse& parse, CBufferMgr& buffer, int choice, std::string& text)
{
    std::array<char, 9> field{};
    switch (choice)
    {
    case 0:
        return parse.ReadSectionFromBuffer(buffer, text);
    case 1:
        return parse.ReadFieldFromBuffer(buffer, text);
    case 2:
        return parse.ReadFieldFromBufferToBuffer(buffer, field.data(), static_cast<int>(field.size()));
    case 3:
        return parse.ReadLineFromBuffer(buffer, text);
    case 4:
        return parse.ReadNextLineFromBuffer(buffer, text);
    default:
        return parse.SkipLineInBuffer(buffer);
    }
}

int FileOperation(CConfParse& parse, int choice, std::string& text)
{
    std::array<char, 9> field{};
    switch (choice)
    {
    case 0:
        return parse.ReadSection(text);
    case 1:
        return parse.ReadField(text);
    case 2:
        return parse.ReadFieldToBuffer(field.data(), static_cast<int>(field.size()));
    case 3:
        return parse.ReadColonField(text);
    case 4:
        return parse.ReadLine(text);
    default:
        parse.GetChar();
        parse.UngetChar();
        return parse.SkipLine();
    }
}

// Every operation consumes at least one byte, except a field read that
// stops at a line end, which a line skip follows; the step limit is a guard.
template <typename Operation, typename SkipLine>
void Drive(size_t size, Operation operation, SkipLine skipLine)
{
    std::string text;
    for (size_t step = 0; step <= 2 * size + 2; ++step)
    {
        const int result = operation(Choice(text, static_cast<int>(step)), text);
        if (result == kEnd || (result == kLineEnd && skipLine() == kEnd))
            return;
    }
}

// The transfer buffer keeps its blocks from one input to the next.
void FromBuffer(const uint8_t* data, size_t size)
{
    static CBufferMgr buffer;
    buffer.BeginTransfer(CBufferMgr::write);
    buffer.WriteString(std::string(reinterpret_cast<const char*>(data), size));
    buffer.EndTransfer(0);
    buffer.BeginTransfer(CBufferMgr::read);
    CConfParse parse;
    Drive(
        size, [&](int choice, std::string& text) { return BufferOperation(parse, buffer, choice, text); },
        [&] { return parse.SkipLineInBuffer(buffer); });
    buffer.EndTransfer(0);
}

// The reader keeps its read buffer from one file to the next.
void FromFile(const uint8_t* data, size_t size)
{
    static TextFileReader file;
    if (!file.Open(FuzzScratch::WriteFile("conf.txt", data, size)))
        return;
    CConfParse parse;
    parse.AttachFile(&file);
    Drive(
        size, [&](int choice, std::string& text) { return FileOperation(parse, choice, text); },
        [&] { return parse.SkipLine(); });
    file.Close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FromBuffer(data, size);
    FromFile(data, size);
    return 0;
}
