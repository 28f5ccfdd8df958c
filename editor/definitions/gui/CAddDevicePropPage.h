#pragma once

#include "CDevicePageState.h"
#include "CPropertyPage.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CGroupNameRow;
class CQVListCtrl;
class CWindowMessageTarget;
class QComboBox;

// The page that defines one router source or destination device, or edits
// one or several: index, 8- and 4-character names from group and
// extension, long name, description, category, link to a partner device
// and, per router level, the input or output number and its options. The
// host sets the state's inputs, then calls InitPage; on OK it calls
// SaveValues.
class CAddDevicePropPage : public CPropertyPage
{
public:
    static constexpr int kResourceId = 612;
    static constexpr int kFirst = 10;
    static constexpr int kPrevious = 5;
    static constexpr int kNext = 7;
    static constexpr int kLast = 9;
    static constexpr int kExtension8 = 1043;
    static constexpr int kSize8 = 1047;
    static constexpr int kIndex = 1051;
    static constexpr int kSize4 = 1057;
    static constexpr int kExtension4 = 1091;
    static constexpr int kHeading = 1118;
    static constexpr int kCreateCount = 1119;
    static constexpr int kCreateCountLabel = 1120;
    static constexpr int kLevels = 1258;
    static constexpr int kUpDown8 = 1271;
    static constexpr int kUpDown4 = 1272;
    static constexpr int kGroup8 = 1274;
    static constexpr int kMaximum8 = 1276;
    static constexpr int kMaximum4 = 1282;
    static constexpr int kGroup4 = 1287;
    static constexpr int kName4Label = 1293;
    static constexpr int kName8Label = 1294;
    static constexpr int kDescription = 1296;
    static constexpr int kLongName = 1297;
    static constexpr int kCategory = 1371;
    static constexpr int kAddLinked = 1449;
    static constexpr int kLinkDevice = 1462;
    static constexpr int kAutoIncrement = 1515;
    static constexpr int kGetNextCard = 1516;
    static constexpr int kEditLinked = 1518;
    static constexpr int kSelectTdm = 1520;
    static constexpr int kSelectTdmByBnc = 1526;
    static constexpr int kLinkText = 1527;
    static constexpr int kAutoFill = 1528;
    static constexpr int kSelectXPoint = 1535;
    // The level grid's popup menu and its commands.
    static constexpr int kTdmMenu = 613;
    static constexpr int kMenuSelectTdm = 614;
    static constexpr int kMenuSelectTdmByBnc = 615;

    static constexpr const char* kHeadingNew = "Fill in the definition for the new device";
    static constexpr const char* kHeadingOne = "Edit definition of this device";

    // kind: CDevicePageState::kSourceKind or kDestKind; main: the "Main
    // Device" page, else the "Linked Device" page.
    CAddDevicePropPage(int kind, bool mainPage);
    ~CAddDevicePropPage() override;

    CDevicePageState& State() { return state_; }

    void InitPage();
    // 1 when the page was taken over; 0 after a refusal (shown already).
    int SaveValues();
    void StoreToEditorList();
    void LinkDevices(int primaryIndex, const std::string& primaryName, int secondaryIndex,
                     const std::string& secondaryName);

    // Level grid (also reached from its messages, keys and buttons).
    void SetupLevelList();
    void FillLevels(bool clear);
    std::vector<LevelRow> LevelRows() const;
    void OnLevelTool(int id);
    void OnLevelMenuCommand(int command, int row);

protected:
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsSource() const { return state_.IsSource(); }
    bool SeveralDevices() const { return state_.SeveralDevices(); }
    CGroupNameRow& Row(bool row8) const { return row8 ? *row8_ : *row4_; }

    void InitLimits();
    void ShowLinkControls();
    void InitNewDevice();
    void InitExistingDevice();
    void FillGroupCombos();
    void FillCategories();
    void ShowStoredGroup(bool row8, int groupId, const std::string& name);
    void SetEditableState();
    void ShowMaximumValue(bool row8);
    void OnGroupChosen(bool row8);
    void OnGroupTyped(bool row8);
    void OnLinkDevice();
    void OnAddLinked();
    void OnEditLinked();
    void Navigate(int id);
    void LoadDeviceAtRow(int row);
    CDevicePageState::Fields ReadFields() const;
    void FocusOn(CDevicePageState::Focus focus);

    std::intptr_t OnListMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void FillChoices(int row, int column, std::vector<std::string>& choices);
    void OnCellChanged(int row, int column, const std::string& previous);
    void WriteLevelRows(const std::vector<LevelRow>& rows);
    void FillLevelRow(int row, const std::string& header);
    std::vector<int> SelectedLevelRows() const;
    void OpenTdmPicker(int row, bool byBnc);
    void SelectXPoint();
    int LevelNumberOfRow(int row) const;

    CDevicePageState state_;
    CGroupNameRow* row8_;
    CGroupNameRow* row4_;
    CQVListCtrl* levels_;
    std::unique_ptr<CWindowMessageTarget> listTarget_;
    std::array<std::string, 16> destPools_;
    std::array<int, 16> destAttributes_{};
    bool storedGroupFound_ = false;
};
