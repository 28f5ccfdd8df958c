#pragma once

#include <string>

// Column headings and print widths of the list and tie-line printouts: a
// heading prints on up to three lines, and a column is as wide as its
// screen width or its longest heading line allows.
class CListPrintHeadings
{
public:
    // Whether some heading needs a third line: unknown until a width rule
    // decides it.
    enum ThreeLines
    {
        kUnknown = -1,
        kNo = 0,
        kYes = 1
    };

    struct Parts
    {
        std::string first;
        std::string second;
        std::string third;
    };

    // Up to three lines, untrimmed: a blank starts the next line and stays
    // at its front.
    static Parts SplitHeading(const std::string& heading, int column);
    // The list printout's width of a column shown screenWidth wide, with the
    // average screen character width.
    static int GetPrintColumnWidth(int column, const std::string& heading, int screenWidth, int charWidth,
                                   ThreeLines& threeLines);
    // The tie-line printout's merged heading lines and column width.
    static Parts MergeTieLineHeading(const std::string& heading, int column);
    static int GetTieLineColumnWidth(int column, const std::string& heading, bool poolList, int selection,
                                     ThreeLines& threeLines);
};
