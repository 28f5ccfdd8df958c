/*
 * Keeps the sections that share one display line and carries their contents into the line's cells.
 * SetRange decides which cells a section owns and resets those that sections give up; UpdateCells
 * then copies text, colour, flashing and LED state from the sections to the cells, so it has to
 * run after a change before the cells show it. HitTest and SectionRects work from the rectangles
 * held in the cells. These three index the cells unchecked, so a used section's range must lie in
 * 0 to 19.
 */
#include "CZebUmdSectionList.h"

#include <algorithm>

void CZebUmdSectionList::Reset()
{
    for (CZebUmdSection& section : sections_)
        section.Reset();
    for (CZebUmdCell& cell : cells_)
        cell.Reset();
}

CZebUmdSection* CZebUmdSectionList::At(int index)
{
    return index >= 0 && index < kSections ? &sections_[static_cast<size_t>(index)] : nullptr;
}

const CZebUmdSection* CZebUmdSectionList::At(int index) const
{
    return index >= 0 && index < kSections ? &sections_[static_cast<size_t>(index)] : nullptr;
}

int CZebUmdSectionList::UsedCount() const
{
    return static_cast<int>(
        std::count_if(sections_.begin(), sections_.end(), [](const CZebUmdSection& s) { return s.IsUsed(); }));
}

int CZebUmdSectionList::NextUsed(int after) const
{
    // Values below -1 also start at section 0; 19 starts past the end and gives -1.
    for (int index = std::max(after + 1, 0); index < kSections; ++index)
    {
        if (sections_[static_cast<size_t>(index)].IsUsed())
            return index;
    }
    return -1;
}

int CZebUmdSectionList::FirstFree() const
{
    for (int index = 0; index < kSections; ++index)
    {
        if (!sections_[static_cast<size_t>(index)].IsUsed())
            return index;
    }
    return -1;
}

int CZebUmdSectionList::SetRange(int index, int first, int last)
{
    for (CZebUmdSection& section : sections_)
    {
        const int c = section.FirstCell();
        const int d = section.LastCell();
        if (c == -1)
            continue;
        // For the range 5 to 9, a section on 6 to 8 is freed, and so is one on 3 to 12: a section
        // that encloses the range is not split in two. The section at index itself takes part as
        // well.
        if ((c >= first && d <= last) || (c <= first && d >= last))
        {
            section.Reset();
            ResetCells(c, d);
        }
        else if (first < c && c <= last && last < d)
        {
            // A section on 7 to 12 met by the range 5 to 9 keeps 10 to 12, and cells 7 to 9 are
            // reset.
            section.firstCell = last + 1;
            ResetCells(c, last);
        }
        else if (c < first && first <= d && d <= last)
        {
            section.lastCell = first - 1;
            ResetCells(first, d);
        }
    }
    // Looked up after the loop, so a section freed just above can be taken. When none is free the
    // target is -1, At gives null and -1 is returned.
    const int target = index == -1 ? FirstFree() : index;
    CZebUmdSection* section = At(target);
    if (section != nullptr && (!section->IsUsed() || (0 <= first && first <= last && last < kCells)))
    {
        section->firstCell = first;
        section->lastCell = last;
    }
    return target;
}

void CZebUmdSectionList::ResetCells(int first, int last)
{
    for (int cell = std::max(first, 0); cell <= std::min(last, kCells - 1); ++cell)
        cells_[static_cast<size_t>(cell)].Reset();
}

void CZebUmdSectionList::UpdateCells()
{
    std::array<bool, kCells> covered{};
    for (const CZebUmdSection& section : sections_)
    {
        if (!section.IsUsed())
            continue;
        const std::string text = section.Text();
        for (int cell = section.FirstCell(); cell <= section.LastCell(); ++cell)
        {
            CZebUmdCell& target = cells_[static_cast<size_t>(cell)];
            const auto offset = static_cast<size_t>(cell - section.FirstCell());
            target.colour = section.colour;
            target.flashing = section.flashing;
            target.ledOn = section.ledBar;
            // A section on cells 4 to 8 with the text AB fills 4 and 5 and blanks 6 to 8; text
            // beyond the last cell is dropped.
            target.character = offset < text.size() ? text[offset] : ' ';
            covered[static_cast<size_t>(cell)] = true;
        }
    }
    // Uncovered cells lose only their character here; their colour, flashing and LED state stay.
    for (int cell = 0; cell < kCells; ++cell)
    {
        if (!covered[static_cast<size_t>(cell)])
            cells_[static_cast<size_t>(cell)].character = ' ';
    }
}

int CZebUmdSectionList::HitTest(int x, int y) const
{
    for (int index = NextUsed(-1); index != -1; index = NextUsed(index))
    {
        const CZebUmdSection& section = sections_[static_cast<size_t>(index)];
        for (int cell = section.FirstCell(); cell <= section.LastCell(); ++cell)
        {
            const ButtonRect& rect = cells_[static_cast<size_t>(cell)].characterRect;
            // A cell from top 10 to bottom 30 is hit down to y 34, since the lower edge is
            // exclusive.
            const int bottom = rect.bottom + (rect.bottom - rect.top) / 4;
            if (x >= rect.left && x < rect.right && y >= rect.top && y < bottom)
                return index;
        }
    }
    return -1;
}

std::vector<ButtonRect> CZebUmdSectionList::SectionRects(int index) const
{
    std::vector<ButtonRect> rects;
    const CZebUmdSection* section = At(index);
    if (section == nullptr || !section->IsUsed())
        return rects;
    for (int cell = section->FirstCell(); cell <= section->LastCell(); ++cell)
    {
        const CZebUmdCell& at = cells_[static_cast<size_t>(cell)];
        const ButtonRect& c = at.characterRect;
        const ButtonRect& l = at.ledRect;
        // An all-zero LED rectangle is left out, because a union with it would stretch the result
        // to the origin.
        rects.push_back(l == ButtonRect{} ? c
                                          : ButtonRect{std::min(c.left, l.left), std::min(c.top, l.top),
                                                       std::max(c.right, l.right), std::max(c.bottom, l.bottom)});
    }
    return rects;
}
