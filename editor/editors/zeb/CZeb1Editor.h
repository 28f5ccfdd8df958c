#pragma once

#include "CZebKeypadPanelEditor.h"
#include "ZebKeyLayout.h"

#include <span>
#include <string>
#include <vector>

class CConfParse;
class TextFileWriter;
class CVarcAppData;
class QPainter;

// The editor of the ZEB-1 push-button panel (40 keys in two rows, two of
// them the black labels "Destination" and "Source"), and through its model
// description the ZEB-2 (42 keys, one label). It lays out the keys, lets
// the user give them sources, destinations, functions and keypad groups,
// and writes and reads the panel's configuration text.
class CZeb1Editor : public CZebKeypadPanelEditor
{
public:
    // What differs between the ZEB-1 and the ZEB-2.
    struct PanelKind
    {
        const char* modelText;
        const char* title;
        int editorId;
        std::span<const ZebKeyLayout::Run> layout;
        // The ZEB-1's lower row starts with the "Source" label key, and its
        // reader takes texts that numbered the keys without the gap.
        bool lowerRowLabelled;
    };

    static constexpr int kShowMask = 2031;
    static constexpr int kLowerLabelIndex = 20;
    static constexpr int kDefaultDestinationKeyNumber = 22;

    CZeb1Editor();
    ~CZeb1Editor() override;

    void BuildKeyLayout() override;

    // Face and key assignment.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;
    void AssignFunction(const std::string& name, const std::string& unused) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;
    void OnPanelMouseMove(unsigned flags, int x, int y) override;

    const PanelKind& PanelModel() const { return model_; }
    int KeyCount() const override;

    // The key under the pointer (-1 none).
    int hoverIndex = -1;

protected:
    explicit CZeb1Editor(const PanelKind& model);
    int EditorIdOf(const std::string&) const override { return model_.editorId; }
    bool WritesKeyLine(int index) const override { return index > 0 && !IsLabelKey(index); }
    void ReadKeyFunctionSection(CConfParse& parse) override;
    bool PicksKeypadGroupLabel() const override { return true; }

private:
    bool IsLabelKey(int index) const;
    // Assignment helpers.
    bool PutDevice(int index, int first, bool upper, bool destinations, int key) override;
    void AfterDevicePut(int index, bool destinations, int key) override;
    void SettleDefaultAfterDrop(int key);

    PanelKind model_;
};
