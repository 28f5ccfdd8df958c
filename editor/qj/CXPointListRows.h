#pragma once

#include <string>
#include <vector>

class CXPointList;

// The rows of the crosspoint list dialog (a name and a value text) and the
// rules the dialog applies to them: reading a comma-separated file,
// filtering by name, and the export text.
class CXPointListRows
{
public:
    struct Row
    {
        std::string name;
        std::string value;
    };

    // One row per line with a name and a value; a name seen before keeps
    // its first value.
    static std::vector<Row> ParseCsv(const std::string& text);
    // The number of the first line that is neither blank nor a name, a
    // comma and a decimal value (blanks allowed around it); 0 when every
    // line is an entry or blank.
    static int FirstLineNotAnEntry(const std::string& text);
    // The rows of a stored list, up to its entry count.
    static std::vector<Row> FromList(const CXPointList& list);
    // Without absolute, rows whose name contains the text; with absolute,
    // rows whose name begins with it; case is ignored.
    static std::vector<Row> Filter(const std::vector<Row>& rows, const std::string& text, bool absolute);
    // "name, value" lines.
    static std::string ExportText(const std::vector<Row>& rows);
    // The value text as a decimal number (leading blanks allowed).
    static int ValueOf(const Row& row);
};
