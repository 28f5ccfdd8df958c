#pragma once

#include "CZebKeyPictureEditor.h"
#include "ZebKeyLayout.h"

#include <span>

#include <string>
#include <utility>
#include <vector>

class CConfParse;
class TextFileWriter;
class CVarcAppData;
class QPainter;

// The editor of the ZEB-36 and ZEB-36-2 panels (one class, told apart by
// the model text): level, shift and protect/lock keys and 36 (80)
// assignable keys in two (four) rows of 22. Its text holds the device
// sections, in which each level column is the device's router input or
// output number, and one key line per key.
class CZeb36Editor : public CZebKeyPictureEditor
{
public:
    static constexpr int kShowMask = 1935;
    static constexpr int kSecondPanelKeys = 44;

    CZeb36Editor();
    ~CZeb36Editor() override;

    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& name) override;
    // An empty path writes the editor's default text file.
    int WriteConfigFile(const std::string& path, const std::string& name) override;
    virtual bool IsSecondPanel() const { return modelText == "ZEB-36-2"; }
    // The keys of the model: 44, or 88 on the ZEB-36-2.
    virtual int KeyCount() const;

    // Face and key assignment.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;
    void AssignFunction(const std::string& name, const std::string& unused) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;
    void OnPanelMouseMove(unsigned flags, int x, int y) override;
    void ClearDefaultDestination() override;
    virtual void ShowDefaultDestination();
    virtual bool IsDestinationOnPanel(int destinationKey) const;

    // The key under the pointer (-1 none) and a copy of it.
    int hoverIndex = -1;
    CButtonDef hoverKey;
    // The key and name of the last destination drop.
    int destinationSelection = 0;
    std::string destinationSelectionName;

protected:
    int EditorIdOf(const std::string& model) const override;
    void AfterLoad(bool loaded) override;
    void BeforeParse() override;
    bool KnowsSection(const std::string& header) const override;
    void ReadSection(const std::string& header, CConfParse& parse) override;
    void WriteDeviceSection(TextFileWriter& text, bool destinations);
    // The keys of the first panel and of the second panel of the model.
    virtual std::span<const ZebKeyLayout::Run> PanelLayout() const;
    virtual std::span<const ZebKeyLayout::Run> SecondPanelLayout() const;
    virtual std::string PanelTitle() const { return IsSecondPanel() ? "ZEB - 36 - 2" : "ZEB - 36"; }
    // The info strip's four cells.
    virtual std::vector<ButtonRect> InfoCells(const ButtonRect& client, const ButtonRect& free);
    void WriteKeyFunctionSection(TextFileWriter& text, int exportFlag);
    // The keys that get a key line, and whose values each line writes.
    virtual int KeyLineCount() const { return KeyCount(); }
    virtual const CButtonList& KeysForKeyLine(int, int) const { return keyList; }
    // The fourth value of a key of a group without devices.
    virtual int OtherGroupFourth(const CButtonList&, int) const { return -1; }
    // Assignment steps that the ZEB-64 changes.
    virtual int NextKeyOf(int index) const { return index + 1; }
    virtual int DeviceKeyFunction(int index) const { return index; }
    virtual bool TakesDevice(int group, int firstGroup, bool destinations) const;
    // Keys that drops and tree choices reach: the model's keys.
    virtual int AssignableKeys() const { return KeyCount(); }
    // An inherited key takes no assignment.
    virtual bool IsInherited(int) const { return false; }
    // The record whose values the face and the default-destination rule
    // use.
    virtual const CButtonList& EffectiveKeys(int) const { return keyList; }
    // Whether keypad keys count as destination keys for that rule.
    virtual bool KeypadKeysCount() const { return false; }
    virtual void ClearOwnDefaultDestination();
    // The text has no keypad sections: a keypad key read shows no group
    // names, whatever the layout labelled the key with.
    bool TextHoldsKeypadGroupsOf(int) const override { return false; }
    void StoreKeyFunction(int index, int group, int number) override;
    // The text cannot say that a panel whose keys carry destinations has no
    // default destination: its first destination line stands for it, on the
    // panel as in a reader. So a default destination cleared while keys
    // carry destinations is the destination written first.
    void SettleDefaultDestination();
    // The hover tracking runs again at the last point after a key changed.
    void AfterKeyChange();
    int KeyAt(int x, int y) const { return KeyIn(x, y, 0, AssignableKeys()); }
    // The info strip's four captions and values for the hovered key.
    std::vector<std::pair<std::string, std::string>> InfoTexts() const;
    // As the info cell names the key under the mouse: "Button <index>".
    std::string KeyPlace(int number) const override;

private:
    void DropOnDefaultDestination(const CVarcAppData& drag);
    void DropFunctions(const CVarcAppData& drag, int first, int items);
    void DropDevices(const CVarcAppData& drag, int first, bool upper, int items);
    void PutDevice(int index, int first, bool upper, bool destinations, int key);
    void AssignChosenDevice(bool destinations, int key);

    int hoverX_ = -1;
    int hoverY_ = -1;
};
