#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

// An in-memory device-independent bitmap: 1, 4, 8 or 24 bits per pixel, a
// palette for the first three, rows stored bottom row first, each padded to
// a multiple of 4 bytes.
class XButtonDib
{
public:
    // Creates the image, freeing the old one; the depth is normalised (below
    // 2: 1 bit, up to 4: 4, below 9: 8, else 24).
    void Create(int width, int height, int bitCount);
    bool IsValid() const { return width_ > 0 && height_ > 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitCount() const { return bitCount_; }
    int PaletteSize() const { return static_cast<int>(palette_.size()); }
    int RowBytes() const;

    // Colours are 0x00BBGGRR. An index past the palette is ignored.
    void SetPaletteEntry(int index, uint32_t colour);
    uint32_t PaletteEntry(int index) const { return palette_.at(static_cast<size_t>(index)); }
    // Moves every entry towards the colour by percent (at most 100).
    void BlendPalette(uint32_t colour, int percent);
    // Same size, depth, palette and bytes.
    void CopyFrom(const XButtonDib& other);

    // 8-bit images: the palette index of a pixel, y counted from the bottom.
    uint8_t Index(int x, int y) const;
    void SetIndex(int x, int y, uint8_t index);
    QImage ToImage() const;

private:
    size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    int bitCount_ = 0;
    std::vector<uint32_t> palette_;
    std::vector<uint8_t> bits_;
};
