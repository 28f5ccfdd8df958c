/*
 * Feeds pairs of texts to the change detector and checks which differences count as a change. The
 * table varies the digit that differs in a date line, the line before it and the text after it.
 */
#include "DSChangeDetector.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

bool Changed(const std::string& before, const std::string& after)
{
    return DSChangeDetector::Changed(reinterpret_cast<const uint8_t*>(before.data()), uint32_t(before.size()),
                                     reinterpret_cast<const uint8_t*>(after.data()), uint32_t(after.size()));
}

// The date's last digit lies 25 bytes into its line: 16 for label, spaces and at sign, then 9 of
// the date. The day digit that the cases change lies 5 bytes earlier and the first month digit 9,
// so a window before the difference reaches that much further into the previous line.
std::string Text(const std::string& before, const std::string& date,
                 const std::string& tail = "\r\n[END_FLASH_VERSION]\r\n")
{
    return before + "\r\nFILE_DATE:     @" + date + tail;
}

} // namespace

TEST(DSChangeDetector, OnlyADateStampDifferenceCountsAsUnchanged)
{
    struct Case
    {
        const char* what;
        std::string before;
        std::string after;
        bool changed;
    };
    // The short tail leaves 7 bytes after the year, the default one 23.
    const Case cases[] = {
        {"identical", "abc", "abc", false},
        {"one byte", "abc", "abd", true},
        {"only a trailing zero byte more", "abc", std::string("abc\0", 4), true},
        {"last digit of the year", Text("V, 1", "01/02/2025"), Text("V, 1", "01/02/2026"), false},
        {"day digit: the window reaches the value line", Text("V, 1", "01/02/2025"), Text("V, 1", "01/03/2025"), true},
        {"day digit after an empty line", Text("", "01/02/2025"), Text("", "01/03/2025"), false},
        {"month digit after a value line", Text("V, 1", "01/02/2025"), Text("V, 1", "11/02/2025"), true},
        {"month digit after an empty line", Text("", "01/02/2025"), Text("", "11/02/2025"), false},
        {"date and the rest differ", Text("V, 1", "01/02/2025"),
         Text("V, 1", "01/02/2026", "\r\n[END_FLASH_VERSIONx\r\n"), true},
        {"less than ten bytes after the difference", Text("V, 1", "01/02/2025", "\r\n[END]"),
         Text("V, 1", "01/02/2026", "\r\n[END]"), true},
        {"no at sign", "FILE_DATE:     01/02/2025\r\n[END]\r\n", "FILE_DATE:     01/02/2026\r\n[END]\r\n", true},
        {"another label", "OTHER_DATE: @01/02/2025\r\n[END]\r\n", "OTHER_DATE: @01/02/2026\r\n[END]\r\n", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Changed(c.before, c.after), c.changed) << c.what;
}
