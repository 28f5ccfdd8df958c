#pragma once

#include "CDialog.h"
#include "LevelGridRules.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CQVListCtrl;
class CWindowMessageTarget;
class QComboBox;
class QLineEdit;
class QSpinBox;
struct DeviceGroupDefineArgs;

// "Device Definition Dialog": the first device of a new group of sources or
// destinations (names from group name and extension, index, long name,
// description, category, link and one input or output per router level)
// and how many devices the group shall have. It reads the opener's model
// and device list; the results stay in the args for the opener.
class CSrcDstDeviceDefineDlg : public CDialog
{
public:
    static constexpr int kResourceId = 301;
    static constexpr int kFirst = 10;
    static constexpr int kPrevious = 5;
    static constexpr int kNext = 7;
    static constexpr int kLast = 9;
    static constexpr int kExtension8 = 1043;
    static constexpr int kSize8 = 1047;
    static constexpr int kIndex = 1051;
    static constexpr int kSize4 = 1057;
    static constexpr int kExtension4 = 1091;
    static constexpr int kPrompt = 1118;
    static constexpr int kCount = 1119;
    static constexpr int kCountLabel = 1120;
    static constexpr int kLabel4 = 1222;
    static constexpr int kLabel8 = 1223;
    static constexpr int kIndexLabel = 1240;
    static constexpr int kLevels = 1258;
    static constexpr int kSpin8 = 1271;
    static constexpr int kSpin4 = 1272;
    static constexpr int kGroup8 = 1274;
    static constexpr int kMaximum8 = 1276;
    static constexpr int kMaximum4 = 1282;
    static constexpr int kGroup4 = 1287;
    static constexpr int kMaximum4Label = 1288;
    static constexpr int kLongNameLabel = 1289;
    static constexpr int kDescriptionLabel = 1290;
    static constexpr int kDescription = 1296;
    static constexpr int kLongName = 1297;
    static constexpr int kCategory = 1371;
    static constexpr int kLinkDevice = 1462;

    // The two rows of name fields: 8 and 4 characters wide.
    enum Width
    {
        width8 = 8,
        width4 = 4
    };

    explicit CSrcDstDeviceDefineDlg(DeviceGroupDefineArgs& args, QWidget* parent = nullptr);
    ~CSrcDstDeviceDefineDlg() override;

    std::vector<LevelRow> LevelRows() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int id) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct NameRow
    {
        QComboBox* group;
        QLineEdit* extension;
        QLineEdit* size;
        QSpinBox* spin;
        QLineEdit* maximum;
        int width;
    };

    bool IsSources() const;
    NameRow& Row(int width) { return width == width8 ? row8_ : row4_; }
    void CreateWidgets();
    void ConnectRow(NameRow& row);
    void InitLimits();
    void ClearFields();
    void FillGroupLists();
    void OnLinkDevice();

    // Group name, extension and size rules of each row.
    int TableOf(const NameRow& row) const;
    bool FindGroup(const NameRow& row, const std::string& name, int& size) const;
    void OnGroupSelected(NameRow& row);
    void OnGroupTyped(NameRow& row);
    void OnExtensionChanged(NameRow& row);
    void OnSizeChanged(NameRow& row);
    void ShowMaximumValue(NameRow& row);
    static int SizeOf(const NameRow& row);
    static void SetSize(NameRow& row, const std::string& text);

    // Level table.
    void SetUpLevelTable();
    void FillLevelRows();
    std::intptr_t OnListMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void OnCellEdited(int row, int column, const std::string& previous);

    DeviceGroupDefineArgs& args_;
    NameRow row8_{};
    NameRow row4_{};
    CQVListCtrl* levels_ = nullptr;
    std::unique_ptr<CWindowMessageTarget> listTarget_;
    bool fittingSize_ = false;
};
