#pragma once

#include "CKorEditor.h"
#include "KeyGroupLabel.h"

#include <set>
#include <string>
#include <vector>

class CConfParse;
class QPainter;
class TextFileWriter;

// The editor of the KOR-2 panel: two rows of keys with a Dest key holding
// two destinations, twenty keypad keys carrying source and destination
// groups, and four direct source keys.
class CKor2Editor : public CKorEditor
{
public:
    static constexpr int kShowMask = 1455;

    CKor2Editor();

    std::string ModelText() const override { return "KOR-2"; }
    int EditorId() const override { return 2; }
    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& deviceName) override;
    int ParseConfigSections(CConfParse& parse) override;
    // The four unlabelled keys beside the Source key are counted as the
    // direct source keys.
    std::string KeyPlace(int number) const override;

    // Face and mouse.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    // The standard buttons and the key rectangles for a view's client area.
    void LayOutKeys(const ButtonRect& client);
    // A drop on the destination exclude grid is refused.
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void DropNames(int x, int y, int kind, const std::vector<std::string>& names) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;

    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;

    // 1 when a keypad key carries the device's group, 2 when the device
    // sits on a direct key (sources) or on the Dest key (destinations), else
    // 0; kind 1 sources, 2 destinations. The devices of a section are
    // classified against the keypad keys' texts taken once (KeypadGroups).
    int ClassifyDevice(const CSrcDestDeviceDef& device, int kind, const std::set<std::string>& keypadGroups) const;
    std::set<std::string> KeypadGroups(int kind) const;
    // The sources only: the panel keeps no destination exclude list.
    void RebuildExcludeListsFromText() override;

private:
    void AddKey(const char* label1, const char* label2, uint32_t fill, uint32_t text, const char* label3);
    void WriteDeviceSection(TextFileWriter& file, int kind);
    void WriteButtonSection(TextFileWriter& file);
    void WriteDirectDestinationSection(TextFileWriter& file);
    void WriteKeypadSection(TextFileWriter& file, int kind);
    void ReadSourceSection(CConfParse& parser);
    void ReadKeyLines(CConfParse& parser, bool destinations);
    void ReadKeypadSection(CConfParse& parser, int kind);
    KeyGroupLabel GroupLabel(const std::string& name, int kind);
    // Whether the text could not keep the label on a keypad key; its
    // message then joins the refusals.
    static bool RefusesGroup(const KeyGroupLabel& label, std::string& refusals);
    // Puts the picked device's group on the keypad key; false when refused.
    bool PickGroupOnto(int key, const std::string& name, int kind);
    int KeyAt(int x, int y) const;
    bool InUpperHalf(int key, int y) const;
    bool DropOne(int key, bool& upperHalf, int kind, const std::string& name);
    void DrawKey(QPainter& painter, int key);

    std::vector<int> customStatusNumbers_;
};
