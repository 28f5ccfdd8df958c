#include "CStandardButtons.h"

#include "Format.h"
#include "IEditorHost.h"

namespace
{

constexpr int kGap = 5;
constexpr int kRowHeight = 38;
constexpr int kBoxWidth = 301;
constexpr int kBoxHeight = 26;
constexpr int kDescriptionHeight = 52;

ButtonRect At(int x, int y, int width, int height)
{
    return ButtonRect{x, y, x + width, y + height};
}

ButtonRect Sized(int x, int y, CStandardButtons::Button button)
{
    return At(x, y, CStandardButtons::kSizes[button].width, CStandardButtons::kSizes[button].height);
}

// The mask bit of each button; the template view button and the template
// text box also need a template name.
constexpr int kMaskBits[CStandardButtons::kButtonCount] = {0x001, 0x002, 0x004, 0x008, 0x010, 0x010, 0x010,
                                                           0x020, 0x040, 0x080, 0x100, 0x200, 0x400};

} // namespace

void CStandardButtons::Create(int showMask)
{
    if (host_ == nullptr)
        return;
    showMask_ = showMask;
    host_->CreateStandardButtons(showMask);
}

bool CStandardButtons::ShowsByMask(int button) const
{
    const bool byMask = (showMask_ & kMaskBits[button]) != 0;
    if (button == kTemplateView || button == kTemplateText)
        return byMask && !templateText_.empty();
    return byMask;
}

ButtonRect CStandardButtons::Layout(int left, int top, int right)
{
    const int row1 = top + kGap;
    const int row2 = row1 + kRowHeight + kGap;
    const int x1 = right - kGap - kSizes[kOk].width;
    const int x2 = x1 - kGap - kSizes[kLogicalPhysical].width;
    const int xt = x2 - kGap - kSizes[kTemplateSelection].width;
    const bool withTemplate = (showMask_ & kShowTemplate) != 0;
    const int xs = (withTemplate ? xt - kGap : x2 - kGap) - kSizes[kSourceStatus].width;
    const int xl = left + kGap;
    places_[kOk] = Sized(x1, row1, kOk);
    places_[kCancel] = Sized(x1, row2, kCancel);
    places_[kLogicalPhysical] = Sized(x2, row1, kLogicalPhysical);
    places_[kProgram] = Sized(x2, row2, kProgram);
    places_[kTemplateSelection] = Sized(xt, row1, kTemplateSelection);
    places_[kTemplateView] = Sized(xt, row2, kTemplateView);
    places_[kTemplateText] = At(xt, row2 + kRowHeight + kGap, right - xt - kGap, kSizes[kTemplateText].height);
    places_[kSourceStatus] = Sized(xs, row1, kSourceStatus);
    places_[kDestinationStatus] = Sized(xs, row2, kDestinationStatus);
    places_[kDeviceName] = At(xl, top + kGap, kBoxWidth, kBoxHeight);
    places_[kDeviceType] = At(xl, top + kGap + kBoxHeight + kGap, kBoxWidth, kBoxHeight);
    places_[kDefaultDestination] = At(xl, top + 2 * kBoxHeight + 15, kBoxWidth, kBoxHeight);
    places_[kDescription] = At(xl, top + 3 * kBoxHeight + 20, kBoxWidth, kDescriptionHeight);
    destinationBox_ = places_[kDefaultDestination];
    for (int button = 0; button < kButtonCount; ++button)
        Show(static_cast<Button>(button), ShowsByMask(button));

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

void CStandardButtons::HideAll()
{
    for (int button = 0; button < kButtonCount; ++button)
        Show(static_cast<Button>(button), false);
}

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

void CStandardButtons::SetColourSet(Button button, int colourSet)
{
    if (colourSets_[button] == colourSet)
        return;
    colourSets_[button] = colourSet;
    if (host_ != nullptr)
        host_->SetStandardButtonColourSet(button, colourSet);
}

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

bool CStandardButtons::HitDestinationBox(int x, int y) const
{
    return x >= destinationBox_.left && x < destinationBox_.right && y >= destinationBox_.top &&
           y < destinationBox_.bottom;
}
