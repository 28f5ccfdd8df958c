#pragma once

#include "CKorEditor.h"

#include <string>
#include <vector>

class CConfParse;
class QPainter;
class TextFileWriter;

// The editor of the KOR-64/8 panel: the KOR-32 face, but every source key
// carries two sources (upper and lower half) and key 21 carries the two
// default destinations. A box beside the standard buttons shows the two
// assignments of the key under the mouse pointer.
class CKor64Editor : public CKorEditor
{
public:
    static constexpr int kShowMask = 1423;
    static constexpr int kDestKey = 21;
    static constexpr int kDestUpperNumber = 22;
    static constexpr int kDestLowerNumber = 23;
    // The last-assigned mark: key index in bits 0-14, lower half in bit 15.
    static constexpr int kHalfBit = 0x8000;

    CKor64Editor();

    std::string ModelText() const override { return "KOR-64/8"; }
    int EditorId() const override { return 3; }
    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& deviceName) override;
    int ParseConfigSections(CConfParse& parse) override;

    // Face and mouse.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    // The standard buttons and the key rectangles for a view's client area.
    void LayOutKeys(const ButtonRect& client);
    // A click on a key refreshes the hover box.
    void OnFaceClick(int x, int y) override;
    void DropNames(int x, int y, int kind, const std::vector<std::string>& names) override;
    std::string KeyPlace(int number) const override;
    void OnPanelMouseMove(unsigned flags, int x, int y) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;

    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;

    int HoveredKey() const { return hoveredKey_; }
    // The texts the hover box shows.
    std::pair<std::string, std::string> HoverTexts() const;

private:
    void AddKey(const char* label1, const char* label2, uint32_t fill, uint32_t text);
    void WriteSourceSection(TextFileWriter& file);
    void WriteOutputSection(TextFileWriter& file);
    void WritePanelButtonSection(TextFileWriter& file);
    void WriteDirectDestinationSection(TextFileWriter& file);
    void ReadPanelButtonSection(CConfParse& parser);
    void ReadDirectDestinationSection(CConfParse& parser);

    int KeyAt(int x, int y) const;
    bool InLowerHalf(int key, int y) const;
    void DropSources(int key, int half, const std::vector<std::string>& names);
    void DropDestinations(int key, int half, const std::vector<std::string>& names);
    void RefreshHover(int x, int y);
    void DrawHoverBox(QPainter& painter, const ButtonRect& buttons);
    void DrawKey(QPainter& painter, int key);

    int hoveredKey_ = -1;
    CButtonDef hoverRecord_;
    ButtonRect hoverRect_;
    ButtonRect hoverBoxRect_;
    bool pointerOutside_ = false;
    ButtonRect client_;
    ButtonRect buttons_;
};
