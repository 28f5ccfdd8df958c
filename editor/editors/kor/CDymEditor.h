#pragma once

#include "CDymList.h"
#include "CKorEditor.h"
#include "DymModelTable.h"

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

class CConfParse;
class QPainter;
class QSize;
class TextFileWriter;

// The editor of the DYM-family keypad panels. A DYM panel is configured
// through four lists (sources, destinations, source and destination keypad
// groups) that the editor holds as its own data; the working view's grids
// show and edit them. The face shows the keypad layout pictures and the
// pass-code and name boxes.
class CDymEditor : public CKorEditor
{
public:
    enum ListId
    {
        kSources,
        kDestinations,
        kSourceGroups,
        kDestGroups,
        kListCount
    };
    // Pick targets of the four lists.
    static constexpr int kPickSources = 0;
    static constexpr int kPickDestinations = 2;
    static constexpr int kPickSourceGroups = 3;
    static constexpr int kPickDestGroups = 4;
    static constexpr int kShowMask = 1455;
    static constexpr int kDymPanelType = 5;
    // Three digits, disabled, so that no built-in code locks a panel.
    static constexpr const char* kDefaultPasscode = "000";
    // Each list shows at least this many entry rows; a lower view scrolls.
    static constexpr int kUsableRows = 5;

    CDymEditor();

    // The model of the device opened (its catalogue model).
    std::string ModelText() const override;
    int EditorId() const override { return params_ != nullptr ? params_->editorId : 0; }
    // The lists of the device's model, every row blank.
    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& deviceName) override;
    int ParseConfigSections(CConfParse& parse) override;
    using CKorEditor::OpenDevice;
    void OpenDevice(const std::string& name, int mode, bool setCurrent, bool reloadModel) override;
    void StoreEditSession() override;

    // Face and mouse.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    // Down to the lists showing kUsableRows entry rows each.
    int SmallestFaceHeight() const override { return smallestFaceHeight_; }
    // The pass-code box, the name box and the keypad pictures.
    void OnFaceClick(int x, int y) override;
    void DropNames(int x, int y, int kind, const std::vector<std::string>& names) override;

    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;
    void EndEdit() override;

    const DymModelTable::Params* ModelParams() const { return params_; }
    CDymList& List(ListId id) { return lists_[id]; }
    const CDymList& List(ListId id) const { return lists_[id]; }
    // Where each list's grid was last placed; the drops are tested against them.
    const ButtonRect& ListRect(ListId id) const { return listRects_[id]; }
    // What the keypad pictures with their captions and the pass-code box
    // take of the face as last drawn (a point where the model has neither).
    ButtonRect KeypadAndPasscodeArea() const;
    // Names dragged (kind 1 sources, 2 destinations) onto a row of a list;
    // a drop on the header row fills from the first entry row.
    void DropOnList(ListId id, int row, int kind, const std::vector<std::string>& names);

private:
    bool SetUpModel(const std::string& model);
    bool Rename(const std::string& newName);
    int PanelType() const override { return kDymPanelType; }
    void SetUpLists();

    void WriteDymFlashVersion(TextFileWriter& file);
    void WriteDeviceSection(TextFileWriter& file, ListId id);
    void WriteKeypadSection(TextFileWriter& file, ListId id);
    void ReadDeviceSection(CConfParse& parser, ListId id);
    void ReadKeypadSection(CConfParse& parser, ListId id);
    // The name passed through the rename journal; "NOTHING" when it removed it.
    // The row is the list row the name is read into, from 1.
    std::string ApplyJournal(const std::string& name, ListId id, int row) const;
    std::unordered_set<std::string> KnownNames(int kind, bool groupNames) const;
    // Fills the row with the name, or for a keypad list its groups; false
    // when refused, the message joining the refusals.
    // The key is the device the name gives, -1 for none.
    bool FillRow(ListId id, int row, const std::string& name, int key, std::string& refusals);
    // The model's devices a list takes: sources or destinations.
    const CSrcDestDeviceList& DevicesOf(ListId id) const;
    void AssignToList(const std::string& name, ListId devices, ListId groups);

    std::vector<std::string> OtherDeviceNames() const;
    void ShowLists();
    void LayOutKeypadAndPasscode(int margin, const QSize& passcodeSize);
    void PlaceKeypadAndPasscode(const ButtonRect& client, const ButtonRect& buttons, int margin);
    void MoveKeypadAndPasscode(int dx, int dy);
    void DrawKeypadPictures(QPainter& painter);
    void DrawPasscodeBox(QPainter& painter);
    void PlaceLists(const ButtonRect& client, int top);
    int SmallestListHeight() const;
    void HitKeypadPictures(int x, int y);

    const DymModelTable::Params* params_ = nullptr;
    bool passcodeShown_ = true;
    bool keypadPictures_ = false;
    bool keypadSections_ = true;
    std::array<CDymList, kListCount> lists_;
    std::array<ButtonRect, kListCount> listRects_{};
    int smallestFaceHeight_ = 0;
    ButtonRect passcodeBox_;
    ButtonRect nameBox_;
    ButtonRect teleBox_;
    ButtonRect calcBox_;
};
