#pragma once

#include "ListedNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CConfParse;

// Reads the data lines of one section of a panel text: empty lines and "#"
// lines are passed over, and a "[" at the start of a line ends the section
// and is left for the section loop to read as the next header. A line is
// read whole, or field by field with the parser's own field reader.
class CPanelLineReader
{
public:
    // What a field-by-field read of the next data line met.
    enum class Line
    {
        fields,  // the fields were read
        dropped, // the line ended before the fields did (an empty item at its end)
        section, // the next section starts
        end      // the data ended
    };

    explicit CPanelLineReader(CConfParse& parse) : parse_(parse) {}

    // False at the next header or at the end of the text.
    bool NextLine(std::string& line);
    // The line split at "," into trimmed fields; an empty field at the end
    // of the line is dropped.
    bool NextFields(std::vector<std::string>& fields);
    // Only the first of them, as a view that holds until the next read
    // (empty when there are none), and whether a second one follows; the
    // rest of the line is not split.
    bool NextFirstField(std::string_view& first, bool& more);
    // The first fields of the section's data lines, appended to names, up
    // to the section's end or up to the first line that has no second field
    // or whose first field is stopField (that line is passed over).
    void ReadFirstFields(ListedNames& names, std::string_view stopField);
    // The first fieldCount fields of the next data line, the rest of the
    // line skipped; with keepRest it stays for the caller.
    Line ReadFields(int fieldCount, std::vector<std::string>& fields, bool keepRest = false);
    // The name, four-character name and number fields of the next key line,
    // passing over lines that end before them; the rest of the line stays
    // for FinishKeyLine. False at the next header or the end of the text.
    bool NextKeyLine(std::vector<std::string>& fields);
    // One more field of the line just read (its fix flag); empty when the
    // line has none. Skips the rest of the line.
    std::string ReadTrailingField();
    // Ends a key line: from file format "00.05" on (compared as text) its
    // fourth field, the fix flag, is read first. True for such a format.
    bool FinishKeyLine(const std::string& fileFormat, std::string* fixFlag = nullptr);
    // Whether the text ended (rather than the next header coming).
    bool ReachedEnd() const { return reachedEnd_; }

    static std::vector<std::string> SplitFields(const std::string& line);
    static std::string Trim(const std::string& text);
    // The same as a view into the text.
    static std::string_view Trimmed(std::string_view text);
    static std::string WithoutAtSigns(const std::string& text);
    // A "%d" conversion: leading blanks, a sign, then digits up to the first
    // other character; false when no digit came.
    static bool ToInt(const std::string& text, int& value);
    // The same with hexadecimal digits ("%x").
    static bool ToHex(const std::string& text, int& value);
    // A label line "LABEL:  @value": the label before the colon and the
    // value up to a "," or the line end, trimmed, without "@", cut at a zero
    // byte and without the blanks that end it once the "@" are gone.
    static bool SplitLabelLine(const std::string& line, std::string& label, std::string& value);
    // Whether a line written beginning with the text reads back as a data
    // line: not as a comment ("#") nor as the next header ("[").
    static bool StartsAsData(const std::string& text);

private:
    // Moves to the first character of the next data line.
    Line SkipToData();
    // NextLine as a view: into the parser's bytes read ahead when they hold
    // the line whole, else into line_. It holds until the next read.
    bool NextLineView(std::string_view& line);
    // SplitFields into the vector given, reusing its strings.
    static void SplitInto(std::string_view line, std::vector<std::string>& fields);

    CConfParse& parse_;
    // The line NextLineView read last when the parser's bytes read ahead
    // did not hold it; kept so that its buffer is reused.
    std::string line_;
    bool reachedEnd_ = false;
};
