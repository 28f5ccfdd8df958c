/*
 * Reads and writes the line records by a number that counts from 1, the setters through Find,
 * which gives null outside the range.
 */
#include "ZebGpioLines.h"

void ZebGpioLines::SetDestination(int line, const std::string& name)
{
    if (Line* found = Find(line))
        found->destination = name;
}

void ZebGpioLines::SetSource(int line, const std::string& name)
{
    if (Line* found = Find(line))
        found->source = name;
}

void ZebGpioLines::SetRevert(int line, bool revert)
{
    if (Line* found = Find(line))
        found->revert = revert;
}

const ZebGpioLines::Line& ZebGpioLines::At(int line) const
{
    // Static, so that the reference returned for a number out of range stays valid.
    static const Line kNone;
    return line >= 1 && line <= kLines ? lines_[static_cast<size_t>(line - 1)] : kNone;
}

ZebGpioLines::Line* ZebGpioLines::Find(int line)
{
    return line >= 1 && line <= kLines ? &lines_[static_cast<size_t>(line - 1)] : nullptr;
}
