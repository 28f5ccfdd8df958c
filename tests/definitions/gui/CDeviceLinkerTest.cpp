/*
 * Drives the device linker window and the link dialog over an editor opened on sources that
 * already hold one link. Each test builds a window on the editor's list and model, calls Create,
 * and works its controls through a DialogProbe. Results are read back from the editor's model and
 * list, from the caller's own struct, or from the linker's rows.
 */
#include "CDeviceLinker.h"
#include "CLinkDeviceDlg.h"
#include "CMultiTree.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "ScriptedMessageBoxResponder.h"
#include "SrcDestEditorFixture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTableWidget>
#include <QTreeWidget>

#include <cstdlib>

namespace
{
class DeviceLinkerTest : public SrcDestEditorFixture
{
protected:
    void SetUp() override
    {
        // The linked sources are stored before the editor opens, so each test starts from a list
        // that already holds the link.
        AddLinkedSources();
        Open(CSrcDestEditor::kSources);
    }

    static void Save(QWidget& window, const char* file)
    {
        // The wait for the window runs with or without screenshots; a picture is written only when
        // VARC_SCREENSHOT_DIR is set. A failed assertion here leaves this helper, not the test
        // that called it.
        window.show();
        ASSERT_TRUE(PumpUntil([&window] { return window.isVisible(); }));
        if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
            window.grab().toImage().save(QString("%1/%2").arg(folder, file));
    }
};
} // namespace

TEST_F(DeviceLinkerTest, ClearLinkAndOkRemoveBothRecordsAndBothLinkedCells)
{
    CDeviceLinker linker(CSrcDestEditor::kSources, editor.List(), editor.Model());
    linker.Create();
    DialogProbe probe(linker);
    probe.Click(CDeviceLinker::kLoadLinks);
    auto* list = probe.Find<QTableWidget>(CDeviceLinker::kLinkList);
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 0)->text(), "CAM   01");
    auto* tree = probe.Find<QTreeWidget>(CDeviceLinker::kTree);
    ASSERT_NE(tree, nullptr);
    tree->expandAll();
    Save(linker, "DeviceLinkerDialog.png");
    list->selectRow(0);
    ScriptedMessageBoxResponder boxes{IDYES};
    probe.Click(CDeviceLinker::kClearLink);
    probe.Click(IDOK);
    EXPECT_EQ(editor.Model().SourceLinks().Count(), 0);
    // One link shows in two rows, so column 5 must come out empty for the camera and for the tape
    // machine.
    EXPECT_EQ(editor.List().RowText(RowOf("CAM   01"), 5), "");
    EXPECT_EQ(editor.List().RowText(RowOf("VTR   01"), 5), "");
}

TEST_F(DeviceLinkerTest, LinkDeviceDialogCancelEmptiesTheFields)
{
    LinkDeviceFields fields;
    fields.caption = "Source Device Link Configuration";
    fields.model = &editor.Model();
    fields.list = &editor.List();
    // The pair goes in with VTR first at index 3 and CAM second at index 1, yet the dialog shows
    // CAM as primary: the order of the fields does not decide the roles.
    fields.firstName = "VTR   01";
    fields.firstIndex = 3;
    fields.secondName = "CAM   01";
    fields.secondIndex = 1;
    fields.role = 0;
    CLinkDeviceDlg dialog(fields);
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(probe.Text(CLinkDeviceDlg::kPrimaryName), "CAM   01");
    EXPECT_EQ(probe.Text(CLinkDeviceDlg::kSecondaryName), "VTR   01");
    Save(dialog, "LinkDeviceDialog.png");
    probe.Click(IDCANCEL);
    // The dialog writes into the caller's struct, so after Cancel the indexes and the role read
    // -1.
    EXPECT_EQ(fields.firstIndex, -1);
    EXPECT_EQ(fields.secondIndex, -1);
    EXPECT_EQ(fields.firstName, "");
    EXPECT_EQ(fields.role, -1);
}

TEST_F(DeviceLinkerTest, DevicesDraggedFromTheTreeFillTheColumnTheyAreDroppedOn)
{
    CDeviceLinker linker(CSrcDestEditor::kSources, editor.List(), editor.Model());
    linker.Create();
    linker.show();
    DialogProbe probe(linker);
    auto* tree = probe.Find<CMultiTree>(CDeviceLinker::kTree);
    tree->expandAll();
    // Clearing the selection first leaves just the two devices named below to be dragged. Each
    // name must be in the tree, since front() needs a match.
    tree->SelectAllItems(false);
    for (const char* name : {"CAM   02", "VTR   02"})
        tree->ChangeItemState(tree->findItems(name, Qt::MatchRecursive | Qt::MatchStartsWith).front(),
                              CMultiTreeSelection::kSelectedBit, CMultiTreeSelection::kSelectedBit);
    TreeNotify notify;
    notify.header.code = TVN_BEGINDRAG;
    linker.OnTreeNotify(notify);
    auto* list = probe.Find<QTableWidget>(CDeviceLinker::kLinkList);
    // The drag was begun by a notification, so a release sent to the list's viewport is enough to
    // drop. The point (5, 5) decides the column, and both names land in column 0.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), list->viewport()->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &release);
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), "CAM   02");
    EXPECT_EQ(list->item(1, 0)->text(), "VTR   02");
    EXPECT_EQ(linker.Links().Rows().size(), 2u);
}
