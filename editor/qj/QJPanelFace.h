#pragma once

#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CCfgLayout;
class QPainter;

// One physical key of a QJ panel face.
struct PhysButton
{
    int partition = -1;
    int row = 0;
    int column = 0;
    int keyNumber = -1;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    QRect Rect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
};

// The drawing of a QJ panel's physical keys: where each key sits on the
// face frame, which partition of the current menu's layout it belongs to
// and its number there, and which keys the buttons grid's selection marks.
class QJPanelFace
{
public:
    static constexpr int kPartitionColours = 16;
    static constexpr uint32_t kFrameColour = 0x4F4F31;
    static constexpr uint32_t kOutlineColour = 0xFF0000;
    static constexpr uint32_t kNoLayoutColour = 0xC0C0C0;

    // Rows and columns of a model's face; none for other models.
    struct Geometry
    {
        int rows = 0;
        int columns = 0;
        std::array<int, 2> gapColumns{-1, -1};
        int rightBlockColumn = -1;
        bool halfHeightRows = false;
    };
    static Geometry GeometryOf(const std::string& modelText);
    static int KeyCountOf(const std::string& modelText);

    QJPanelFace();

    // Sizes the keys for the model and places them on a frame that wide.
    void Build(const std::string& modelText, int frameWidth);
    // Places the keys on a frame that wide; partitions and numbers stay.
    void Place(int frameWidth);
    const std::string& ModelText() const { return modelText_; }
    const std::vector<PhysButton>& Keys() const { return keys_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }

    // Every key outside a partition, and partition colour 0 grey.
    void ClearLayout();
    void ShowLayout(const CCfgLayout& layout);
    void ResetColours();
    uint32_t PartitionColour(int index) const { return colours_[static_cast<size_t>(index)]; }

    // The key whose rectangle holds the point (frame pixels); -1 when none.
    int HitTest(QPoint point) const;
    // The grid rows as key numbers of a partition of n keys: a selection
    // beyond the first page moves back by whole pages.
    static std::pair<int, int> FoldRows(int firstRow, int lastRow, int partitionKeys);
    // Draws the face into the frame's rectangle; keys of the partition whose
    // numbers lie in first..last are outlined.
    void Paint(QPainter& painter, const QRect& frame, int selectedPartition, int firstRow, int lastRow,
               int partitionCount) const;

private:
    // Calls visit(key index, row, column) in the face's walk order.
    template <class Visit>
    void Walk(Visit visit) const;

    std::string modelText_;
    std::vector<PhysButton> keys_;
    std::array<uint32_t, kPartitionColours> colours_{};
};
