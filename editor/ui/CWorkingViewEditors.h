#pragma once

#include <map>
#include <string>

class CZebSourceEditor;
class CZEBQJDlgGridLink;

// The working view's editors that grids call back into, by model text
// ("ZEB-32", "ZEB-48") and the QJ panel dialog. The working view registers
// them; a grid command whose editor is missing does nothing.
class CWorkingViewEditors
{
public:
    static CWorkingViewEditors& Instance();

    void SetSourceEditor(const std::string& model, CZebSourceEditor* editor);
    CZebSourceEditor* SourceEditor(const std::string& model) const;
    void SetQJDialog(CZEBQJDlgGridLink* dialog) { qjDialog_ = dialog; }
    CZEBQJDlgGridLink* QJDialog() const { return qjDialog_; }

private:
    std::map<std::string, CZebSourceEditor*> sourceEditors_;
    CZEBQJDlgGridLink* qjDialog_ = nullptr;
};
