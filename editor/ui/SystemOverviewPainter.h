#pragma once

#include "CButtonDef.h"
#include "CDevice.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <string>
#include <vector>

class CQvlDataStore;
class QPainter;

// The installation drawn as one diagram: the system picture at the top
// left, the controller to its right, and each stored device as an icon in
// rows below, connected to a vertical trunk, with its name and description
// beneath. Off-line devices get a red frame, the selected panel a yellow
// one. Drawing records each device's icon rectangle in the catalogue, which
// the clicks on the diagram look devices up by.
class SystemOverviewPainter
{
public:
    enum Kind
    {
        kController = 1,
        kPanel = 2,
        kSignalProcessor = 3,
        kKorPanel = 4,
        kDymPanel = 5
    };
    static constexpr int kSystemPicture = 253;
    static constexpr int kSmallSystemPicture = 376;
    static constexpr uint32_t kOffLineColour = 0x0000FF;
    static constexpr uint32_t kSelectedColour = 0x00FFFF;
    static constexpr std::size_t kDescriptionLength = 12;

    // A device as the name service sees it; found false when it is off line.
    struct Presence
    {
        bool online = false;
        std::string name;
        std::string model;
        int type = 0;
    };
    using PictureSource = std::function<QImage(int resourceId)>;
    using PresenceSource = std::function<Presence(const std::string& name, const std::string& model, int type)>;
    using DescriptionSource = std::function<std::string(const std::string& name)>;

    // The program's pictures, discovery threads and description table.
    explicit SystemOverviewPainter(CQvlDataStore& store);
    void SetPictureSource(PictureSource source) { picture_ = std::move(source); }
    void SetPresenceSource(PresenceSource source) { presence_ = std::move(source); }
    void SetDescriptionSource(DescriptionSource source) { description_ = std::move(source); }
    void SetSmallIcons(bool small) { small_ = small; }

    // Draws the diagram for a client area of that width and returns the
    // icon rectangle that sizes the scroll extent.
    DeviceRect Draw(QPainter& painter, int clientWidth);

    // The picture of a device kind (and panel model) in normal or small size.
    static int PictureId(int kind, const std::string& model, bool small);
    // The description shown under an icon: empty when there is none; else
    // at most 12 characters and "...", with the rectangle moved below the
    // name.
    static std::string DescriptionLabel(const std::string& description, bool small, ButtonRect& rect);
    // The scrollable size of the diagram for the devices' kinds.
    static QSize ScrollExtent(const std::vector<int>& kinds, const DeviceRect& iconRect, int clientWidth);

private:
    struct Cursor;
    struct Layout;

    Layout Plan(QPainter& painter, int clientWidth);
    ButtonRect DrawPicture(QPainter& painter, int x, int y, int resourceId) const;
    void DrawDevice(QPainter& painter, Layout& layout, int index);
    void DrawController(QPainter& painter, Layout& layout, const Presence& presence, ButtonRect& drawn) const;
    void DrawRowDevice(QPainter& painter, Layout& layout, int kind, const Presence& presence, bool selected,
                       ButtonRect& drawn) const;
    void DrawFrame(QPainter& painter, const ButtonRect& icon, int by, uint32_t colour, int resourceId) const;
    void DrawLabels(QPainter& painter, int kind, const std::string& name, const ButtonRect& icon) const;

    CQvlDataStore& store_;
    PictureSource picture_;
    PresenceSource presence_;
    DescriptionSource description_;
    bool small_ = false;
};
