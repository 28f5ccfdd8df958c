#pragma once

#include "CMainFrame.h"
#include "CQtDialogService.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcAppShell.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "FrameworkDialogRunners.h"
#include "KorEditorRegistry.h"
#include "OverviewOpen.h"
#include "ProgramFolder.h"
#include "SampleInstallationFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "ZebEditorRegistry.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

// The editor's window on the sample installation as the program's shell
// builds it from the command line (document, main window, the working
// view's wiring) with the program's editors, without its network threads;
// message boxes are scripted, the label dialogs are the real ones.
class EditorOnSample : public ::testing::Test
{
protected:
    void SetUp() override
    {
        documentPath = MakeSampleInstallation(dir);
        ASSERT_FALSE(documentPath.empty());
        InstallFrameworkDialogRunners(dialogs);
        // The editors the program registers before it builds its shell.
        RegisterKorEditors();
        ZebEditorRegistry::RegisterAll();
        shell = std::make_unique<CVarcAppShell>(QStringList{"VarcV4", QString::fromStdString(documentPath)});
        ASSERT_FALSE(shell->HandOverToRunningInstance());
        ASSERT_TRUE(shell->ProcessCommandLine());
        app.SelectView("mainview");
        Frame().resize(1400, 900);
        Frame().show();
    }

    void TearDown() override
    {
        app.SelectView("mainview");
        if (CVarcDoc::TheDocument() != nullptr)
            CVarcDoc::TheDocument()->OnCloseDocument();
        shell.reset();
        ProgramFolder::Override("");
        TheAppData().dropPending = 0;
    }

    CMainFrame& Frame() { return *dynamic_cast<CMainFrame*>(shell->MainWindow()); }
    CWorkingView& View() { return Frame().WorkingView(); }
    static CVarcDoc& Document() { return *CVarcDoc::TheDocument(); }

    // Double-clicks the panel's icon in the overview, once it is drawn.
    void OpenFromOverview(const std::string& name, const std::string& model)
    {
        DeviceRect icon;
        ASSERT_TRUE(
            PumpUntil([&] { return Document().dataStore.GetDeviceRect(name, icon) && icon.right > icon.left; }));
        View().OnLButtonDblClk(0, QPoint(icon.left + 2, icon.top + 2));
        ASSERT_EQ(TheAppData().currentView, model);
        ASSERT_NE(View().CurrentEditor(), nullptr);
        ASSERT_TRUE(PumpUntil([&] { return View().StandardButton(CStandardButtons::kOk).isVisible(); }));
    }

    TestTempDir dir;
    // The application's encode socket lies under the system root in force
    // when it is made: the test's own.
    bool systemRootSet = setenv("VARC_ROOT", (dir.Path() / "root").c_str(), 1) == 0;
    std::string documentPath;
    ScriptedMessageBoxResponder messages;
    CQtDialogService dialogs;
    CVarcApp app;
    std::unique_ptr<CVarcAppShell> shell;
};
