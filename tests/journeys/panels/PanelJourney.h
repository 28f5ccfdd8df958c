#pragma once

#include "CButtonDef.h"
#include "CWorkingViewGrids.h"
#include "EditorJourney.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CSrcDestPane;
class CVarcEditor;
class CVarcDoc;
class CWorkingView;
class QWidget;

// The editor started on the sample installation (EditorJourney) with one
// panel of every model the journeys fill. Panels open from the overview by a double
// click on their icons; sources and destinations come from the "Sources"
// and "Destinations" panes, dragged onto the working view or
// double-clicked there, as the user does it.
class PanelJourney : public ::testing::Test
{
protected:
    using Grids = CWorkingViewGrids;
    static constexpr bool kSources = true;
    static constexpr bool kDestinations = false;

    void SetUp() override;

    CWorkingView& View();
    CVarcDoc& Document() { return journey_.Document(); }
    EditorJourney& Journey() { return journey_; }

    // Opens the panel as its overview icon's double click does; the
    // working view's editor for it.
    template <class Editor>
    Editor& Open(const std::string& name)
    {
        OpenFromOverview(name);
        auto* editor = dynamic_cast<Editor*>(CurrentEditor());
        EXPECT_NE(editor, nullptr) << name;
        return *editor;
    }
    // Presses the device's item in its pane and lets the button go over
    // the working view's point.
    void Drag(bool sources, const std::string& name, QPoint viewPoint);
    // The same drop, leaving the view to repaint what the drop asked for.
    void Drop(bool sources, const std::string& name, QPoint viewPoint);
    // Presses and releases the right button at the working view's point.
    void RightClick(QPoint viewPoint);
    // Clicks the face's OK button: the edit is stored and the tab closes.
    void ClickOk();
    // The part of the working view that the window shows now, as the
    // screen has it (what was painted, not what a new paint would give).
    QImage Shown(const ButtonRect& rect);
    // The same part as a full paint of the view draws it now.
    QImage Drawn(const ButtonRect& rect);
    // Double-clicks the device's item in its pane.
    void Pick(bool sources, const std::string& name);
    // Drags the function from the Button Functions pane, e.g.
    // {"Button Functions", "Keypad", "1"}, onto the working view's point.
    void DragFunction(const QStringList& path, QPoint viewPoint);
    // Adds a panel of the model to the installation, as its overview shows it.
    void AddPanel(const std::string& name, const std::string& model);
    // The texts of the message boxes shown so far.
    std::vector<std::string> Messages() { return journey_.Messages().Texts(); }
    // Moves the pointer, no button held, to the working view's point.
    void MoveTo(QPoint viewPoint);
    // OK stores the edit and closes the panel's tab; the text stored.
    std::string SaveAndRead(const std::string& name);
    // The data lines of a section of a stored text, comments left out.
    static std::vector<std::string> Section(const std::string& text, const std::string& header);
    // Writes the main window's picture when VARC_SCREENSHOT_DIR names a
    // folder.
    void Screenshot(const char* file);

    static QPoint Centre(const ButtonRect& rect);
    static QPoint UpperHalf(const ButtonRect& rect);
    static QPoint LowerHalf(const ButtonRect& rect);
    // The centre of a grid cell of the view's grid, in view coordinates.
    QPoint GridCell(Grids::Grid grid, int row, int column);
    // The centre of a standard button, in view coordinates.
    QPoint StandardButton(int button);

private:
    void OpenFromOverview(const std::string& name);
    // Presses the device's item in its pane and lets the button go over
    // the working view's point.
    void SendDrop(bool sources, const std::string& name, QPoint viewPoint);
    CVarcEditor* CurrentEditor();
    CSrcDestPane& Pane(bool sources);
    QWidget* ItemOnScreen(bool sources, const std::string& name, QPoint& global);

    EditorJourney journey_;
};
