/*
 * Checks that dialog texts are not cut off where they are drawn. One test walks a table: each row
 * builds its dialog on a fresh model and set of ports, creates it, takes a screenshot, then
 * measures the listed labels and column headers, where an empty string from WholeText is a pass.
 * The other shows the serial port dialog, selects each protocol in turn and compares the widths of
 * the box and the column with what their texts need.
 */
#include "CAddGrpNameDlg.h"
#include "CBinDestNameEditor.h"
#include "CCategoryNameDlg.h"
#include "CExpansionDeviceEdit.h"
#include "CJR4Editor.h"
#include "CLevelDefineDlg.h"
#include "CLogtoPhy.h"
#include "CPortsEditDlg.h"
#include "CSNMPConfigDlg.h"
#include "CSerialPorts.h"
#include "CSysLogServrNameDlg.h"
#include "CTargetDescDlg.h"
#include "DialogProbe.h"
#include "JR4ListRows.h"
#include "Screenshot.h"
#include "WholeText.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// A row fills either labels or headers. With no headers the header loop runs zero times, so the 0
// given as list is then never looked up.
struct ShownTexts
{
    const char* dialog;
    const char* picture;
    // A factory, because the table is filled during static initialization, before a QApplication
    // can exist, and Qt widgets must not be constructed that early.
    std::function<std::unique_ptr<CDialog>(CJR4Editor&, CSerialPorts&)> make;
    std::vector<QString> labels;
    // The list with its header texts.
    int list;
    std::vector<QString> headers;
};

LevelAssignment::Names LevelNames()
{
    LevelAssignment::Names names;
    names[0] = "VIDEO";
    return names;
}

// Every entry is -1, which can't be an index, whereas 0 is the entry that LevelNames() fills.
LevelAssignment::Map NoLevels()
{
    LevelAssignment::Map map;
    map.fill(-1);
    return map;
}

IndexedRows OneLevel()
{
    IndexedRows levels{JR4ListRows::kLevelColumns};
    levels.Insert(0, {"1", "VIDEO"});
    return levels;
}

const ShownTexts kDialogs[] = {
    {"Add Group Name",
     "AddGroupNameDialog.png",
     [](CJR4Editor&, CSerialPorts&) { return std::make_unique<CAddGrpNameDlg>(); },
     {"Group Name:", "Ext. Size:"},
     0,
     {}},
    {"Level Definition",
     "LevelDefinitionDialog.png",
     [](CJR4Editor&, CSerialPorts&)
     {
         // Static, so the rows outlive this call and stay valid for a dialog that goes on
         // referring to them; a plain local would be gone once the factory returned.
         static const IndexedRows levels = OneLevel();
         return std::make_unique<CLevelDefineDlg>(levels, std::vector<std::string>{"MAIN"});
     },
     {"Level Name:", "Level Type:", "Router Name:", "Disc. Input:", "Follow Levels:"},
     0,
     {}},
    {"SNMP",
     "SnmpDialog.png",
     [](CJR4Editor& model, CSerialPorts&)
     {
         // Set before the dialog is constructed, and on this row's own model, so no other row sees
         // it.
         model.Snmp().writeCommunity = "lantern";
         return std::make_unique<CSNMPConfigDlg>(model, "CONTROLLER");
     },
     {"Read Only Community:", "Read/Write Community:", "System Location:", "System Contact:"},
     0,
     {}},
    {"System log Server",
     "SysLogServerDialog.png",
     [](CJR4Editor& model, CSerialPorts&) { return std::make_unique<CSysLogServrNameDlg>(model); },
     {"Server Name:"},
     0,
     {}},
    {"Expansion Devices Edit",
     "ExpansionDeviceEditDialog.png",
     [](CJR4Editor&, CSerialPorts&) { return std::make_unique<CExpansionDeviceEdit>(); },
     {"Device Name", "Device IP Address", "Device Port"},
     0,
     {}},
    {"Target Description",
     "TargetDescriptionDialog.png",
     [](CJR4Editor&, CSerialPorts&) { return std::make_unique<CTargetDescDlg>(); },
     {"Target IP Address", "Node Id (If applicable)", "Target Description", "Target Update Req:"},
     0,
     {}},
    {"Configure Serial Ports",
     "SerialPortsDialog.png",
     [](CJR4Editor&, CSerialPorts& ports) { return std::make_unique<CPortsEditDlg>(ports); },
     {},
     CPortsEditDlg::kList,
     {"Serial Port", "Protocol", "Data Bits", "Stop Bits"}},
    {"Logical to Physical Level Assignment",
     "LevelAssignmentDialog.png",
     [](CJR4Editor&, CSerialPorts&) { return std::make_unique<CLogtoPhy>(LevelNames(), 16, NoLevels()); },
     {},
     CLogtoPhy::kList,
     {"Physical Level Assignments", "Logical Level Assignments"}},
    {"Destination bin names",
     "DestinationBinNamesDialog.png",
     [](CJR4Editor& model, CSerialPorts&) { return std::make_unique<CBinDestNameEditor>(model); },
     {},
     CBinDestNameEditor::kList,
     {"Dest Uniq ID"}},
    {"Category names",
     "CategoryNamesDialog.png",
     [](CJR4Editor& model, CSerialPorts&) { return std::make_unique<CCategoryNameDlg>(model); },
     {},
     CCategoryNameDlg::kList,
     {"Src Uniq ID", "Dest Uniq ID"}},
};

