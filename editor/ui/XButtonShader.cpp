/*
 * Paints the faces of a shaded button as 8-bit images whose pixels index a ramp of 256 colours.
 * Build fills and tints the palette, then runs ShadeBump and ShadeEdges over the same pixels; the
 * edge pass reads what the bump pass wrote, so their order matters. The other faces are copies,
 * and only their palettes can differ. Both passes draw from the caller's random generator.
 */
#include "XButtonShader.h"

#include <algorithm>

namespace
{

// Weight runs from 0 (all from) to 128 (all to), channel by channel: 0 and 255 at weight 64 give
// 127.
uint32_t Mix(uint32_t from, uint32_t to, int weight)
{
    uint32_t mixed = 0;
    for (const int shift : {0, 8, 16})
    {
        const uint32_t a = from >> shift & 0xFF;
        const uint32_t b = to >> shift & 0xFF;
        mixed |= (a * static_cast<uint32_t>(128 - weight) + b * static_cast<uint32_t>(weight)) / 128 << shift;
    }
    return mixed;
}

// Noise may push an index off the ramp, and it then wraps round: 260 becomes 4, -3 becomes 253.
uint8_t Wrapped(int value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

} // namespace

int XButtonShader::Noise(CCrtRand& random, int granularity)
{
    // Zero granularity would divide by zero here, hence the separate divisor.
    const int divisor = granularity == 0 ? CCrtRand::kMax : CCrtRand::kMax / (2 * granularity);
    return random.Next() / divisor - granularity;
}

void XButtonShader::FillPalette(XButtonDib& face, const SystemColours& colours)
{
    for (int i = 0; i <= 128; ++i)
        face.SetPaletteEntry(i, Mix(colours.shadow, colours.face, i));
    // Starts at entry 128, replacing the plain face colour written above, and ends with the pure
    // highlight at 255.
    for (int i = 1; i <= 128; ++i)
        face.SetPaletteEntry(127 + i, Mix(colours.face, colours.highlight, i));
}

void XButtonShader::ShadeBump(XButtonDib& face, int granularity, CCrtRand& random)
{
    const int height = face.Height();
    for (int y = 0; y < height; ++y)
    {
        const int q = 255 * y / height;
        // The cube keeps the middle rows flat and bends the ends: at granularity 0, q = 0 gives k
        // = -125 and index 3, q = 127 gives 128.
        const int k = (q - 127) * (q - 127) * (q - 127) / 16384;
        const int v = k * (64 - granularity) * 2 / 128 + 128;
        for (int x = 0; x < face.Width(); ++x)
            face.SetIndex(x, y, Wrapped(v + Noise(random, granularity)));
    }
}

void XButtonShader::ShadeEdges(XButtonDib& face, int granularity, CCrtRand& random)
{
    const int width = face.Width();
    const int height = face.Height();
    const int edge = std::max(1, std::min(16, width / 6));
    const int quarterArea = std::max(1, height * height / 4);
    for (int y = 0; y < height; ++y)
    {
        const int fromMiddle = y - height / 2;
        // Half-width left unshaded: width 96 and height 32 give 32 at the middle row and 48 at the
        // bottom, where no edge remains.
        const int reach = edge * fromMiddle * fromMiddle / quarterArea + width / 2 - edge;
        for (int x = 0; x < width; ++x)
        {
            const int s = x - width / 2;
            int value = face.Index(x, y);
            if (reach < s)
                value = granularity + (width - x) * 128 / edge;
            else if (reach + s < 0)
                value = (255 - granularity) - x * 128 / edge;
            face.SetIndex(x, y, Wrapped(value + Noise(random, granularity)));
        }
    }
}

XButtonShader::Faces XButtonShader::Build(int width, int height, int granularity, int highlight, int colouring,
                                          uint32_t colour, const SystemColours& colours, CCrtRand& random)
{
    Faces faces;
    faces.normal.Create(width, height, 8);
    FillPalette(faces.normal, colours);
    faces.normal.BlendPalette(colour, colouring);
    ShadeBump(faces.normal, granularity, random);
    ShadeEdges(faces.normal, granularity, random);
    faces.disabled.CopyFrom(faces.normal);
    faces.hover.CopyFrom(faces.normal);
    faces.hover.BlendPalette(colours.highlight, highlight);
    // Copied after the highlight blend, so pressed looks like hover.
    faces.pressed.CopyFrom(faces.hover);
    return faces;
}
