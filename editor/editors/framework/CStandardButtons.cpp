/*
 * Keeps the state of an editor's row of standard buttons and works out where each one goes. Create
 * stores the show mask, and Layout then needs it to place the buttons and decide which of them
 * show. Texts, picture sets, places and shown flags are recorded here first and passed to the host
 * only when there is one. Paint can therefore draw the same face from the recorded state alone,
 * and a later Create can hand the texts and picture sets to a host.
 */
#include "CStandardButtons.h"

#include "Format.h"
#include "IEditorHost.h"

#include <QPainter>

#include <algorithm>

namespace
{

// Spacing and sizes for Layout. The four information boxes take their size from here and not from
// kSizes, whose last two heights are one pixel larger.
constexpr int kGap = 5;
constexpr int kRowHeight = 38;
constexpr int kBoxWidth = 301;
constexpr int kBoxHeight = 26;
constexpr int kDescriptionHeight = 52;

// Turns a size into edges. Right and bottom lie one past the last pixel, so a width is right minus
// left, as Paint and HitDestinationBox expect.
ButtonRect At(int x, int y, int width, int height)
{
    return ButtonRect{x, y, x + width, y + height};
}

// Takes the size from kSizes, so the button must be below kButtonCount.
ButtonRect Sized(int x, int y, CStandardButtons::Button button)
{
    return At(x, y, CStandardButtons::kSizes[button].width, CStandardButtons::kSizes[button].height);
}

// The mask bit of each button; the template view button and the template
// text box also need a template name.
constexpr int kMaskBits[CStandardButtons::kButtonCount] = {0x001, 0x002, 0x004, 0x008, 0x010, 0x010, 0x010,
                                                           0x020, 0x040, 0x080, 0x100, 0x200, 0x400};

// What the pictures of the buttons without a text of their own say.
constexpr const char* kPictureLabels[CStandardButtons::kButtonCount] = {"OK",
                                                                        "Cancel",
                                                                        "Logical/Physical",
                                                                        "Program",
                                                                        "Template View",
                                                                        "Select Template",
                                                                        "",
                                                                        "Custom Status Src",
                                                                        "Custom Status Dest",
                                                                        "",
                                                                        "",
                                                                        "",
                                                                        ""};

// Set 0 is the raised picture of an active state, set 2 the other state.
QColor PictureColour(int colourSet)
{
    // Only 2 is told apart; any other value gets the lighter colour.
    return colourSet == 2 ? QColor(150, 150, 150) : QColor(200, 200, 215);
}

} // namespace

// An index outside the table gives an empty text instead of a read past its end.
const char* CStandardButtons::PictureLabel(int button)
{
    return button >= 0 && button < kButtonCount ? kPictureLabels[button] : "";
}

// Works from the recorded places and flags without asking the host, so Layout has to run first.
// The painter's pen and brush are restored at the end.
void CStandardButtons::Paint(QPainter& painter) const
{
    painter.save();
    for (int button = 0; button < kButtonCount; ++button)
    {
        if (!shown_[button])
            continue;
        const ButtonRect& r = places_[button];
        const QRect box(r.left, r.top, r.right - r.left, r.bottom - r.top);
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(PictureColour(colourSets_[button]));
        // The outline of a drawn rectangle falls one pixel beyond its width and height, so the box
        // is shrunk by one to keep the frame inside the button's place.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        // A caption that was set wins over the picture label. Both branches give a temporary
        // string, which the reference keeps alive until the text is drawn.
        const std::string& text = captions_[button].empty() ? std::string(PictureLabel(button)) : captions_[button];
        painter.setPen(Qt::black);
        painter.drawText(box.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                         QString::fromLatin1(text.c_str()));
    }
    painter.restore();
}

// The mask is kept without a view too, so that a face drawn offscreen is
// laid out as in the view.
void CStandardButtons::Create(int showMask)
{
    // Stored before the host test because Layout, ShowsByMask and SetTemplateText read it with or
    // without a host.
    showMask_ = showMask;
    if (host_ == nullptr)
        return;
    host_->CreateStandardButtons(showMask);
    // The view's buttons may have shown another editor: they take this
    // editor's texts and picture sets.
    for (int button = 0; button < kButtonCount; ++button)
    {
        // Sent to the host directly: SetColourSet would return early for a value already recorded
        // here, and the view would keep the other editor's picture.
        host_->SetStandardButtonText(button, captions_[button]);
        host_->SetStandardButtonColourSet(button, colourSets_[button]);
    }
}

