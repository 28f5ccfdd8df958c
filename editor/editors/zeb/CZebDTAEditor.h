#pragma once

#include "CZebKeyPictureEditor.h"
#include "ZebGridRows.h"
#include "ZebKeyLayout.h"

#include <span>
#include <string>
#include <vector>

class CConfParse;
class CVarcAppData;
class QPainter;
class TextFileWriter;

// The editor of the ZEBDTA grid panel, and through its panel description
// of the whole grid-panel family (ZEBDTB, ZEBMMA, ZEBMMB): a small key face
// of function keys, display windows and keypad keys over two long paged
// lists that the panel steps through, sources and destinations. The lists
// are the editor's own grid rows; the working view shows those of the
// editor on screen.
class CZebDTAEditor : public CZebKeyPictureEditor
{
public:
    enum class Face
    {
        // The key block centred over the grids (ZEBDTA, ZEBDTB).
        kCentred,
        // One wide strip from the left edge (ZEBMMA, ZEBMMB).
        kStrip
    };

    // What differs between the members of the family.
    struct PanelKind
    {
        const char* modelText;
        const char* title;
        int editorId;
        // The keys in list order: the top keys, then the keypad and the
        // rest.
        std::span<const ZebKeyLayout::Run> topKeys;
        std::span<const ZebKeyLayout::Run> lowerKeys;
        std::span<const int> windows;
        Face face;
        int keypadKeys;
        int sourceRows;
        int sourcePage;
        int destinationRows;
        int destinationPage;
        // Lines of a device section kept by the reader.
        int sourceReadLimit;
        int destinationReadLimit;
        // First key number of the fixed key lines, whether they hold the
        // twelve destination keys and the sixteen group-20 lines.
        int firstFixedKey;
        bool fixedDestinationKeys;
        bool fixedGroup20Keys;
        bool excludeLists;
    };

    // Colours of the family's keys: light red function keys, grey display
    // windows and keypad keys.
    static constexpr auto kPink = ZebKeyLayout::kBlue;
    static constexpr auto kGrey = ZebKeyLayout::kGrey;
    static constexpr ZebKeyLayout::Run kWindow{-1, 1, -1, -1, kGrey, -1, 0, " ", " "};
    // The keys of the ZEBDTA and ZEBDTB above their keypads.
    static constexpr ZebKeyLayout::Run kCentredTopKeys[] = {
        {0, 1, 8, 22, kPink}, kWindow, kWindow, {2, 1, 8, 16, kPink}, {3, 1, 8, 17, kPink}, {1, 1, 8, 0, kPink},
        {4, 1, 8, 1, kPink},
    };
    static constexpr int kCentredWindows[] = {1, 2};
    static constexpr int kShowMask = 1519;
    static constexpr int kDefaultDestinationKeyNumber = 22;
    static constexpr int kSourceSide = 0;
    static constexpr int kDestinationSide = 1;

    CZebDTAEditor();
    ~CZebDTAEditor() override;

    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& name) override;
    int WriteConfigFile(const std::string& path, const std::string& name) override;
    void OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel) override;
    using CZebKeyPictureEditor::OpenDevice;

    // Face and assignment.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;
    void AssignFunction(const std::string& name, const std::string& unused) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;
    void OnPanelMouseMove(unsigned flags, int x, int y) override;
    bool IsDefaultDestinationAllowed(int destinationKey) const;

    const PanelKind& PanelModel() const { return kind_; }
    int KeyCount() const { return keyList.GetButtonCount(); }
    bool IsWindow(int index) const;
    ZebGridRows& Rows(int side) { return side == kSourceSide ? sourceRows_ : destinationRows_; }
    const ZebGridRows& Rows(int side) const { return side == kSourceSide ? sourceRows_ : destinationRows_; }
    // Where the face last placed a grid (view coordinates).
    const ButtonRect& GridRect(int side) const { return side == kSourceSide ? sourceGridRect_ : destinationGridRect_; }
    // The working view's grid shows the rows (the editor on screen only).
    void ShowRows(int side) const;
    // The list positions up to which key lines refer to entries.
    int SourceHighMark() const { return sourceHighMark_; }
    int DestinationHighMark() const { return destinationHighMark_; }

    std::vector<std::string> keypadSourceGroups;
    std::vector<std::string> keypadDestinationGroups;
    int hoverIndex = -1;

protected:
    explicit CZebDTAEditor(const PanelKind& kind);
    int EditorIdOf(const std::string&) const override { return kind_.editorId; }
    void BeforeParse() override;
    int ParseConfigSections(CConfParse& parse) override;
    bool KnowsSection(const std::string& header) const override;
    bool NamesKeypadKeysByUnit() const override { return true; }
    void ReadSection(const std::string& header, CConfParse& parse) override;

private:
    // Text.
    void WriteDeviceSection(TextFileWriter& text, bool destinations);
    std::vector<int> KeyAssignedDevices(bool destinations) const;
    void WriteKeyFunctionSection(TextFileWriter& text) const;
    std::string FaceKeyLine(int index, int& nextDestination) const;
    void WriteFixedKeyLines(TextFileWriter& text, int firstDestination) const;
    void ReadDeviceSection(CConfParse& parse, bool destinations);
    void ReadKeyLines(CConfParse& parse);
    void ApplyKeyLine(int index, int group, int third, int fourth);
    // The grid row that shows the line, past the lines the keys refer to.
    std::string LinePlace(bool destinations, int line) const override;
    int DeviceAt(bool destinations, int position) const;
    void RefreshRows(int side);
    // Face.
    std::vector<ButtonRect> KeyRects(int width, int top) const;
    void PlaceGrids(const ButtonRect& client);
    void DrawKeys(QPainter& painter);
    // Assignment.
    bool DropOnGrid(const CVarcAppData& drag, int side, int x, int y);
    void FillRows(int side, int first, const std::vector<std::string>& names);
    void DropOnDefaultDestination(const CVarcAppData& drag);
    void DropDevices(const CVarcAppData& drag, int first, bool upper);
    bool PutDevice(int index, int first, bool upper, bool destinations, int key);
    void DropFunctions(const CVarcAppData& drag, int first);
    void ChooseDevice(bool destinations, const std::string& name);
    void SettleDefaultDestination();

    PanelKind kind_;
    ZebGridRows sourceRows_;
    ZebGridRows destinationRows_;
    // The entries of the device sections read, in file order.
    std::vector<ZebGridRows::Row> sourceList_;
    std::vector<ZebGridRows::Row> destinationList_;
    int sourceHighMark_ = 0;
    int destinationHighMark_ = -1;
    ButtonRect sourceGridRect_;
    ButtonRect destinationGridRect_;
};
