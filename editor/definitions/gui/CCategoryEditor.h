#pragma once

#include "CMembershipView.h"
#include "MessageBox.h"

// The categories view: source and destination members of every category,
// and the category name dialog.
class CCategoryEditor : public CMembershipView
{
public:
    static constexpr int kResourceId = 560;
    static constexpr int kDone = IDOK;
    static constexpr int kPlaceholder = 1387;
    static constexpr int kTitle = 1389;
    static constexpr int kEditNames = 1397;

    explicit CCategoryEditor(IDefinitionViewHost& host);

    void OnEditCategoryNames();

protected:
    void OnCommand(int id) override;
    void EnableNameButtons(bool enabled) override;
};
