#pragma once

#include <QPoint>
#include <QSize>

#include <string>

class CVarcEditor;
class QPainter;
class QObject;
class QWidget;

// One editor or embedded dialog of the working view, as the view drives
// it: the current editor of its modes, the window it shows, the steps of
// opening and leaving a tab, and its drawing and pointer input.
class CWorkingViewPage
{
public:
    // What a tab hands to the page it opens.
    struct OpenRequest
    {
        std::string caption;
        std::string model;
        // CVarcEditor::kReadEditCopy or kReadStoredEntry.
        int selector;
    };

    // The embedded window sits this far inside the view's top-left corner.
    static constexpr int kWindowInset = 5;

    virtual ~CWorkingViewPage() = default;

    // The editor that becomes current in the page's modes; null for
    // dialogs and panels, which are never the current editor.
    virtual CVarcEditor* Editor() { return nullptr; }
    // The embedded window shown in the page's modes; null for panel
    // editors, which draw into the view.
    virtual QWidget* Window() { return nullptr; }
    // Makes the window a hidden child of the view.
    virtual void Embed(QWidget& view);
    virtual void Open(const OpenRequest&) {}
    // Stores the unfinished edit of the page being left: 1 lets the tab go.
    virtual int Leave() { return 1; }
    // True while the page holds changes that only its Leave stores.
    virtual bool HoldsUnsavedEdit() const { return false; }
    virtual void Draw(QPainter&) {}
    // Keeps the embedded window inside the view, drawn at this client size.
    virtual void FitToView(QSize) {}
    // The smallest view the page works in; a smaller window scrolls the
    // view instead of squeezing the page.
    virtual QSize SmallestView() const { return {0, 0}; }
    virtual void OnButtonUp(unsigned, QPoint) {}
    virtual void ClearDefaultDestination() {}
    // The source/destination lists' own validation and save; false keeps
    // the tab open.
    virtual bool SaveLists() { return true; }
    // Empties what a status panel shows.
    virtual void Clear() {}
};
