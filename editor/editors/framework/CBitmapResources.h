#pragma once

#include <QImage>

#include <map>

// The bitmaps that drawing code names by resource id. Pictures are
// registered once at start-up (drawn in code or read from the images
// folder); an id without a picture answers a null image.
class CBitmapResources
{
public:
    static CBitmapResources& Instance();

    void Register(int id, const QImage& image) { images_[id] = image; }
    void Remove(int id) { images_.erase(id); }
    QImage Find(int id) const;

private:
    std::map<int, QImage> images_;
};
