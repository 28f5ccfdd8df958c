#pragma once

#include "CKorEditor.h"
#include "KorMxFace.h"

#include <string>
#include <vector>

class CConfParse;
class KeyGroupLabel;
class QPainter;
class TextFileWriter;

// The editor of the KOR-MX/16 keypad panel: twenty number keys, each with
// a source group above its digit and a destination group below it, and a
// default destination shown in the standard buttons' box. The KOR-SX/16
// editor is the same design with the differences its class gives.
class CKorMXEditor : public CKorEditor
{
public:
    static constexpr int kShowMask = 1967;
    static constexpr int kDefaultDestinationNumber = 22;

    CKorMXEditor();

    std::string ModelText() const override { return variant_.model; }
    int EditorId() const override { return variant_.editorId; }
    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& deviceName) override;
    int ParseConfigSections(CConfParse& parse) override;

    // Face and mouse.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    // The standard buttons and the key rectangles for a view's client area.
    KorMxFace::Geometry LayOutKeys(const ButtonRect& client);
    void DropNames(int x, int y, int kind, const std::vector<std::string>& names) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;

    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;
    void EndEdit() override;
    // Both sides, for the devices whose groups are on number keys.
    void RebuildExcludeListsFromText() override;

    void SetDefaultDestination(const std::string& name);
    void ClearDefaultDestination() override;
    const std::string& DefaultDestination() const { return defaultDestination_; }
    // The first number key carrying the group (which: 1 source, 2
    // destination); 0 when none, or for a name the group table lacks.
    int FindKeyWithGroup(std::string group, int which) const;
    // Whether the destination may be the default destination.
    int IsDestinationGroupOnKeys(int destinationKey) const;
    int HitTestKey(int x, int y) const;

protected:
    // What the KOR-SX/16 changes.
    struct Variant
    {
        const char* model;
        int editorId;
        const char* typeText;
        const char* key0Label1;
        const char* key0Label2;
        int sourcePlaceholderCommas;
        bool sx;
    };
    explicit CKorMXEditor(const Variant& variant);

private:
    void AddKey(const char* label1, const char* label2, uint32_t fill, int keyNumber);
    void WriteDeviceSection(TextFileWriter& file, bool sources);
    void WriteKeypadSection(TextFileWriter& file, bool sources);
    void ReadDeviceSection(CConfParse& parser, bool sources);
    void ReadPanelButtonSection(CConfParse& parser);
    void ReadDirectDestinationSection(CConfParse& parser);
    void ReadKeypadSection(CConfParse& parser, bool sources);
    bool HasDeviceInGroup(const std::string& group, bool sources) const;
    // Why the group label may not go on the number key (a text ending in a
    // line feed), or empty when it may.
    std::string GroupRefusal(int key, const KeyGroupLabel& label, bool sources) const;
    bool IsGroupOnNumberKey(const CSrcDestDeviceDef& device, bool destinations) const;

    void DropOnDefaultDestinationBox(const std::vector<std::string>& names);
    void PickInto(const std::string& name, bool sources);
    void DrawKey(QPainter& painter, int key);

    Variant variant_;
    std::string defaultDestination_;
};
