#include "CZebUmdCharSegmentDlg.h"
#include "DialogProbe.h"
#include "MessageBox.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace
{
QStringList Items(const QComboBox& list)
{
    QStringList items;
    for (int index = 0; index < list.count(); ++index)
        items << list.itemText(index);
    return items;
}
} // namespace

TEST(CZebUmdCharSegmentDlgTest, TallyEventOffersOnlyRedAndAConstantLabel)
{
    CZebUmdCharSegmentDlg dialog;
    dialog.values.kind = UmdSectionArgs::kTallyEvent;
    dialog.values.colourName = "Green";
    dialog.values.sourceChoice = 2;
    dialog.values.constantLabel = "ON AIR";
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(Items(*probe.Find<QComboBox>(CZebUmdCharSegmentDlg::kColour)), QStringList{"Red"});
    EXPECT_EQ(probe.Text(CZebUmdCharSegmentDlg::kEdit), "ON AIR");
    for (int id : {CZebUmdCharSegmentDlg::kLedBar, CZebUmdCharSegmentDlg::kUseLabel, CZebUmdCharSegmentDlg::kUseDevice,
                   CZebUmdCharSegmentDlg::kFirstCell})
        EXPECT_FALSE(probe.Find<QWidget>(id)->isEnabled()) << id;
    probe.Click(IDOK);
    EXPECT_EQ(dialog.values.colourName, "Red");
    EXPECT_EQ(dialog.values.sourceChoice, 1);
}

TEST(CZebUmdCharSegmentDlgTest, DisplaySectionKeepsItsColourAndSwitchingShowsTheOpeningTexts)
{
    CZebUmdCharSegmentDlg dialog;
    dialog.values.colourName = "Orange";
    dialog.values.sourceChoice = 2;
    dialog.values.constantLabel = "PGM";
    dialog.values.deviceName = "MON    1";
    dialog.values.firstCell = 11;
    dialog.values.lastCell = 20;
    dialog.Create();
    DialogProbe probe(dialog);
    EXPECT_EQ(Items(*probe.Find<QComboBox>(CZebUmdCharSegmentDlg::kColour)), (QStringList{"Red", "Green", "Orange"}));
    EXPECT_EQ(probe.Find<QComboBox>(CZebUmdCharSegmentDlg::kColour)->currentText(), "Orange");
    EXPECT_EQ(probe.Text(CZebUmdCharSegmentDlg::kEditCaption), "Assigned Device Name");
    EXPECT_EQ(probe.Find<QComboBox>(CZebUmdCharSegmentDlg::kFirstCell)->currentText(), "11");
    probe.Edit(CZebUmdCharSegmentDlg::kEdit, "typed");
    probe.Click(CZebUmdCharSegmentDlg::kUseLabel);
    EXPECT_EQ(probe.Text(CZebUmdCharSegmentDlg::kEdit), "PGM");
    probe.Click(CZebUmdCharSegmentDlg::kUseDevice);
    EXPECT_EQ(probe.Text(CZebUmdCharSegmentDlg::kEdit), "MON    1");
    probe.Click(CZebUmdCharSegmentDlg::kUseLabel);
    probe.Edit(CZebUmdCharSegmentDlg::kEdit, "cam 2");
    probe.Click(IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.values.sourceChoice, 1);
    EXPECT_EQ(dialog.values.constantLabel, "cam 2") << "the editor upper-cases what it takes";
    EXPECT_EQ(dialog.values.colourName, "Orange");
    EXPECT_EQ(dialog.values.lastCell, 20);
}
