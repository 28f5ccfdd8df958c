#pragma once

#include "CQtDialogService.h"
#include "CVarcApp.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class CGridWidget;
class CMainFrame;
class CSrcDestEditorPage;
class CVarcAppShell;
class CVarcDoc;
class CWorkingView;

// The program's main window as it starts with the sample installation
// named on its command line, drawn offscreen: the definition editors are
// reached through its tabs and buttons and their dialogs run for real.
class DefinitionJourney : public testing::Test
{
protected:
    DefinitionJourney();
    ~DefinitionJourney() override;

    void SetUp() override;
    void TearDown() override;

    CMainFrame& Frame() const;
    CWorkingView& View() const;
    CVarcDoc& Document() const;
    // Chooses the main tab of that caption as a click does.
    void ChooseTab(const std::string& caption);
    // The page of the Sources and Destinations tabs.
    CSrcDestEditorPage& SrcDestPage() const;
    // The controller's configuration text as the data store holds it.
    std::string StoredController() const;
    // A click of the left button on a cell of a grid.
    static void ClickCell(CGridWidget& widget, int row, int col);

    TestTempDir dir;
    ScriptedMessageBoxResponder messages;
    CQtDialogService dialogs;
    CVarcApp app;
    std::unique_ptr<CVarcAppShell> shell;
};
