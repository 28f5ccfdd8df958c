#pragma once

#include "CDialog.h"

#include <functional>
#include <string>

class IQJDeviceTables;
class QListWidget;

// Picks one source or destination of a QJ panel configuration by group.
// A double click hands the device to the assign callback at once.
class CSrcDstSelectDlg : public CDialog
{
public:
    static constexpr int kResourceId = 571;
    static constexpr int kCurrentLabel = 1401;
    static constexpr int kNewLabel = 1403;
    static constexpr int kCurrentDevice = 1404;
    static constexpr int kNewDevice = 1405;
    static constexpr int kGroups = 1218;
    static constexpr int kDevices = 1219;
    // The kind of the source tables; any other kind is destinations.
    static constexpr int kSourceKind = 5;

    CSrcDstSelectDlg(const IQJDeviceTables& tables, int kind, QWidget* parent = nullptr);
    ~CSrcDstSelectDlg() override;

    void SetLabels(const std::string& current, const std::string& chosen);
    void SetCurrentDevice(const std::string& text);
    void SetCurrentGroup(int id) { currentGroupId_ = id; }
    // Called with the device of a double click (the working view's assign).
    void SetAssign(std::function<void(const std::string&)> assign) { assign_ = std::move(assign); }

    const std::string& ChosenGroup() const { return chosenGroup_; }
    int ChosenGroupId() const { return chosenGroupId_; }
    const std::string& ChosenDevice() const { return chosenDevice_; }
    int ChosenDeviceIndex() const { return chosenDeviceIndex_; }

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnGroupSelected();
    void ReadSelection();
    void OnDeviceDoubleClick();

    const IQJDeviceTables& tables_;
    int kind_;
    int currentGroupId_ = -1;
    std::string currentDevice_;
    std::string chosenGroup_;
    int chosenGroupId_ = -1;
    std::string chosenDevice_;
    int chosenDeviceIndex_ = -1;
    std::function<void(const std::string&)> assign_;
    QListWidget* groups_ = nullptr;
    QListWidget* devices_ = nullptr;
};
