/*
 * Holds a small bitmap as palette and padded pixel rows, and converts it to a QImage. Create sets
 * the size and clears everything, so it comes before the palette and pixel calls. Colours keep red
 * in the low byte.
 */
#include "XButtonDib.h"

#include <algorithm>

namespace
{

int NormalisedBits(int bitCount)
{
    // Depths are rounded up to 1, 4, 8 or 24 bits: 3 becomes 4, and 16 becomes 24.
    if (bitCount < 2)
        return 1;
    if (bitCount <= 4)
        return 4;
    if (bitCount < 9)
        return 8;
    return 24;
}

uint32_t Channel(uint32_t colour, int shift)
{
    return colour >> shift & 0xFF;
}

} // namespace

void XButtonDib::Create(int width, int height, int bitCount)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    bitCount_ = NormalisedBits(bitCount);
    // The palette has 2, 16 or 256 entries; 24-bit pixels have none.
    palette_.assign(bitCount_ == 24 ? 0 : size_t{1} << bitCount_, 0);
    bits_.assign(static_cast<size_t>(RowBytes()) * static_cast<size_t>(height_), 0);
}

int XButtonDib::RowBytes() const
{
    // Rows are padded to whole 32-bit words: 5 pixels of 8 bits are 40 bits, which take 8 bytes.
    return (width_ * bitCount_ + 31) / 32 * 4;
}

void XButtonDib::SetPaletteEntry(int index, uint32_t colour)
{
    if (index >= 0 && index < PaletteSize())
        palette_[static_cast<size_t>(index)] = colour & 0xFFFFFF;
}

void XButtonDib::BlendPalette(uint32_t colour, int percent)
{
    if (percent > 100)
        return;
    for (uint32_t& entry : palette_)
    {
        uint32_t blended = 0;
        // Each channel is mixed and divided before being shifted back: 25 percent of 200 over 100
        // gives 125.
        for (const int shift : {0, 8, 16})
            blended |= (Channel(colour, shift) * percent + Channel(entry, shift) * (100 - percent)) / 100 << shift;
        entry = blended;
    }
}

void XButtonDib::CopyFrom(const XButtonDib& other)
{
    *this = other;
}

size_t XButtonDib::Offset(int x, int y) const
{
    // Counts one byte per pixel, which fits the 8-bit depth. The coordinates are not checked, so
    // callers must keep them in range.
    return static_cast<size_t>(y) * static_cast<size_t>(RowBytes()) + static_cast<size_t>(x);
}

uint8_t XButtonDib::Index(int x, int y) const
{
    return bits_[Offset(x, y)];
}

void XButtonDib::SetIndex(int x, int y, uint8_t index)
{
    bits_[Offset(x, y)] = index;
}

QImage XButtonDib::ToImage() const
{
    QImage image(width_, height_, QImage::Format_RGB32);
    if (bitCount_ != 8)
        return image;
    for (int y = 0; y < height_; ++y)
    {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(height_ - 1 - y));
        for (int x = 0; x < width_; ++x)
        {
            const uint32_t colour = palette_[Index(x, y)];
            row[x] = qRgb(static_cast<int>(Channel(colour, 0)), static_cast<int>(Channel(colour, 8)),
                          static_cast<int>(Channel(colour, 16)));
        }
    }
    return image;
}
