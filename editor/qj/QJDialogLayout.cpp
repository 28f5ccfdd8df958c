#include "QJDialogLayout.h"

#include <algorithm>

namespace
{

// Control ids of the QJ panel dialog that the layout moves or keeps to.
constexpr int kOK = 1;
constexpr int kCancel = 2;
constexpr int kPanelType = 1134;
constexpr int kPartition = 1177;
constexpr int kMenuType = 1178;
constexpr int kFixed = 1317;
constexpr int kSoft = 1318;
constexpr int kSave = 1359;
constexpr int kMenusGrid = 1373;
constexpr int kButtonsGrid = 1374;
constexpr int kFace = 1376;
constexpr int kSheetPlace = 1378;
constexpr int kProgram = 1405;
constexpr int kGridsBox = 1406;
constexpr int kPartitionBox = 1407;
constexpr int kSoftMembers = 1410;
constexpr int kSoftFunctionLabel = 1411;
constexpr int kSoftFunction = 1413;
constexpr int kSoftCountLabel = 1414;
constexpr int kSoftCount = 1412;
constexpr int kSoftOnColourLabel = 1415;
constexpr int kSoftOnColour = 1418;
constexpr int kSoftOffColourLabel = 1416;
constexpr int kSoftBin = 1409;
constexpr int kSoftBinLabel = 1408;
constexpr int kSoftOffColour = 1417;
constexpr int kPartitionTypeLabel = 1419;
constexpr int kDefaultColors = 1420;
constexpr int kMenuTypeLabel = 1484;
constexpr int kSimulate = 1485;
constexpr int kPartitionLabel = 1546;
constexpr int kMenusLabel = 1547;

int NearEdge(const QRect& rect, bool horizontal)
{
    return horizontal ? rect.x() : rect.y();
}

int FarEdge(const QRect& rect, bool horizontal)
{
    return horizontal ? rect.x() + rect.width() : rect.y() + rect.height();
}

// What a control that keeps clear of another leaves between them.
constexpr int kClearance = 10;
// Between the partition row and the partition type wrapped below it.
constexpr int kLineGap = 4;
// Between a label and the controls beside it.
constexpr int kLabelGap = 3;

struct LabelledField
{
    int label;
    int field;
};

// The soft partition's row, line by line as the template has it.
constexpr LabelledField kSoftRow[] = {
    {kSoftFunctionLabel, kSoftFunction},   {kSoftCountLabel, kSoftCount}, {kSoftOnColourLabel, kSoftOnColour},
    {kSoftOffColourLabel, kSoftOffColour}, {kSoftBinLabel, kSoftBin},
};

} // namespace

// In the order of placing: a control keeps to the controls placed before it
// where they were placed, and to the later ones where they were.
const QJDialogLayout::ControlRule QJDialogLayout::kRules[] = {
    {kOK, {Anchor::KeepSize}, {Anchor::ClientFar}, {Anchor::Fixed}, {Anchor::KeepSize}},
    {kCancel, {Anchor::KeepSize}, {Anchor::ClientFar}, {Anchor::Fixed}, {Anchor::KeepSize}},
    {kSimulate, {Anchor::KeepSize}, {Anchor::ClientFar}, {Anchor::Fixed}, {Anchor::KeepSize}},
    {kSave, {Anchor::KeepSize}, {Anchor::ClientFar}, {Anchor::Fixed}, {Anchor::KeepSize}},
    {kProgram, {Anchor::KeepSize}, {Anchor::ClientFar}, {Anchor::Fixed}, {Anchor::KeepSize}},
    {kDefaultColors, {Anchor::KeepSize}, {Anchor::ClientFar}, {Anchor::Fixed}, {Anchor::KeepSize}},
    {kSheetPlace, {Anchor::KeepSize}, {Anchor::ClientFar}, {Anchor::AfterOther, kSimulate}, {Anchor::ClientFar}},
    {kButtonsGrid,
     {Anchor::AfterOther, kMenusGrid},
     {Anchor::BeforeOther, kSheetPlace},
     {Anchor::Fixed},
     {Anchor::ClientFar}},
    {kMenusGrid, {Anchor::Fixed}, {Anchor::BeforeOther, kButtonsGrid}, {Anchor::Fixed}, {Anchor::ClientFar}},
    {kGridsBox,
     {Anchor::AfterOther, kMenusGrid},
     {Anchor::BeforeOther, kSheetPlace},
     {Anchor::Fixed},
     {Anchor::ClientFar}},
    {kFace,
     {Anchor::CentredLeftOf, kDefaultColors},
     {Anchor::KeepSize},
     {Anchor::AfterOther, kPanelType},
     {Anchor::KeepSize}},
    {kMenusLabel,
     {Anchor::Fixed},
     {Anchor::BeforeOther, kMenuTypeLabel},
     {Anchor::Fixed},
     {Anchor::BeforeOther, kMenusGrid}},
    {kMenuTypeLabel,
     {Anchor::AfterOther, kMenusLabel},
     {Anchor::BeforeOther, kMenuType},
     {Anchor::Fixed},
     {Anchor::BeforeOther, kMenusGrid}},
    {kMenuType,
     {Anchor::AfterOther, kMenuTypeLabel},
     {Anchor::BeforeOther, kGridsBox},
     {Anchor::Fixed},
     {Anchor::BeforeOther, kMenusGrid}},
    // The partition type keeps its label and both choices whole and clear
    // of the sheet place; where the room is short the partition combo gives
    // up what they need.
    {kSoft,
     {Anchor::KeepSize},
     {Anchor::FixedClearOf, kSheetPlace},
     {Anchor::Fixed},
     {Anchor::BeforeOther, kButtonsGrid}},
    {kFixed, {Anchor::KeepSize}, {Anchor::BeforeOther, kSoft}, {Anchor::Fixed}, {Anchor::BeforeOther, kButtonsGrid}},
    {kPartitionTypeLabel,
     {Anchor::KeepSize},
     {Anchor::BeforeOther, kFixed},
     {Anchor::Fixed},
     {Anchor::BeforeOther, kButtonsGrid}},
    {kPartitionBox,
     {Anchor::BeforeOther, kPartitionTypeLabel},
     {Anchor::BeforeOther, kSheetPlace},
     {Anchor::Fixed},
     {Anchor::BeforeOther, kButtonsGrid}},
    {kPartitionLabel,
     {Anchor::AfterOther, kMenusGrid},
     {Anchor::BeforeOther, kPartition},
     {Anchor::Fixed},
     {Anchor::BeforeOther, kButtonsGrid}},
    {kPartition,
     {Anchor::AfterOther, kPartitionLabel},
     {Anchor::BeforeOther, kPartitionBox},
     {Anchor::Fixed},
     {Anchor::BeforeOther, kButtonsGrid}},
    {kSoftMembers, {Anchor::Fixed}, {Anchor::ClientFar}, {Anchor::AfterOther, kSoftOffColour}, {Anchor::ClientFar}},
};

