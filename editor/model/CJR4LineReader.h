#pragma once

#include "CConfParse.h"

#include <string>
#include <string_view>
#include <vector>

class CBufferMgr;

// Reads the data lines of one section of the controller text: line ends
// and comment lines are passed over, a "[" ends the section and is pushed
// back for the header search of the frame.
class CJR4LineReader
{
public:
    static constexpr int kField = 1;
    static constexpr int kEnd = 2;
    static constexpr int kLineEnd = 3;

    explicit CJR4LineReader(CBufferMgr& buffer);

    // True when a data line begins; false at the next header or the end.
    bool NextDataLine();
    // True when NextDataLine stopped at the end of the data.
    bool AtEnd() const { return endOfData_; }
    // One comma-separated field, untrimmed; kField, kEnd or kLineEnd.
    int Field(std::string& field);
    // The first count fields of a line; kField when all were read, else the
    // code of the field that ended the line or the data.
    int Fields(std::string* fields, int count);
    // The next data line's first count fields; a line that ends before
    // them is passed over. False at the next header or the end of the data.
    bool NextRecord(std::string* fields, int count);
    // Up to count further fields, then the rest of the line is passed over;
    // fields the line does not reach are empty. True when all were read.
    bool OptionalFields(std::string* fields, int count);
    // A field into a fixed buffer of the given size (cut to fit).
    int FieldToBuffer(char* field, int size);
    // The unread bytes that follow in the buffer's block, where the data
    // line NextDataLine found begins; empty when the buffer holds the line's
    // first byte elsewhere.
    std::string_view Run() const;
    // Moves past count bytes of the run.
    void PassOver(std::size_t count);
    // The rest of the line without its line end.
    std::string RestOfLine();
    // Passes over what the record did not read, up to the line end.
    void SkipRestOfLine();

    // A "%d" reading of the text; the default when it holds no number.
    static int ParseInt(const std::string& text, int defaultValue);
    static int ParseInt(const char* text, int defaultValue);
    static bool IsNumber(const std::string& text);
    // What sscanf's "%d" reads: true and the value when the text starts,
    // after white space, with a number. Cheaper than sscanf, which costs
    // more than the tokenizer on the device tables.
    static bool ScanInt(const char* text, int& value);
    // The same reading of the text up to its end or its first zero byte.
    static bool ScanInt(std::string_view text, int& value);
    // The common case of that reading, blanks, a sign and at most nine
    // digits that no further digit follows: the end of the digits, or null
    // when the text holds no such number.
    static const char* ScanShortInt(std::string_view text, int& value);
    static std::string TrimLeft(const std::string& text);
    static std::string TrimRight(const std::string& text);
    static std::string Trim(const std::string& text);
    // The non-empty comma-separated fields of a line, at most maxFields: a
    // run of commas counts as one separator.
    static std::vector<std::string> SplitAtCommas(const std::string& line, size_t maxFields);

private:
    CBufferMgr& buffer_;
    CConfParse parser_;
    bool endOfData_ = false;
};
