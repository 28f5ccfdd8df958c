/*
 * Holds a process-wide registry, created on the first call to Instance, that maps model texts to
 * editors. The maps store plain pointers and never delete them, so an editor must be unregistered
 * before it is destroyed.
 */
#include "CWorkingViewEditors.h"

CWorkingViewEditors& CWorkingViewEditors::Instance()
{
    static CWorkingViewEditors editors;
    return editors;
}

namespace
{

template <class Editor>
void Set(std::map<std::string, Editor*>& editors, const std::string& model, Editor* editor)
{
    // Registering null removes the entry, and registering again replaces it; Find therefore
    // returns null only for a model without an entry.
    if (editor)
        editors[model] = editor;
    else
        editors.erase(model);
}

template <class Editor>
Editor* Find(const std::map<std::string, Editor*>& editors, const std::string& model)
{
    const auto found = editors.find(model);
    return found == editors.end() ? nullptr : found->second;
}

} // namespace

void CWorkingViewEditors::SetSourceEditor(const std::string& model, CZebSourceEditor* editor)
{
    Set(sourceEditors_, model, editor);
}

CZebSourceEditor* CWorkingViewEditors::SourceEditor(const std::string& model) const
{
    return Find(sourceEditors_, model);
}

void CWorkingViewEditors::SetModelEditor(const std::string& model, CVarcEditor* editor)
{
    Set(modelEditors_, model, editor);
}

CVarcEditor* CWorkingViewEditors::ModelEditor(const std::string& model) const
{
    return Find(modelEditors_, model);
}
