#pragma once

#include "CZeb36Editor.h"

// The editor of the ZEB-72 and ZEB-72-2 panels (one class, told apart by
// the model text): the ZEB-36's face and text whose 36 (80) keys each hold
// two sources, one in each half, and whose device lines give the device's
// key on each of its levels.
class CZeb72Editor : public CZeb36Editor
{
public:
    CZeb72Editor();
    ~CZeb72Editor() override;

    bool IsSecondPanel() const override { return modelText == "ZEB-72-2"; }
    int WriteConfigFile(const std::string& path, const std::string& name) override;
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;

    // Where the face put the default-destination area; a right click there
    // clears the default destination.
    ButtonRect defaultDestinationArea{};

protected:
    int EditorIdOf(const std::string& model) const override;
    std::span<const ZebKeyLayout::Run> PanelLayout() const override;
    std::span<const ZebKeyLayout::Run> SecondPanelLayout() const override;
    std::string PanelTitle() const override { return IsSecondPanel() ? "ZEB - 72 - 2" : "ZEB - 72"; }
    // Also places the default-destination area.
    std::vector<ButtonRect> InfoCells(const ButtonRect& client, const ButtonRect& free) override;
};
