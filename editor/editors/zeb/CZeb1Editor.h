#pragma once

#include "CZebKeyPictureEditor.h"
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
class CZeb1Editor : public CZebKeyPictureEditor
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
    // The panel text; the name becomes the editor's device name.
    void WriteConfigText(TextFileWriter& file, const std::string& name) override;
    // An empty path writes the editor's default text file.
    int WriteConfigFile(const std::string& path, const std::string& name) override;

    // Face and key assignment.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;
    void AssignFunction(const std::string& name, const std::string& unused) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;
    void OnPanelMouseMove(unsigned flags, int x, int y) override;
    void ClearDefaultDestination() override;
    void ShowDefaultDestination();
    bool IsDestinationOnPanel(int destinationKey) const;

    const PanelKind& PanelModel() const { return model_; }
    int KeyCount() const;

    // The groups the last keypad sections read named.
    std::vector<std::string> keypadSourceGroups;
    std::vector<std::string> keypadDestinationGroups;
    // The key under the pointer (-1 none).
    int hoverIndex = -1;

protected:
    explicit CZeb1Editor(const PanelKind& model);
    int EditorIdOf(const std::string&) const override { return model_.editorId; }
    void BeforeParse() override;
    bool KnowsSection(const std::string& header) const override;
    void ReadSection(const std::string& header, CConfParse& parse) override;

private:
    // Writers of the family's own sections.
    void WriteSourceSection(TextFileWriter& text);
    void WritePrimaryOutputSection(TextFileWriter& text);
    void WriteKeyFunctionSection(TextFileWriter& text) const;
    bool IsGroupOnKeypadKey(const std::string& name8, int groupId, int line) const;
    bool IsLabelKey(int index) const;
    // Face helpers.
    // Assignment helpers.
    void DropOnDefaultDestination(const CVarcAppData& drag);
    void DropFunctions(const CVarcAppData& drag, int first, int items);
    void PutFunction(int index, int group, int number);
    void DropDevices(const CVarcAppData& drag, int first, bool upper, int items);
    bool PutDevice(int index, int first, bool upper, bool destinations, int key);
    void SettleDefaultAfterDrop(int key);
    void AssignChosenDevice(bool destinations, int key);

    PanelKind model_;
};
