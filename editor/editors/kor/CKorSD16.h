#pragma once

#include "CKorEditor.h"
#include "CKorPanelFace.h"

#include <array>
#include <string>
#include <vector>

class CSrcDestDeviceDef;
class DevicesByGroupName;
class CSrcDestDeviceList;

// Editor of the KOR-SD16 panel: eight direct source keys, four direct
// destination keys and a 20-key keypad of source and destination groups. A
// device goes on a direct key only when its group sits on the keypad; the
// text lists every device whose group is on the keypad. The KOR-XY/16
// editor shares its face, clicks and picks.
class CKorSD16 : public CKorEditor
{
public:
    static constexpr int kEditorId = 16;
    static constexpr int kShowMask = 1455;
    static constexpr int kGroupCount = 20;

    CKorSD16() = default;

    std::string ModelText() const override { return "KOR-SD16"; }
    int EditorId() const override { return kEditorId; }
    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& deviceName) override;
    void DrawPanel(QPainter& painter, const QRect& client) override;
    void DropNames(int x, int y, int kind, const std::vector<std::string>& names) override;
    bool KnowsSection(const std::string& header) const override;
    void ReadSection(const std::string& header, CConfParse& parse) override;

    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;
    // Both sides, for the devices whose groups are on the keypad.
    void RebuildExcludeListsFromText() override;

    // 1 when the group name that the group gives for the name sits on a
    // keypad key (kind 1: as source group, 2: as destination group).
    int IsGroupOnKeypad(const std::string& name, int group, int kind) const;
    int BuildSourceGroupTable();
    int BuildDestinationGroupTable();

    // The group name of a device: its group's name, or for a device
    // without a group its name without the trailing number. fourChar picks
    // the four-character group, table and name.
    std::string GroupNameOf(const CSrcDestDeviceDef& device, bool fourChar) const;

    std::array<std::string, kGroupCount> destinationGroups;
    std::array<std::string, kGroupCount> sourceGroups;
    std::array<int, kGroupCount> destinationKeypadIndex{};
    std::array<int, kGroupCount> sourceKeypadIndex{};

protected:
    // What the device-type box shows.
    virtual std::string DeviceTypeText() const { return "KOR - SD"; }
    // Whether a drop on a direct key asks for the device's group on the
    // keypad first.
    virtual bool DropNeedsKeypadGroup() const { return true; }
    // The keypad key of each unit value, as the keys' labels give it.
    using KeypadKeys = CKorPanelFace::KeypadKeys;
    // The keypad key a unit of a keypad line selects; -1 none.
    virtual int KeypadKeyOfUnit(const std::string& unit, const KeypadKeys& keyOfValue) const;
    void ReadDeviceSection(CConfParse& parse, bool sources);
    void ReadButtonSection(CConfParse& parse, bool sources);
    void ReadKeypadSection(CConfParse& parse, bool sources);
    void WriteButtonSection(TextFileWriter& file, const char* header, bool sources);
    std::string Renamed(const std::string& name, bool sources, const std::string& place = std::string());
    // Whether the device's group is a source (or destination) group of a
    // keypad key.
    bool IsGroupOnKeypadOf(const CSrcDestDeviceDef& device, bool destinations) const;

private:
    std::string GroupNameFor(const std::string& name, int group, bool fourChar) const;
    int BuildGroupTable(std::array<std::string, kGroupCount>& groups, std::array<int, kGroupCount>& keypadIndex,
                        bool sources, const KeypadKeys& keyOfValue);
    void DropOnKey(int hitKey, bool sources, const std::vector<std::string>& names);
    void PickName(const std::string& name, bool sources);
    enum class Placed
    {
        onKey,
        // A group the text cannot keep: the key stays as it was.
        refused,
        // The key takes no device of the side.
        noKey,
    };
    // Puts the dropped device on the key; the message of a refusal joins
    // the refusals.
    Placed PlaceOnKey(int key, const CSrcDestDeviceDef& device, const std::string& name, bool sources,
                      std::string& refusals);
    // Puts the picked device's group on the keypad key; false when refused.
    bool PickGroupOnto(int key, const CSrcDestDeviceDef* device, const std::string& name, bool sources);

    std::vector<std::string> GroupsWritten(bool sources, const KeypadKeys& keyOfValue) const;
    // The trimmed group on the keypad key of the unit; empty without a key.
    std::string KeypadGroupOfUnit(int unit, bool sources, const KeypadKeys& keyOfValue) const;
    void WriteDeviceSection(TextFileWriter& file, const char* header, bool sources, const DevicesByGroupName& byGroup);
    void WriteKeypadSection(TextFileWriter& file, const char* header, const std::vector<std::string>& groupsWritten,
                            const DevicesByGroupName& byGroup);
};