void QJDialogLayout::Capture(const Places& controls, QSize client)
{
    captured_ = controls;
    rules_.clear();
    for (const ControlRule& rule : kRules)
    {
        const QRect place = controls.at(rule.id);
        Captured& numbers = rules_[rule.id];
        numbers.left = CaptureEdge(rule.left, place.x(), place.width(), client.width(), controls, true);
        numbers.right = CaptureEdge(rule.right, FarEdge(place, true), place.width(), client.width(), controls, true);
        numbers.top = CaptureEdge(rule.top, place.y(), place.height(), client.height(), controls, false);
        numbers.bottom =
            CaptureEdge(rule.bottom, FarEdge(place, false), place.height(), client.height(), controls, false);
    }
}

int QJDialogLayout::CaptureEdge(const EdgeRule& rule, int edge, int size, int clientExtent, const Places& controls,
                                bool horizontal)
{
    switch (rule.anchor)
    {
    case Anchor::Fixed:
    case Anchor::FixedClearOf:
        return edge;
    case Anchor::KeepSize:
        return size;
    case Anchor::ClientFar:
        return clientExtent - edge;
    case Anchor::AfterOther:
        return edge - FarEdge(controls.at(rule.other), horizontal);
    case Anchor::BeforeOther:
        return NearEdge(controls.at(rule.other), horizontal) - edge;
    case Anchor::CentredLeftOf:
        return NearEdge(controls.at(rule.other), horizontal) - edge - size;
    }
    return 0;
}

QJDialogLayout::Places QJDialogLayout::Apply(QSize client) const
{
    Places placed = captured_;
    for (const ControlRule& rule : kRules)
    {
        const Captured& numbers = rules_.at(rule.id);
        const Span across = PlaceSpan(rule.left, rule.right, numbers.left, numbers.right, client.width(), placed, true);
        const Span down = PlaceSpan(rule.top, rule.bottom, numbers.top, numbers.bottom, client.height(), placed, false);
        placed[rule.id] =
            QRect(across.nearEdge, down.nearEdge, across.farEdge - across.nearEdge, down.farEdge - down.nearEdge);
    }
    if (placed.at(kPartition).width() < partitionWidth_)
        WrapPartitionRow(placed);
    FlowSoftRow(placed);
    return placed;
}

const QJDialogLayout::ControlRule* QJDialogLayout::RuleOf(int id)
{
    for (const ControlRule& rule : kRules)
        if (rule.id == id)
            return &rule;
    return nullptr;
}

// The partition type, with its frame, starts the new line where the
// partition label starts the row; the combo takes its own width back, up
// to the sheet place. Everything below the row but the menus grid, which
// stands left of it, moves down by the line.
void QJDialogLayout::WrapPartitionRow(Places& placed) const
{
    const QRect row = captured_.at(kPartitionBox);
    const int lineDown = row.height() + kLineGap;
    for (const auto& [id, place] : captured_)
    {
        if (id == kMenusGrid || place.top() < FarEdge(row, false))
            continue;
        const ControlRule* rule = RuleOf(id);
        if (rule != nullptr && rule->bottom.anchor == Anchor::ClientFar)
            placed[id].setTop(placed[id].top() + lineDown);
        else
            placed[id].translate(0, lineDown);
    }
    const int across = placed.at(kPartitionLabel).left() - captured_.at(kPartitionTypeLabel).left();
    for (const int id : {kPartitionBox, kPartitionTypeLabel, kFixed, kSoft})
        placed[id] = captured_.at(id).translated(across, lineDown);
    QRect& combo = placed[kPartition];
    const int roomRight = NearEdge(placed.at(kSheetPlace), true) - kClearance;
    combo.setWidth(std::min(captured_.at(kPartition).width(), roomRight - combo.left()));
}

