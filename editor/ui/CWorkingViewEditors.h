#pragma once

#include <map>
#include <string>

class CVarcEditor;
class CZebSourceEditor;
class CZEBQJDlgGridLink;

// The working view's editors by model text: the one instance of each
// device editor the view holds, those that grids call back into ("ZEB-32",
// "ZEB-48") and the QJ panel dialog. The working view registers them; a
// grid command whose editor is missing does nothing.
class CWorkingViewEditors
{
public:
    static CWorkingViewEditors& Instance();

    void SetSourceEditor(const std::string& model, CZebSourceEditor* editor);
    CZebSourceEditor* SourceEditor(const std::string& model) const;
    void SetModelEditor(const std::string& model, CVarcEditor* editor);
    CVarcEditor* ModelEditor(const std::string& model) const;
    void SetQJDialog(CZEBQJDlgGridLink* dialog) { qjDialog_ = dialog; }
    CZEBQJDlgGridLink* QJDialog() const { return qjDialog_; }

private:
    std::map<std::string, CZebSourceEditor*> sourceEditors_;
    std::map<std::string, CVarcEditor*> modelEditors_;
    CZEBQJDlgGridLink* qjDialog_ = nullptr;
};
