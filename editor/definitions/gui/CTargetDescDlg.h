/*
 * Declares a display-only dialog whose public fields are its inputs, to be set between
 * construction and showing it.
 */
#pragma once

#include "CDialog.h"

#include <string>

// Shows what is known of a device found on the network; OK and Cancel only
// close it.
class CTargetDescDlg : public CDialog
{
public:
    static constexpr int kResourceId = 260;
    static constexpr int kName = 1005;
    static constexpr int kAddress = 1006;
    static constexpr int kPort = 1007;
    static constexpr int kModel = 1008;
    static constexpr int kType = 1009;
    static constexpr int kFamily = 1011;
    static constexpr int kNodeId = 1036;
    static constexpr int kDescription = 1049;
    static constexpr int kArea = 1052;
    static constexpr int kUpdateRequest = 1054;

    explicit CTargetDescDlg(QWidget* parent = nullptr);

    std::string name;
    std::string address;
    int port = 0;
    std::string model;
    std::string type;
    std::string family;
    int nodeId = 0;
    std::string description;
    std::string area;
    std::string updateRequest;

protected:
    // Acts only when saveAndValidate is false, copying the fields to the controls; the other
    // direction returns at once. A new field needs its control id, its template row and its line
    // in this method.
    void DoDataExchange(bool saveAndValidate) override;
};
