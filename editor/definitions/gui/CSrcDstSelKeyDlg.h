/*
 * Declares a picker that lists devices by filter and returns several names at once. An opener
 * constructs it with the device tables, sets labels, texts and match mode, runs it, and then reads
 * Results and, if wanted, MatchMode.
 */
#pragma once

#include "CDialog.h"

#include <string>
#include <vector>

class IQJDeviceTables;
class QListWidget;

// Picks one or several sources or destinations for panel keys by a typed
// filter, anywhere in the name or, "Absolute", at its start.
class CSrcDstSelKeyDlg : public CDialog
{
public:
    static constexpr int kResourceId = 136;
    static constexpr int kCurrentLabel = 1401;
    static constexpr int kFunctionLabel = 1402;
    static constexpr int kFilterLabel = 1403;
    static constexpr int kNewFunctionLabel = 1405;
    static constexpr int kCurrentDevice = 1404;
    static constexpr int kCurrentFunction = 1406;
    static constexpr int kNewFunction = 1407;
    static constexpr int kFilter = 1012;
    static constexpr int kAbsolute = 1492;
    static constexpr int kDevices = 1219;

    CSrcDstSelKeyDlg(const IQJDeviceTables& tables, int kind, QWidget* parent = nullptr);
    ~CSrcDstSelKeyDlg() override;

    // Texts of 1401, 1403, 1402, 1405.
    void SetLabels(const std::string& current, const std::string& filter, const std::string& function,
                   const std::string& newFunction);
    void SetTexts(const std::string& currentDevice, const std::string& currentFunction, const std::string& newFunction);
    // Changes neither the box nor the list, so it has to be called before the dialog opens.
    void SetMatchMode(int mode) { matchMode_ = mode; }
    int MatchMode() const { return matchMode_; }
    // Filled by OnOK alone. The reference points into the dialog, so copy the names to keep them
    // after it is gone.
    const std::vector<std::string>& Results() const { return results_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillList(const std::string& filter);
    void OnAbsolute();

    // Held by reference: the tables must outlive the dialog.
    const IQJDeviceTables& tables_;
    int kind_;
    // 1 stands for "Absolute", 0 for a match anywhere; the user's last click can be read back
    // through MatchMode.
    int matchMode_ = 0;
    std::vector<std::string> results_;
    QListWidget* devices_ = nullptr;
};
