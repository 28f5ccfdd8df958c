#pragma once

#include "CDialog.h"

#include <string>
#include <vector>

class QComboBox;

// "Rename device": the new name (with suggested names) and, for a panel,
// the new model of a device that is renamed physically, beside what the
// device is now. OK checks the name and model, tells the device trees and
// ends the dialog.
class CRenameDeviceDLG : public CDialog
{
public:
    static constexpr int kResourceId = 504;
    static constexpr int kCurrentName = 1307;
    static constexpr int kCurrentModel = 1308;
    static constexpr int kIpAddress = 1309;
    static constexpr int kNewModel = 1310;
    static constexpr int kNode = 1312;
    static constexpr int kNewName = 1313;
    static constexpr int kMaxSuggestions = 201;

    explicit CRenameDeviceDLG(QWidget* parent = nullptr);

    // Set by the caller.
    bool controller = true;
    bool checkUnique = false;
    bool modelChoice = false;
    std::string preselectedModel;
    std::vector<std::string> suggestedNames;
    std::string caption;
    std::string currentName;
    std::string currentModel;
    std::string ipAddress;
    std::string node;
    // After OK.
    std::string newName;
    std::string newModel;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(bool saveAndValidate) override;
    void OnOK() override;

private:
    void FillModels();
    void FillSuggestions();

    QComboBox* names_ = nullptr;
    QComboBox* models_ = nullptr;
};