// The dialogs' rectangles are in the template's units of a narrower
// dialog font: every text still shows whole in the font it is drawn in.
TEST(WholeTexts, DialogLabelsAndColumnHeadersShowTheirWholeText)
{
    for (const ShownTexts& shown : kDialogs)
    {
        // Declared before the dialog so that they are destroyed after it, as the factories hand it
        // references to them.
        CJR4Editor model;
        CSerialPorts ports;
        const std::unique_ptr<CDialog> dialog = shown.make(model, ports);
        dialog->Create();
        // Taken before the checks, which are EXPECTs: a cut text leaves its picture behind and the
        // remaining texts and dialogs are still measured.
        Screenshot(*dialog, shown.picture);
        for (const QString& label : shown.labels)
            EXPECT_EQ(WholeText::OfLabel(*dialog, label), "") << shown.dialog << ": " << label.toStdString();
        for (const QString& header : shown.headers)
            EXPECT_EQ(WholeText::OfHeader(*DialogProbe(*dialog).Find<QTableWidget>(shown.list), header), "")
                << shown.dialog << ": " << header.toStdString();
    }
}

} // namespace

// The port dialog's protocol shows whole, in its box and in its column.
TEST(WholeTexts, EveryProtocolShowsWholeInTheSerialPortDialog)
{
    CSerialPorts ports;
    CPortsEditDlg dialog(ports);
    dialog.Create();
    dialog.show();
    // Delivers the pending show and layout events, so the widths read below are those of the
    // dialog on screen.
    QApplication::processEvents();
    auto* box = DialogProbe(dialog).Find<QComboBox>(CPortsEditDlg::kProtocol);
    const QTableWidget& list = *DialogProbe(dialog).Find<QTableWidget>(CPortsEditDlg::kList);
    for (int index = 0; index < box->count(); ++index)
    {
        box->setCurrentIndex(index);
        // Lets events queued by the new selection run before anything is measured.
        QApplication::processEvents();
        // Equality passes: with a hint of 120, a width of 120 is enough and 119 fails.
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->currentText().toStdString();
        // The widest text the column's rows now show, with the cells' margins.
        const int needed = static_cast<const QAbstractItemView&>(list).sizeHintForColumn(1);
        // Column 1 is the protocol's, the second header. The cast above is needed because
        // QTableView makes sizeHintForColumn protected while its base class has it public; the
        // call is virtual, so the table's own version still runs.
        EXPECT_LE(needed, list.columnWidth(1)) << box->currentText().toStdString();
    }
}
