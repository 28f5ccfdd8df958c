#pragma once

#include "CKorSD16.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

// Editor of the KOR-XY/16 panel: the KOR-SD16 face and editing with its own
// keypad labels, a drop that needs no group on the keypad, and a text that
// lists the keypad groups by the groups of the system's devices, naming each
// keypad key by a two-character unit.
class CKorXYEditor : public CKorSD16
{
public:
    static constexpr int kXYEditorId = 4;

    std::string ModelText() const override { return "KOR-XY/16"; }
    int EditorId() const override { return kXYEditorId; }
    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& deviceName) override;
    void ReadSection(const std::string& header, CConfParse& parse) override;
    // The text lists no devices: each side gets every device whose group is
    // on no keypad key, and stays empty when no device's group is on one.
    void RebuildExcludeListsFromText() override;

    // The key's unit: its first label filled with "0" to two characters.
    std::string KeyUnitText(int key) const;

protected:
    std::string DeviceTypeText() const override { return "KOR - XY"; }
    bool DropNeedsKeypadGroup() const override { return false; }
    // Read as hexadecimal, and as decimal when that gives more than 15.
    // The unit names the key by its fixed place on the face, whatever the
    // labels say.
    int KeypadKeyOfUnit(const std::string& unit, const KeypadKeys& keyOfValue) const override;

private:
    std::unordered_set<std::string> KeypadGroupTexts(bool sources) const;
    // The names of the groups the group table names, by group number, as
    // looked up so far; none for a number the table does not name.
    using TableGroupNames = std::unordered_map<int, std::optional<std::string>>;
    // The name the table gives the group, looked up once; null for none.
    const std::string* TableGroupName(int group, TableGroupNames& kept) const;
    void WriteXYDeviceSection(TextFileWriter& file, bool sources);
    void WriteXYKeypadSection(TextFileWriter& file, const char* header, bool sources);
};
