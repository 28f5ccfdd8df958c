#include "CWorkingViewEditors.h"

CWorkingViewEditors& CWorkingViewEditors::Instance()
{
    static CWorkingViewEditors editors;
    return editors;
}

void CWorkingViewEditors::SetSourceEditor(const std::string& model, CZebSourceEditor* editor)
{
    if (editor)
        sourceEditors_[model] = editor;
    else
        sourceEditors_.erase(model);
}

CZebSourceEditor* CWorkingViewEditors::SourceEditor(const std::string& model) const
{
    const auto found = sourceEditors_.find(model);
    return found == sourceEditors_.end() ? nullptr : found->second;
}
