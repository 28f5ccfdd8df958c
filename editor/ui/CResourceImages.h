#pragma once

#include <QImage>

// Bitmaps and icons named by resource id whose pictures the program draws
// itself: a placeholder face per id, with the id's own tint, so that each
// id stays recognisable on screen.
class CResourceImages
{
public:
    static QImage Bitmap(int resourceId, int width = 80, int height = 30);
    // The tint of an id's placeholder, as 0x00BBGGRR.
    static unsigned Tint(int resourceId);
};
