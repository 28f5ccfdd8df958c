#pragma once

// The chassis-table dialog "Chassis Table Info" and its controls.
constexpr int IDD_CHASSIS_TABLE = 538;
constexpr int IDC_CHASSIS_LIST = 1342;
constexpr int IDC_CHASSIS_OK = 1345;
constexpr int IDC_CHASSIS_CANCEL = 1346;
constexpr int IDC_CHASSIS_DELETE = 1348;
constexpr int IDC_CHASSIS_SAVE = 1365;

// Input of the dialog service: "1" opens the dialog view-only.
inline constexpr const char* kChassisViewOnlyInput = "viewOnly";
