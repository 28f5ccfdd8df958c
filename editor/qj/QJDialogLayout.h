#pragma once

#include <QRect>
#include <QSize>

#include <map>

// How the QJ panel dialog's resizable controls follow its client area: the
// command buttons and the sheet place keep to the right edge, the grids and
// their group box take the room left below and beside them, and the face
// stays centred left of the command buttons, narrowing rather than
// reaching under them. Capture remembers every
// control's size and its distances to the neighbours it keeps to; Apply
// places the controls for a new client size, each from the places of the
// controls placed before it. A row too short for the partition combo's
// entries wraps: the partition type goes to a line of its own below the
// combo, and what stands below the row, beside the menus grid, moves down
// by that line. The soft partition's labels take the width their texts
// need, clear of the menus grid; a label with its field that would reach
// the sheet place starts a line of its own, and the members list below
// moves down by the lines added.
class QJDialogLayout
{
public:
    using Places = std::map<int, QRect>;

    // The template's placing; it must hold every control of the table and
    // the controls they keep to.
    void Capture(const Places& controls, QSize client);
    bool IsCaptured() const { return !rules_.empty(); }
    // The width the partition combo needs to show its entries whole.
    void SetPartitionWidth(int width) { partitionWidth_ = width; }
    // The widths the soft partition's labels need for their whole texts.
    void SetLabelWidths(const std::map<int, int>& widths) { labelWidths_ = widths; }
    // The new places of the table's controls, the others as captured.
    Places Apply(QSize client) const;

private:
    enum class Anchor
    {
        // The captured coordinate.
        Fixed,
        // The opposite edge plus or minus the captured size.
        KeepSize,
        // The captured distance to the client's right or bottom edge.
        ClientFar,
        // The captured gap after the other control's right or bottom edge.
        AfterOther,
        // The captured gap before the other control's left or top edge.
        BeforeOther,
        // Centred left of the other control, keeping the captured gap to it
        // and to the client's edge (the panel face).
        CentredLeftOf,
        // The captured coordinate while it keeps clear of the other
        // control's left or top edge, else just clear of it.
        FixedClearOf,
    };
    struct EdgeRule
    {
        Anchor anchor;
        int other = 0;
    };
    struct ControlRule
    {
        int id;
        EdgeRule left;
        EdgeRule right;
        EdgeRule top;
        EdgeRule bottom;
    };
    // An edge's captured number: a coordinate, a size or a distance.
    struct Captured
    {
        int left;
        int right;
        int top;
        int bottom;
    };
    struct Span
    {
        int nearEdge;
        int farEdge;
    };

    static const ControlRule kRules[];

    static int CaptureEdge(const EdgeRule& rule, int edge, int size, int clientExtent, const Places& controls,
                           bool horizontal);
    static int PlaceEdge(const EdgeRule& rule, int captured, int clientExtent, const Places& placed, bool horizontal);
    static const ControlRule* RuleOf(int id);
    void WrapPartitionRow(Places& placed) const;
    void FlowSoftRow(Places& placed) const;
    int LabelWidth(int id) const;
    static Span PlaceSpan(const EdgeRule& nearRule, const EdgeRule& farRule, int nearCaptured, int farCaptured,
                          int clientExtent, const Places& placed, bool horizontal);

    Places captured_;
    std::map<int, Captured> rules_;
    int partitionWidth_ = 0;
    std::map<int, int> labelWidths_;
};
