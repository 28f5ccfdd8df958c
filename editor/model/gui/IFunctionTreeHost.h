#pragma once

#include <QPoint>

#include <cstdint>
#include <string>

class CJR4Editor;
class QWidget;

// What the function trees use of the working view: the window a drop must
// land on, its button-up handling that assigns the drag list to the key
// under the point, the assignments of a double-click and of a multiple
// insert, the key grid's selected rows and the QJ panel's row limit.
class IFunctionTreeHost
{
public:
    virtual ~IFunctionTreeHost() = default;
    virtual QWidget* WorkingView() = 0;
    virtual void DropOnWorkingView(QPoint workingViewPoint) = 0;
    virtual void AssignFunction(const std::string& text, const std::string& parentText) = 0;
    virtual void AssignQJFunction(const std::string& text, uint32_t data) = 0;
    virtual void AssignQJFunctionRange(const std::string& text, uint32_t data, int count) = 0;
    virtual int SelectedKeyRowCount() = 0;
    virtual int MultipleInsertLimit() = 0;
    // The row a multiple insert starts filling.
    virtual int NextInsertRow() = 0;
    // The system model whose level names the level functions show; null when none.
    virtual const CJR4Editor* SystemModel() = 0;
};
