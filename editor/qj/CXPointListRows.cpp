/*
 * Converts between comma-separated text, dialog rows and stored lists. Values stay text in a row
 * until ValueOf turns them into numbers. ParseCsv is lenient and skips lines without a comma, so
 * FirstLineNotAnEntry is the separate check that finds a malformed line.
 */
#include "CXPointListRows.h"

#include "CXPointList.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <sstream>

namespace
{
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r") == std::string::npos;
}

// A decimal number with blanks around it, as the value field of an entry.
bool IsDecimalField(const std::string& field)
{
    const size_t first = field.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    // An optional sign is stepped over, and at least one digit must follow: " -12 " passes, while
    // "-" and "12x" fail.
    size_t end = first + (field[first] == '-' || field[first] == '+' ? 1 : 0);
    const size_t digits = end;
    // The cast matters because isdigit is undefined for negative char values, which bytes above
    // 127 can be.
    while (end < field.size() && std::isdigit(static_cast<unsigned char>(field[end])))
        ++end;
    return end > digits && IsBlank(field.substr(end));
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
} // namespace

std::vector<CXPointListRows::Row> CXPointListRows::ParseCsv(const std::string& text)
{
    std::vector<Row> rows;
    std::set<std::string> seen;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t comma = line.find(',');
        if (comma == std::string::npos)
            continue;
        const std::string name = line.substr(0, comma);
        const size_t next = line.find(',', comma + 1);
        // The value ends at a second comma, and the rest of the line is ignored: "CAM1, 12,x"
        // gives the name "CAM1" and the value " 12", blank included.
        const std::string value = line.substr(comma + 1, next == std::string::npos ? next : next - comma - 1);
        if (seen.insert(name).second)
            rows.push_back({name, value});
    }
    return rows;
}

int CXPointListRows::FirstLineNotAnEntry(const std::string& text)
{
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        // Blank lines are counted too, so the number returned is the line's position in the text,
        // starting at 1.
        ++number;
        if (IsBlank(line))
            continue;
        const size_t comma = line.find(',');
        // Without a second comma the length wraps to a huge number, which substr cuts to the end
        // of the line.
        if (comma == std::string::npos ||
            !IsDecimalField(line.substr(comma + 1, line.find(',', comma + 1) - comma - 1)))
            return number;
    }
    return 0;
}

std::vector<CXPointListRows::Row> CXPointListRows::FromList(const CXPointList& list)
{
    std::vector<Row> rows;
    // Runs to the entry count rather than the vector's size; where the vector is shorter, GetItem
    // supplies an empty name and 0.
    for (int index = 0; index < list.EntryCount(); ++index)
    {
        const CXPointList::xpoint entry = list.GetItem(index);
        rows.push_back({entry.name, std::to_string(entry.value)});
    }
    return rows;
}

std::vector<CXPointListRows::Row> CXPointListRows::Filter(const std::vector<Row>& rows, const std::string& text,
                                                          bool absolute)
{
    const std::string wanted = Lower(text);
    std::vector<Row> matching;
    for (const Row& row : rows)
    {
        const size_t found = Lower(row.name).find(wanted);
        // For "cam", the name "Cam 1" is found at 0 and matches both ways, while "My Cam" is found
        // at 3 and matches only without absolute. An empty text is found at 0 in every name, so
        // all rows stay.
        if (absolute ? found == 0 : found != std::string::npos)
            matching.push_back(row);
    }
    return matching;
}

std::string CXPointListRows::ExportText(const std::vector<Row>& rows)
{
    std::string text;
    for (const Row& row : rows)
        text += row.name + ", " + row.value + "\n";
    return text;
}

int CXPointListRows::ValueOf(const Row& row)
{
    // Parsing stops at the first character that is not a digit, so "12x" gives 12, and text
    // without a number gives 0.
    return static_cast<int>(std::strtol(row.value.c_str(), nullptr, 10));
}