// Three buttons share the template bit. The selection button follows the bit alone, while the view
// button and the text box stay hidden until a template name is set.
bool CStandardButtons::ShowsByMask(int button) const
{
    const bool byMask = (showMask_ & kMaskBits[button]) != 0;
    if (button == kTemplateView || button == kTemplateText)
        return byMask && !templateText_.empty();
    return byMask;
}

// Columns are built from the right edge inwards, and the information boxes are stacked from the
// left edge. For left 0, top 0 and right 800 the rows start at 5 and 48, and x1 is 735, x2 656 and
// xt 577. Call it again after a change of mask or area, since places are not recomputed elsewhere.
ButtonRect CStandardButtons::Layout(int left, int top, int right)
{
    const int row1 = top + kGap;
    const int row2 = row1 + kRowHeight + kGap;
    const int x1 = right - kGap - kSizes[kOk].width;
    const int x2 = x1 - kGap - kSizes[kLogicalPhysical].width;
    const int xt = x2 - kGap - kSizes[kTemplateSelection].width;
    const bool withTemplate = (showMask_ & kShowTemplate) != 0;
    // The status toggles move into the template column when that is not in use: with right at 800,
    // xs is 484 with templates and 563 without.
    const int xs = (withTemplate ? xt - kGap : x2 - kGap) - kSizes[kSourceStatus].width;
    const int xl = left + kGap;
    places_[kOk] = Sized(x1, row1, kOk);
    places_[kCancel] = Sized(x1, row2, kCancel);
    places_[kLogicalPhysical] = Sized(x2, row1, kLogicalPhysical);
    places_[kProgram] = Sized(x2, row2, kProgram);
    places_[kTemplateSelection] = Sized(xt, row1, kTemplateSelection);
    places_[kTemplateView] = Sized(xt, row2, kTemplateView);
    // The text box spans the three columns above it: with right at 800 it runs from 577 to 795, a
    // width of 218.
    places_[kTemplateText] = At(xt, row2 + kRowHeight + kGap, right - xt - kGap, kSizes[kTemplateText].height);
    places_[kSourceStatus] = Sized(xs, row1, kSourceStatus);
    places_[kDestinationStatus] = Sized(xs, row2, kDestinationStatus);
    places_[kDeviceName] = At(xl, top + kGap, kBoxWidth, kBoxHeight);
    places_[kDeviceType] = At(xl, top + kGap + kBoxHeight + kGap, kBoxWidth, kBoxHeight);
    // 15 is three gaps and the 20 below is four, one above each box so far. With top 0 the boxes
    // start at 5, 36, 67 and 98.
    places_[kDefaultDestination] = At(xl, top + 2 * kBoxHeight + 15, kBoxWidth, kBoxHeight);
    places_[kDescription] = At(xl, top + 3 * kBoxHeight + 20, kBoxWidth, kDescriptionHeight);
    destinationBox_ = places_[kDefaultDestination];
    // Runs after all places are set, because Show passes the recorded place on to the host.
    for (int button = 0; button < kButtonCount; ++button)
        Show(static_cast<Button>(button), ShowsByMask(button));

    // Starts at the right edge of the information boxes. Without the template bit its right edge
    // equals its left, so its width is zero.
    ButtonRect taken{xl + kBoxWidth, top + kGap, 0, 0};
    taken.right = withTemplate ? xt : taken.left;
    if ((showMask_ & kShowDescription) != 0)
        taken.bottom = top + 20 + 5 * kBoxHeight;
    else if ((showMask_ & kShowDefaultDestination) != 0)
        taken.bottom = destinationBox_.bottom;
    else
        taken.bottom = withTemplate ? top + 10 + 2 * kRowHeight : top + 15 + 2 * kRowHeight + 27;
    return taken;
}

