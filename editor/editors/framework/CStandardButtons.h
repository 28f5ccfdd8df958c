#pragma once

#include "CButtonDef.h"

#include <array>
#include <string>

class IEditorHost;
class QPainter;

// The thirteen bitmap buttons at the top of an editor's area: OK, Cancel,
// Logical/Physical, Program, the template buttons, the custom-status
// toggles and the four information boxes. The editor chooses which show by
// a mask; this class keeps their texts, picture sets and places and hands
// them to the working view's widgets through the host (none: data only).
class CStandardButtons
{
public:
    enum Button
    {
        kOk,
        kCancel,
        kLogicalPhysical,
        kProgram,
        kTemplateView,
        kTemplateSelection,
        kTemplateText,
        kSourceStatus,
        kDestinationStatus,
        kDeviceName,
        kDeviceType,
        kDefaultDestination,
        kDescription,
        kButtonCount
    };

    // Show-mask bits.
    static constexpr int kShowOk = 0x001;
    static constexpr int kShowCancel = 0x002;
    static constexpr int kShowLogicalPhysical = 0x004;
    static constexpr int kShowProgram = 0x008;
    static constexpr int kShowTemplate = 0x010;
    static constexpr int kShowSourceStatus = 0x020;
    static constexpr int kShowDestinationStatus = 0x040;
    static constexpr int kShowDeviceName = 0x080;
    static constexpr int kShowDeviceType = 0x100;
    static constexpr int kShowDefaultDestination = 0x200;
    static constexpr int kShowDescription = 0x400;

    // Window identifier of the first button; a click arrives as the low 16
    // bits of the button's identifier.
    static constexpr int kFirstId = 98800;

    struct Size
    {
        int width;
        int height;
    };
    static constexpr std::array<Size, kButtonCount> kSizes = {{{60, 38},
                                                               {60, 38},
                                                               {74, 38},
                                                               {74, 38},
                                                               {74, 38},
                                                               {74, 38},
                                                               {218, 27},
                                                               {88, 38},
                                                               {88, 38},
                                                               {301, 26},
                                                               {301, 26},
                                                               {301, 27},
                                                               {301, 53}}};

    void SetHost(IEditorHost* host) { host_ = host; }
    // What a button's picture says when no text is set on it ("" for the
    // text boxes).
    static const char* PictureLabel(int button);

    // Stores the mask; with a host, has the buttons made.
    void Create(int showMask);
    // Places every button for an editor area (left, top, right) and shows
    // those of the mask; the result is the rectangle the buttons take.
    ButtonRect Layout(int left, int top, int right);
    void HideAll();
    // Draws the shown buttons as their pictures look: a framed box in the
    // colours of its picture set with its label or text.
    void Paint(QPainter& painter) const;

    void SetTemplateText(const std::string& name);
    void SetDeviceNameText(const std::string& name);
    void SetDeviceTypeText(const std::string& model);
    // An empty name shows "No Destination"; state non-zero picks set 0.
    void SetDestinationText(const std::string& name, int state);
    void SetDescriptionText(const std::string& text);
    bool HitDestinationBox(int x, int y) const;

    void SetTemplateViewButtonState(int colourSet) { SetColourSet(kTemplateView, colourSet); }
    void SetLogicalPhysicalState(int colourSet) { SetColourSet(kLogicalPhysical, colourSet); }
    void SetSourceStatusToggle(int colourSet) { SetColourSet(kSourceStatus, colourSet); }
    void SetDestStatusToggle(int colourSet) { SetColourSet(kDestinationStatus, colourSet); }

    int ShowMask() const { return showMask_; }
    const std::string& TemplateText() const { return templateText_; }
    const std::string& DeviceName() const { return deviceName_; }
    const std::string& DeviceType() const { return deviceType_; }
    const std::string& DestinationName() const { return destinationName_; }
    const std::string& Description() const { return description_; }
    // The text drawn over a button's picture.
    const std::string& Caption(Button button) const { return captions_[button]; }
    int ColourSet(Button button) const { return colourSets_[button]; }
    const ButtonRect& Place(Button button) const { return places_[button]; }
    // The rectangle that the shown command buttons at the right of the
    // area take (OK to the custom-status toggles); empty when none shows.
    ButtonRect CommandButtonsPlace() const;
    // The width of area that the last layout needs so that the shown
    // command buttons stay clear of the name boxes at its left.
    int SmallestWidth() const;
    bool IsShown(Button button) const { return shown_[button]; }

private:
    bool ShowsByMask(int button) const;
    void SetColourSet(Button button, int colourSet);
    void SetCaption(Button button, const std::string& text);
    void Show(Button button, bool shown);

    IEditorHost* host_ = nullptr;
    int showMask_ = 0;
    std::string templateText_;
    std::string deviceName_;
    std::string deviceType_;
    std::string destinationName_;
    std::string description_;
    std::array<std::string, kButtonCount> captions_{};
    std::array<int, kButtonCount> colourSets_{};
    std::array<ButtonRect, kButtonCount> places_{};
    std::array<bool, kButtonCount> shown_{};
    ButtonRect destinationBox_;
};
