#pragma once

#include "CDialog.h"
#include "DeviceInfoTable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDeviceInfoListCtrl;
class CWindowMessageTarget;

// The device information panel of the working view: the application's
// device descriptions with in-place edits of description, area and update
// request; programming of the changed devices, the selected devices or an
// area's devices; area changes of the selected devices; saving to the
// description file. The application reports programming to it with
// WM_USER+54 and WM_USER+55.
class CDeviceInfoDlg : public CDialog
{
public:
    static constexpr int kResourceId = 127;
    static constexpr int kList = 1034;
    static constexpr int kProgramChanged = 1215;
    static constexpr int kProgramSelected = 1338;
    static constexpr int kProgramByArea = 1339;
    static constexpr int kDeleteSelected = 1340;
    static constexpr int kDeleteArea = 1341;
    static constexpr int kSetArea = 1342;
    static constexpr int kClearArea = 1343;
    static constexpr unsigned kProgramResult = 0x0400 + 54;
    static constexpr unsigned kProgramPending = 0x0400 + 55;

    explicit CDeviceInfoDlg(QWidget* parent = nullptr);
    ~CDeviceInfoDlg() override;

    CDeviceInfoListCtrl& List() const { return *list_; }
    void Refresh();
    bool ConfirmSave();
    void SaveChanges();
    void ReturnToMainView();
    bool IsChanged() const;

    // What the panel asks of the document; by default the open document.
    std::function<bool(const std::string& name)> isDeviceActive;
    std::function<void(const std::vector<std::string>& names)> programDevices;
    std::function<void(const std::vector<std::string>& names)> removeDevices;
    std::function<void()> saveDescriptions;
    // The model text a description's row shows: the catalogue's model text
    // of a device, no row for an object that is no device.
    DeviceInfoTable::ShownModel shownModel;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnCommand(int id) override;

private:
    std::intptr_t OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    void OnCellEdited(std::uintptr_t cell);
    void OnComboItems(std::uintptr_t cell, std::vector<std::string>& items);
    void OnProgramResult(std::uintptr_t index, const std::string& name);
    void OnProgramPending(const std::string& name);
    void OnProgramChanged();
    void OnProgramSelected();
    void OnProgramByArea();
    void OnDeleteSelected();
    void OnDeleteArea();
    void OnSetArea();
    void OnClearArea();
    void ProgramOnline(const std::vector<std::string>& names);
    bool ChooseArea(int mode, std::string& area);
    bool AskAboutSelection(const char* oneRow, const char* severalRows, std::vector<int>& rows);
    void MarkChanged();
    void ClearChanged();

    CDeviceInfoListCtrl* list_ = nullptr;
    std::unique_ptr<CWindowMessageTarget> target_;
    int changed_ = 0;
};
