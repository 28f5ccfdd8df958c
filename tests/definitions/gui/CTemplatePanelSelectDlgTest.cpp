/*
 * Checks which panels are offered as a template and what each way of closing the dialog leaves in
 * the argument record. Zeb48Args builds the record for panel STUDIO, and RunAndAct runs the dialog
 * through the dialog service while a callback plays the user. The tests then compare the returned
 * button id and the record's templateName and noneChosen.
 */
#include "CQtDialogService.h"
#include "CTemplatePanelSelectDlg.h"
#include "DefinitionDialogRunners.h"
#include "DialogProbe.h"
#include "MessageBox.h"
#include "TemplatePanelSelectArgs.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <functional>

namespace
{

TemplatePanelSelectArgs Zeb48Args(const std::string& current)
{
    TemplatePanelSelectArgs args;
    args.editorModel = "ZEB-48";
    args.panelName = "STUDIO";
    args.templateName = current;
    // One entry for each case of the filter: the panel itself, its name with a "$" added, a
    // different panel of the same model, and a panel of another model. Of these, MCR alone is
    // offered.
    args.catalogue = {{"STUDIO", "ZEB-48"}, {"STUDIO$", "ZEB-48"}, {"MCR", "ZEB-48"}, {"WALL", "ZEB-64"}};
    return args;
}

std::vector<std::string> Shown(QListWidget& list)
{
    std::vector<std::string> texts;
    for (int row = 0; row < list.count(); ++row)
        texts.push_back(list.item(row)->text().toStdString());
    return texts;
}

int RunAndAct(TemplatePanelSelectArgs& args, std::function<void(DialogProbe&, QListWidget&)> act)
{
    CQtDialogService service;
    InstallDefinitionDialogRunners(service);
    // The callback has to be in place before RunDialog, which does not return until the dialog is
    // closed.
    DialogProbe::WhenModalShown(
        [act](DialogProbe& modal)
        {
            EXPECT_EQ(modal.Dialog().windowTitle(), "Select Panel For Template");
            act(modal, *modal.Find<QListWidget>(CTemplatePanelSelectDlg::kList));
        });
    return RunDialog(args);
}

} // namespace

TEST(CTemplatePanelSelectDlg, ListsOtherPanelsAndSelectsTheCurrentTemplate)
{
    TemplatePanelSelectArgs args = Zeb48Args("MCR");
    EXPECT_EQ(RunAndAct(args,
                        [](DialogProbe& modal, QListWidget& list)
                        {
                            // "None" follows the panels as a row of its own, so row 1 is the
                            // choice of no template.
                            EXPECT_EQ(Shown(list), (std::vector<std::string>{"MCR", "None"}));
                            EXPECT_EQ(list.currentRow(), 0);
                            list.setCurrentRow(1);
                            modal.Click(IDOK);
                        }),
              IDOK);
    EXPECT_EQ(args.templateName, "");
    // The empty name alone would not tell a chosen "None" from a record that never had a template;
    // the flag does.
    EXPECT_TRUE(args.noneChosen);
}

TEST(CTemplatePanelSelectDlg, OkWithoutSelectionKeepsTheTemplateAndCancelChangesNothing)
{
    TemplatePanelSelectArgs unselected = Zeb48Args("MCR");
    EXPECT_EQ(RunAndAct(unselected,
                        [](DialogProbe& modal, QListWidget& list)
                        {
                            // With no row selected, OK must not be taken for "None": the old name
                            // stays and the flag stays false.
                            list.clearSelection();
                            modal.Click(IDOK);
                        }),
              IDOK);
    EXPECT_EQ(unselected.templateName, "MCR");
    EXPECT_FALSE(unselected.noneChosen);

    TemplatePanelSelectArgs cancelled = Zeb48Args("");
    EXPECT_EQ(RunAndAct(cancelled,
                        [](DialogProbe& modal, QListWidget& list)
                        {
                            // An empty template name preselects "None", so moving to row 0 is a
                            // real change that Cancel has to drop.
                            EXPECT_EQ(list.currentItem()->text(), "None");
                            list.setCurrentRow(0);
                            modal.Click(IDCANCEL);
                        }),
              IDCANCEL);
    EXPECT_EQ(cancelled.templateName, "");
    EXPECT_FALSE(cancelled.noneChosen);
}