// Joins the places of the shown buttons. The loop relies on the enum order: the command buttons,
// the template text box among them, come before kDeviceName.
ButtonRect CStandardButtons::CommandButtonsPlace() const
{
    ButtonRect taken;
    bool any = false;
    for (int button = kOk; button <= kDestinationStatus; ++button)
    {
        if (!shown_[button])
            continue;
        const ButtonRect& place = places_[button];
        // The first shown button sets the rectangle and later ones widen it, so the starting value
        // never enters the minimum.
        taken = any ? ButtonRect{std::min(taken.left, place.left), std::min(taken.top, place.top),
                                 std::max(taken.right, place.right), std::max(taken.bottom, place.bottom)}
                    : place;
        any = true;
    }
    return taken;
}

// Only the width of the command block counts, so the area's own width drops out. With just OK and
// Cancel shown it is 5 + 301 + 5 + 60 + 5 = 376. Zero means that no command button shows.
int CStandardButtons::SmallestWidth() const
{
    const ButtonRect commands = CommandButtonsPlace();
    if (commands.right == commands.left)
        return 0;
    return kGap + kBoxWidth + kGap + (commands.right - commands.left) + kGap;
}

// Places and the mask stay as they are, so the next Layout shows the buttons again.
void CStandardButtons::HideAll()
{
    for (int button = 0; button < kButtonCount; ++button)
        Show(static_cast<Button>(button), false);
}

// Passes on the place as last recorded; it does not work one out.
void CStandardButtons::Show(Button button, bool shown)
{
    shown_[button] = shown;
    if (host_ != nullptr)
        host_->PlaceStandardButton(button, places_[button], shown);
}

void CStandardButtons::SetCaption(Button button, const std::string& text)
{
    captions_[button] = text;
    if (host_ != nullptr)
        host_->SetStandardButtonText(button, text);
}

// An unchanged set is not sent again, which spares the host repeated calls.
void CStandardButtons::SetColourSet(Button button, int colourSet)
{
    if (colourSets_[button] == colourSet)
        return;
    colourSets_[button] = colourSet;
    if (host_ != nullptr)
        host_->SetStandardButtonColourSet(button, colourSet);
}

// Changes visibility at once, without a new Layout, using the places of the last one. An empty
// name clears the caption and hides both the text box and the view button; the selection button is
// left alone.
void CStandardButtons::SetTemplateText(const std::string& name)
{
    templateText_ = name;
    if (host_ != nullptr)
        host_->SetStandardTemplateText(name);
    SetCaption(kTemplateText, name.empty() ? std::string() : Format("Template: %s", name.c_str()));
    const bool shown = !name.empty() && (showMask_ & kShowTemplate) != 0;
    Show(kTemplateText, shown);
    Show(kTemplateView, shown);
}

void CStandardButtons::SetDeviceNameText(const std::string& name)
{
    deviceName_ = name;
    SetCaption(kDeviceName, Format("Device Name: %s", name.c_str()));
}

void CStandardButtons::SetDeviceTypeText(const std::string& model)
{
    deviceType_ = model;
    SetCaption(kDeviceType, Format("Device Type: %s", model.c_str()));
}

// The picture set follows the state and not the name: a non-zero state gives set 0, zero gives set
// 2.
void CStandardButtons::SetDestinationText(const std::string& name, int state)
{
    destinationName_ = name;
    SetCaption(kDefaultDestination,
               name.empty() ? std::string("No Destination") : Format("Default Destination: %s", name.c_str()));
    SetColourSet(kDefaultDestination, state != 0 ? 0 : 2);
}

void CStandardButtons::SetDescriptionText(const std::string& text)
{
    description_ = text;
    SetCaption(kDescription, Format("Device Description: %s", text.c_str()));
}

// Left and top edges count as inside, right and bottom do not. After a layout at left 0, top 0 the
// box covers x 5 to 305 and y 67 to 92. Whether the box is shown plays no part.
bool CStandardButtons::HitDestinationBox(int x, int y) const
{
    return x >= destinationBox_.left && x < destinationBox_.right && y >= destinationBox_.top &&
           y < destinationBox_.bottom;
}
