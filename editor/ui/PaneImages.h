#pragma once

#include <QImage>

// The 16-pixel images of the device panes, drawn in code: the tree image
// strip (0 folder, 3 stored device, 6 destination, 8 source, 9 function
// key, others a plain device) and the check-state strip (0 unchecked, 1 checked, 2 mixed).
class PaneImages
{
public:
    static constexpr int kSize = 16;

    static QImage TreeImage(int image);
    static QImage CheckImage(int state);
};
