#pragma once

#include <QHeaderView>
#include <QImage>

// The list control's column header: one column at a time shows a sort
// bitmap right of its text.
class CSortImageHeader : public QHeaderView
{
public:
    // The sort bitmaps by resource id: ascending and descending.
    static constexpr int kSortAscending = 430;
    static constexpr int kSortDescending = 431;

    explicit CSortImageHeader(QWidget* parent = nullptr);

    // The column shows the bitmap; every other column loses its bitmap. An
    // id without a bitmap leaves no column with one.
    void SetSortImage(int column, int resourceId);
    int SortImageColumn() const { return column_; }
    const QImage& SortImage() const { return image_; }
    // Where the bitmap of the column stands; empty without one.
    QRect SortImageRect(int column) const;

    static QImage SortBitmap(int resourceId);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QRect ImageRectIn(const QRect& section, int logicalIndex) const;

    int column_ = -1;
    QImage image_;
};
