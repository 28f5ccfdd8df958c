#pragma once

#include "CCrtRand.h"
#include "XButtonDib.h"

#include <cstdint>

// The faces of a shaded button: a noisy hard bump from the shadow through
// the face to the highlight colour, tinted towards the owner's colour.
class XButtonShader
{
public:
    struct SystemColours
    {
        uint32_t shadow;
        uint32_t face;
        uint32_t highlight;
    };

    struct Faces
    {
        XButtonDib normal;
        XButtonDib pressed;
        XButtonDib disabled;
        XButtonDib hover;
    };

    // Noise of one pass: from -granularity to +granularity.
    static int Noise(CCrtRand& random, int granularity);
    // The 256-entry ramp shadow - face - highlight.
    static void FillPalette(XButtonDib& face, const SystemColours& colours);
    static Faces Build(int width, int height, int granularity, int highlight, int colouring, uint32_t colour,
                       const SystemColours& colours, CCrtRand& random);

private:
    static void ShadeBump(XButtonDib& face, int granularity, CCrtRand& random);
    static void ShadeEdges(XButtonDib& face, int granularity, CCrtRand& random);
};
