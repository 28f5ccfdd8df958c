#pragma once

#include "CZebKeyPictureEditor.h"
#include "CZebSourceEditor.h"
#include "KeyAssignmentIndex.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CConfParse;
class TextFileWriter;
class CGridCtrl;
class CVarcAppData;
class QFontMetrics;
class QPainter;

// The editor of the ZEB-48 control panel: 16 programmable keys (two rows of
// eight) and 640 source slots that the working view's source grid shows.
// A panel may name a template panel of its own model: each key, each slot
// and the default destination either carries its own assignment or
// inherits the template's. The stored text keeps the panel's own values and
// the inherit flags; the export text carries the template's values where
// the panel inherits. Through virtual steps it also serves the ZEB-32.
class CZeb48Editor : public CZebKeyPictureEditor, public CZebSourceEditor
{
public:
    // What the ZEB-32 changes.
    struct PanelKind
    {
        const char* modelText;
        const char* title;
        int editorId;
        int showMask;
        int recordCount;
        // The function group of every record after the layout (-1, or 2
        // with the record's index as function number).
        int initialGroup;
        // Source lines the reader keeps, and how far the count of names
        // read that key lines may refer to falls short of them.
        int sourceLinesKept;
        int namesReadShortfall;
        // The source grid: its corner title, whether its rows are labelled
        // by pages of source slots (else by button), the text that sizes
        // the inherit column and the room left below it.
        const char* gridTitle;
        bool pagedGridRows;
        const char* inheritColumnText;
        int gridBottomMargin;
    };

    using Names = std::pair<std::string, std::string>;

    static constexpr int kPanelKeys = 16;
    static constexpr int kFirstSlot = 16;
    static constexpr int kNameListSize = 700;
    static constexpr int kStoredText = 0;
    static constexpr int kExportText = 2;
    static constexpr int kSetByBox = 65535;

    CZeb48Editor();
    ~CZeb48Editor() override;

    void BuildKeyLayout() override;
    using CZebKeyPictureEditor::OpenDevice;
    using CZebKeyPictureEditor::TextOf;
    void OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel) override;
    void OpenDeviceEx(const std::string& name, const std::string& model, int selector, int setCurrent, int reloadModel,
                      int fillGrid);

    // The panel text: export flag 0 the stored text, any other the export
    // text. The name becomes the editor's device name.
    void WriteConfigText(TextFileWriter& file, const std::string& name) override
    {
        WriteConfigText(file, name, exportFlag_);
    }
    void WriteConfigText(TextFileWriter& file, const std::string& name, int exportFlag);
    int WriteConfigFile(const std::string& path, const std::string& name) override;
    int WriteConfigFile(const std::string& path, const std::string& name, int exportFlag);
    std::string TextOf(const std::string& name, int exportFlag);
    // Writes the export text of the stored panel to the path, making its
    // folders; always 0.
    int ExportConfigFile(const std::string& path, const std::string& name, const std::string& model,
                         const std::string& unused) override;
    void SetCollectNamesOnParse() { collectNames_ = true; }
    // The panel's own text names its sources by their key numbers: read
    // back, it is read again collecting the installation's names of them.
    int StoreReadBack(const std::string& name) override;

    // Templates.
    // counted: the open already counted this load for the operation.
    void LoadTemplatePanel(bool counted);
    void SelectTemplatePanel() override;
    bool TemplateUsable() const { return !templatePanelName.empty() && templateEditor_ != nullptr; }
    CZeb48Editor* TemplateEditor() const { return templateEditor_.get(); }
    bool Inherits(int index) const { return keyList.GetHighlight(index) != 0; }
    // The record that counts for the face and the export: the template's
    // when the record inherits and the template is usable.
    const CButtonList& EffectiveList(int index) const;
    void ToggleInheritDefaultDestination() override;
    int EffectiveDefaultDestination() const;

    // The source grid (the working view's; not owned).
    void SetSourceGrid(CGridCtrl* grid) { grid_ = grid; }
    const CGridCtrl* SourceGrid() const { return grid_; }
    void ClearSourceKey(int row) override;
    void AssignSourceToRow(int row, const std::string& sourceName) override;
    void SetSourceInherit(int row, int column, bool inherit) override;
    void RefreshSourceGrid();
    // Rows, header and page labels of the source grid (the view's grid).
    void LayOutSourceGrid();
    void ShowTemplateKeys(int on) override;
    void ResolveOwnSourceSlots();
    void ResolveSourceSlots();
    std::string GetSourceSlotName(int slot) const;
    // The source grid's row label of the source entry ("Page 1 Source 2").
    std::string SourceRowPlace(int entry) const;

    // Face and mouse.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;
    void OnPanelLButtonDblClk(unsigned flags, int x, int y) override;
    void OnPanelMouseMove(unsigned flags, int x, int y) override;
    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;
    void AssignFunction(const std::string& name, const std::string& unused) override;
    void ClearDefaultDestination() override;
    void ShowDefaultDestination();
    virtual bool IsDestinationOnPanel(int destinationKey) const;

    int RecordCount() const { return recordCount_; }
    const PanelKind& PanelModel() const { return model_; }
    int SlotCount() const { return recordCount_ - kFirstSlot; }

    // Source lines of the last text written or read (pairs of the 8- and
    // 4-character names) and destination lines.
    std::vector<Names> sourceEntries;
    std::vector<Names> destinationEntries;
    int namesRead = 0;
    int sourceBase = 0;
    int sourceEntriesWritten = 0;
    int destinationEntriesWritten = 0;
    // 0 in editors the program opens, 1 in a template editor.
    int nestingLevel = 0;
    int hoverIndex = -1;

