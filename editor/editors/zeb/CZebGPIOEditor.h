#pragma once

#include "CZebKeyPictureEditor.h"
#include "ZebGpioLines.h"

#include <string>
#include <vector>

class CConfParse;
class CVarcAppData;
class QPainter;
class TextFileWriter;

// The editor of the ZEB-GPIO unit: no key picture, but a grid of its 16
// lines, each with a destination, a source and a revert flag, into which
// destinations and sources are dropped. The lines are the editor's own;
// the working view's grid shows those of the editor on screen.
class CZebGPIOEditor : public CZebKeyPictureEditor
{
public:
    static constexpr int kShowMask = 1419;
    static constexpr int kEditorId = 52;
    static constexpr int kGridSide = 2;

    CZebGPIOEditor();
    ~CZebGPIOEditor() override;

    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& name) override;
    int WriteConfigFile(const std::string& path, const std::string& name) override;
    void OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel) override;
    using CZebKeyPictureEditor::OpenDevice;
    int ParseConfigSections(CConfParse& parse) override;

    void DrawPanel(QPainter& painter, const QRect& client) override;
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;

    ZebGpioLines& Lines() { return lines_; }
    const ButtonRect& GridRect() const { return gridRect_; }
    // The working view's grid shows the lines (the editor on screen only).
    void ShowLines() const;

protected:
    int EditorIdOf(const std::string&) const override { return kEditorId; }
    bool KnowsSection(const std::string& header) const override;
    void ReadSection(const std::string& header, CConfParse& parse) override;

private:
    // The grid names a line by its number in the GPIO column: "GPIO 3".
    std::string LinePlace(bool destinations, int line) const override;
    void WriteDeviceSection(TextFileWriter& text, bool destinations);
    void ReadDeviceSection(CConfParse& parse, bool destinations);
    void FillLines();
    void FillColumn(bool destinations, int first, const std::vector<std::string>& names);

    ZebGpioLines lines_;
    // The names and revert values of the text read, in line order.
    std::vector<std::string> sourcesRead_;
    std::vector<std::string> destinationsRead_;
    std::vector<int> revertsRead_;
    ButtonRect gridRect_;
};
