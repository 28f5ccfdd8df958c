#pragma once

#include <QFontMetrics>
#include <QRect>

#include <string>
#include <vector>

class QPainter;

// Where the source/destination editor's table and buttons stand in the
// working view, and the hatched panels and the destinations' legend drawn
// behind them. The buttons stand in the right margin, top to bottom.
class SrcDestPanelLayout
{
public:
    struct Button
    {
        std::string caption;
        QRect rect;
    };

    SrcDestPanelLayout(const QSize& client, const QFontMetrics& metrics, bool destinations);

    // The area the table may take.
    QRect ListArea() const { return listArea_; }
    const std::vector<Button>& Buttons() const { return buttons_; }
    QRect ButtonRect(const std::string& caption) const;
    const std::vector<QRect>& Panels() const { return panels_; }
    QRect Legend() const { return legend_; }
    void Paint(QPainter& painter) const;

    // Captions in their order; "Add Group" is laid out but stays hidden.
    static const std::vector<std::vector<std::string>>& ButtonGroups();

private:
    void PlaceGroup(const std::vector<std::string>& captions, int& top, bool panel);

    QSize client_;
    QRect listArea_;
    int columnWidth_;
    int buttonHeight_;
    std::vector<Button> buttons_;
    std::vector<QRect> panels_;
    QRect legend_;
};