int QJDialogLayout::LabelWidth(int id) const
{
    const auto given = labelWidths_.find(id);
    return given == labelWidths_.end() ? captured_.at(id).width() : given->second;
}

// Each label with its field goes where the template puts it, but never
// nearer the menus grid or the field before it than the label gap, and its
// field keeps the gap after the label's whole text. A pair that would come
// nearer the sheet place than the clearance starts a new line at the
// row's start; the lines after it, and the members list, move down by it.
// The members list keeps the label gap from the grid as well.
void QJDialogLayout::FlowSoftRow(Places& placed) const
{
    const int rowStart = FarEdge(placed.at(kMenusGrid), true) + kLabelGap;
    const int rowEnd = NearEdge(placed.at(kSheetPlace), true) - kClearance;
    const int pitch = captured_.at(kSoftOnColourLabel).top() - captured_.at(kSoftFunctionLabel).top();
    int linesAdded = 0;
    int lineTop = -1;
    int nextLeft = rowStart;
    for (const LabelledField& pair : kSoftRow)
    {
        const QRect label = captured_.at(pair.label);
        const QRect field = captured_.at(pair.field);
        const int top = placed.at(pair.label).top() + linesAdded * pitch;
        const bool sameLine = top == lineTop;
        int left = sameLine ? std::max(label.left(), nextLeft) : std::max(label.left(), rowStart);
        int fieldLeft = std::max(left + LabelWidth(pair.label) + kLabelGap, left + field.left() - label.left());
        if (sameLine && fieldLeft + field.width() > rowEnd)
        {
            ++linesAdded;
            left = rowStart;
            fieldLeft = std::max(left + LabelWidth(pair.label) + kLabelGap, left + field.left() - label.left());
        }
        lineTop = placed.at(pair.label).top() + linesAdded * pitch;
        placed[pair.label] = QRect(left, lineTop, fieldLeft - kLabelGap - left, label.height());
        const int fieldRight = std::max(fieldLeft + 1, std::min(fieldLeft + field.width(), rowEnd));
        placed[pair.field] =
            QRect(fieldLeft, lineTop + field.top() - label.top(), fieldRight - fieldLeft, field.height());
        nextLeft = fieldRight + kLabelGap;
    }
    QRect& members = placed[kSoftMembers];
    members.setTop(members.top() + linesAdded * pitch);
    members.setLeft(std::max(members.left(), rowStart));
}

QJDialogLayout::Span QJDialogLayout::PlaceSpan(const EdgeRule& nearRule, const EdgeRule& farRule, int nearCaptured,
                                               int farCaptured, int clientExtent, const Places& placed, bool horizontal)
{
    if (nearRule.anchor == Anchor::KeepSize)
    {
        const int farEdge = PlaceEdge(farRule, farCaptured, clientExtent, placed, horizontal);
        return {farEdge - nearCaptured, farEdge};
    }
    if (nearRule.anchor == Anchor::CentredLeftOf)
    {
        // Never closer to the client's edge or to the other control than
        // the captured gap: where the room is short the control narrows.
        const int otherEdge = NearEdge(placed.at(nearRule.other), horizontal);
        const int nearEdge = std::max(nearCaptured, otherEdge / 2 - farCaptured / 2);
        return {nearEdge, std::max(nearEdge, std::min(nearEdge + farCaptured, otherEdge - nearCaptured))};
    }
    const int nearEdge = PlaceEdge(nearRule, nearCaptured, clientExtent, placed, horizontal);
    if (farRule.anchor == Anchor::KeepSize)
        return {nearEdge, nearEdge + farCaptured};
    return {nearEdge, PlaceEdge(farRule, farCaptured, clientExtent, placed, horizontal)};
}

int QJDialogLayout::PlaceEdge(const EdgeRule& rule, int captured, int clientExtent, const Places& placed,
                              bool horizontal)
{
    switch (rule.anchor)
    {
    case Anchor::ClientFar:
        return clientExtent - captured;
    case Anchor::AfterOther:
        return FarEdge(placed.at(rule.other), horizontal) + captured;
    case Anchor::BeforeOther:
        return NearEdge(placed.at(rule.other), horizontal) - captured;
    case Anchor::FixedClearOf:
        return std::min(captured, NearEdge(placed.at(rule.other), horizontal) - kClearance);
    case Anchor::Fixed:
    case Anchor::KeepSize:
    case Anchor::CentredLeftOf:
        break;
    }
    return captured;
}