protected:
    explicit CZeb48Editor(const PanelKind& model);
    int EditorIdOf(const std::string&) const override { return model_.editorId; }
    void AfterLoad(bool loaded) override;
    void BeforeParse() override;
    bool KnowsSection(const std::string& header) const override;
    void ReadSection(const std::string& header, CConfParse& parse) override;
    virtual std::unique_ptr<CZeb48Editor> NewTemplateEditor() const;
    virtual void WriteSections(TextFileWriter& text, int exportFlag);
    virtual void WritePrimaryOutputSection(TextFileWriter& text);
    virtual void ReadPrimaryOutputSection(CConfParse& parse);
    // The key of the device a name read from the panel's text names; the
    // text drops the blanks that pad an 8-character name.
    virtual int FindSource(const std::string& name) const;
    virtual int FindDestination(const std::string& name) const;
    // The name list entry of a panel key without sources.
    virtual Names EmptyKeyEntry() const { return {" ", " "}; }
    virtual bool WritesSourceCustomStatus() const { return true; }
    // The ZEB-32's keys take destinations only.
    virtual bool KeysTakeSourcesAndFunctions() const { return true; }

    void WriteSourceSection(TextFileWriter& text, int exportFlag);
    void WriteKeyFunctionSection(TextFileWriter& text, int exportFlag);
    void WriteAuxButtonList(TextFileWriter& text) const;
    // The record's values for a text: the template's for the export when
    // the record inherits from a usable template.
    const CButtonList& WrittenList(int index, int exportFlag) const;
    // The keys of the panel and of its template that carry each
    // destination, found once for a text.
    struct DestinationCarriers
    {
        KeyAssignmentIndex ownPairs;
        KeyAssignmentIndex ownSingles;
        KeyAssignmentIndex templatePairs;
        KeyAssignmentIndex templateSingles;
    };
    DestinationCarriers FindDestinationCarriers() const;
    bool IsCarried(int destinationKey, const DestinationCarriers& carriers) const;
    // The text cannot say that a panel whose keys carry destinations has no
    // default destination: its first destination line stands for it, on the
    // panel as in a reader. So a default destination of its own cleared
    // while keys carry destinations is the destination written first.
    void SettleDefaultDestination();
    // The text has no keypad sections.
    bool TextHoldsKeypadGroupsOf(int) const override { return false; }
    // Settles the default destination when an operation of the user ends.
    class SettleOnExit
    {
    public:
        explicit SettleOnExit(CZeb48Editor& editor) : editor_(editor) {}
        ~SettleOnExit() { editor_.SettleDefaultDestination(); }
        SettleOnExit(const SettleOnExit&) = delete;
        SettleOnExit& operator=(const SettleOnExit&) = delete;

    private:
        CZeb48Editor& editor_;
    };

private:
    void ReadSourceSection(CConfParse& parse);
    void ReadKeyFunctionSection(CConfParse& parse);
    void ApplyKeyLine(int keyNumber, int group, int third, int fourth);
    int SourceAtLine(int line) const;
    int DestinationAtEntry(int entry) const;
    void ReadAuxButtonList(CConfParse& parse);
    int SourceEntry(int sourceKey);
    int DestinationEntry(int destinationKey) const;
    void MoveBase(int entry);
    int SlotSourceKey(int slot, bool templateWhenInheriting, bool& inheriting) const;
    void ResolveSlots(bool everyFound);
    void FillSourceGrid();
    // Under the keys: from the lowest key bottom, inside the view, as wide
    // as the panel's font makes it unless the columns need more.
    void PlaceSourceGrid(const QFontMetrics& panelFont, const ButtonRect& client, int lowestKey);
    // True when the point lay on the grid (sources dragged), which then
    // takes the drop.
    bool DropOnSourceGrid(const CVarcAppData& drag, int x, int y);
    int KeyAt(int x, int y) const { return KeyIn(x, y, 0, kPanelKeys); }
    void DropOnDefaultDestination(const CVarcAppData& drag);
    void DropFunctions(const CVarcAppData& drag, int first, int items);
    void DropDevices(const CVarcAppData& drag, int first, bool upper, int items, bool destinations);
    int PutSource(int index, int first, bool upper, int key);
    int PutDestination(int index, int first, bool upper, int key);
    // A default destination the keys no longer allow is cleared.
    void ClearRefusedDefault();
    void AssignChosenDevice(bool destinations, int key);
    // A source chosen in the tree while the grid takes choices goes to the
    // next grid row (rows from 1).
    void AssignSourceToGridRow(const std::string& name);
    // Writes the inherit cell of a row (mode 1 inherit, 2 toggle, other
    // own); true when the row now inherits.
    bool SetInheritCell(int row, int mode);

    PanelKind model_;
    int recordCount_;
    bool collectNames_ = false;
    std::unique_ptr<CZeb48Editor> templateEditor_;
    CGridCtrl* grid_ = nullptr;
    bool fillGrid_ = true;
    int exportFlag_ = kStoredText;
    ButtonRect keyArea_;
    ButtonRect gridRect_;
};
