#pragma once

#include "CZeb36Editor.h"

#include <memory>
#include <string>

// The editor of the modular ZEB-64, ZEB-128 and ZEB-192 panels (4, 8 or 12
// key modules of 16 keys; one class, told apart by the model text). Its
// key list always holds 192 records, numbered by module (see Zeb64KeyMap);
// the face shows the model's modules. A panel may name a template panel of
// any of the three models: each key and the default destination may then
// inherit the template's, which the face shows and the export writes.
class CZeb64Editor : public CZeb36Editor
{
public:
    static constexpr int kShowMask = 1951;
    static constexpr int kRecords = 192;
    // The inherit list covers the key list's array: the keys and spare
    // records.
    static constexpr int kInheritListRecords = 200;
    static constexpr int kStoredText = 0;
    static constexpr int kExportText = 1;

    CZeb64Editor();
    ~CZeb64Editor() override;

    static int KeyNumberToPosition(int keyNumber);
    static int GetKeyDisplayNumber(int listIndex);

    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& name) override
    {
        WriteConfigText(file, name, exportFlag_);
    }
    void WriteConfigText(TextFileWriter& file, const std::string& name, int exportFlag);
    int WriteConfigFile(const std::string& path, const std::string& name) override;
    int WriteConfigFile(const std::string& path, const std::string& name, int exportFlag);
    using CZebKeyPictureEditor::TextOf;
    std::string TextOf(const std::string& name, int exportFlag);
    int ExportConfigFile(const std::string& path, const std::string& name, const std::string& model,
                         const std::string& unused) override;
    int Modules() const;
    int KeyCount() const override;

    // Templates.
    void LoadTemplatePanel(int fromOpen);
    void SelectTemplatePanel() override;
    void OnPanelLButtonDblClk(unsigned flags, int x, int y) override;
    void ToggleInheritDefaultDestination() override;
    void ShowTemplateKeys(int on) override;
    bool TemplateUsable() const { return !templatePanelName.empty() && templateEditor_ != nullptr; }
    CZeb64Editor* TemplateEditor() const { return templateEditor_.get(); }
    bool Inherits(int index) const { return keyList.GetHighlight(index) != 0; }
    int EffectiveDefaultDestination() const;

    void DrawPanel(QPainter& painter, const QRect& client) override;
    void ShowDefaultDestination() override;

    int nestingLevel = 0;
    // Set once a text read holds the screen-layout line.
    int screenLayout = 0;

protected:
    int EditorIdOf(const std::string& model) const override;
    void AfterLoad(bool loaded) override;
    bool KnowsSection(const std::string& header) const override;
    void ReadSection(const std::string& header, CConfParse& parse) override;
    void StoreKeyFunction(int index, int group, int number) override;
    int KeyLineCount() const override { return kRecords; }
    const CButtonList& KeysForKeyLine(int index, int exportFlag) const override;
    int OtherGroupFourth(const CButtonList& keys, int index) const override { return keys.GetAssignment1(index); }
    int NextKeyOf(int index) const override;
    int DeviceKeyFunction(int index) const override;
    // Its text gives source and destination keys their positions as
    // function numbers, whatever function put them there.
    int SingleDeviceKeyFunction(int index, int) const override { return DeviceKeyFunction(index); }
    bool IsInherited(int index) const override { return Inherits(index) && TemplateUsable(); }
    const CButtonList& EffectiveKeys(int index) const override;
    bool KeypadKeysCount() const override { return true; }
    void ClearOwnDefaultDestination() override;

private:
    void WriteMiscSection(TextFileWriter& text) const;
    void WriteTemplateSection(TextFileWriter& text) const;
    void ReadMiscSection(CConfParse& parse);
    void UpdateTemplateViewState();
    void DrawInfoStrip(QPainter& painter, const ButtonRect& free);
    void DrawModuleBorders(QPainter& painter, const std::vector<ButtonRect>& rects) const;

    std::unique_ptr<CZeb64Editor> templateEditor_;
    int exportFlag_ = kStoredText;
};
