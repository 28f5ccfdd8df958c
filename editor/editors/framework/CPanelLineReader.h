#pragma once

#include <string>
#include <vector>

class CConfParse;

// Reads the data lines of one section of a panel text: empty lines and "#"
// lines are passed over, and a "[" at the start of a line ends the section
// and is left for the section loop to read as the next header.
class CPanelLineReader
{
public:
    explicit CPanelLineReader(CConfParse& parse) : parse_(parse) {}

    // False at the next header or at the end of the text.
    bool NextLine(std::string& line);
    // The line split at "," into trimmed fields; an empty field at the end
    // of the line is dropped.
    bool NextFields(std::vector<std::string>& fields);
    // Whether the text ended (rather than the next header coming).
    bool ReachedEnd() const { return reachedEnd_; }

    static std::vector<std::string> SplitFields(const std::string& line);
    static std::string Trim(const std::string& text);
    static std::string WithoutAtSigns(const std::string& text);
    // A "%d" conversion: leading blanks, a sign, then digits up to the first
    // other character; false when no digit came.
    static bool ToInt(const std::string& text, int& value);
    // The same with hexadecimal digits ("%x").
    static bool ToHex(const std::string& text, int& value);
    // A label line "LABEL:  @value": the label before the colon and the
    // value up to a "," or the line end, trimmed and without "@".
    static bool SplitLabelLine(const std::string& line, std::string& label, std::string& value);

private:
    CConfParse& parse_;
    bool reachedEnd_ = false;
};
