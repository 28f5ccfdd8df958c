/*
 * Drives the picker the way a user would and checks the TDM number, the level list and the BNC
 * entry. Pick runs one complete choice: it sets slot, card type and connector through Choose,
 * moves the grid to a signal with PickSignal, clicks OK and reads tdmNumber. The other tests work
 * on the picker directly, to look at its state between clicks.
 */
#include "CGridWidget.h"
#include "CTdmPicker.h"
#include "DialogProbe.h"
#include "ScriptedMessageBoxResponder.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{

// Chooses the entry with the text in a combo as a user does.
void Choose(DialogProbe& probe, int id, const QString& text)
{
    auto* combo = probe.Find<QComboBox>(id);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so a handler on that
    // signal would not run without this line.
    Q_EMIT combo->activated(index);
}

// The signal cell with the number, as the grid's focus.
void PickSignal(CTdmPicker& picker, int signal)
{
    CGridCtrl& grid = DialogProbe(picker).Find<CGridWidget>(CTdmPicker::kSignals)->Grid();
    // The cell is found by its text, so the test does not depend on how the grid lays out the
    // signals. A signal that is not in the grid leaves the picker without a pick.
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int col = 0; col < grid.GetColumnCount(); ++col)
            if (grid.GetItemText(row, col) == std::to_string(signal))
                picker.OnCellChanged(row, col);
}

int Pick(const char* card, const char* slot, const char* connector, int signal)
{
    CTdmPicker picker;
    picker.Create();
    DialogProbe probe(picker);
    Choose(probe, CTdmPicker::kSlot, slot);
    Choose(probe, CTdmPicker::kCardType, card);
    Choose(probe, CTdmPicker::kConnector, connector);
    PickSignal(picker, signal);
    probe.Click(IDOK);
    return picker.tdmNumber;
}

} // namespace

TEST(CTdmPicker, ThePlaceOfTheSignalGivesTheNumber)
{
    EXPECT_EQ(Pick("Embedded/Deembedded", "1", "1", 1), 0);
    EXPECT_EQ(Pick("Embedded/Deembedded", "1", "1", 16), 15);
    EXPECT_EQ(Pick("Embedded/Deembedded", "1", "2", 1), 16);
    // Slots are 256 numbers apart and a connector covers as many numbers as it has signals: 1 *
    // 256 + 2 * 64 + 63 = 447. With two signals per connector, the next case gives 15 * 256 + 11 *
    // 2 + 1 = 3863.
    EXPECT_EQ(Pick("3X MADI", "2", "3", 64), 447);
    EXPECT_EQ(Pick("AES", "16", "12", 2), 3863);
    EXPECT_EQ(Pick("ANALOG", "16", "12", 2), 3863);
}

TEST(CTdmPicker, LevelsComeFromTheListAndMissingPicksAreReported)
{
    ScriptedMessageBoxResponder boxes;
    CTdmPicker picker;
    picker.levelHeaders = {"Video", " Audio", "", "Data", "Time"};
    picker.level = 1;
    picker.Create();
    DialogProbe probe(picker);
    auto* levels = probe.Find<QComboBox>(CTdmPicker::kLevel);
    ASSERT_EQ(levels->count(), 16);
    EXPECT_EQ(levels->itemText(1), "Audio");
    // The fifth header is "Time", yet the fifth item has a default name: headers behind the blank
    // third one are not used here.
    EXPECT_EQ(levels->itemText(4), "Level 5");
    EXPECT_EQ(levels->currentIndex(), 1);
    EXPECT_EQ(picker.windowTitle(), "TDM Number Picker");
    // OK reports one missing pick at a time, and the picker stays open for the next attempt.
    probe.Click(IDOK);
    Choose(probe, CTdmPicker::kSlot, "1");
    probe.Click(IDOK);
    Choose(probe, CTdmPicker::kCardType, "AES");
    Choose(probe, CTdmPicker::kConnector, "1");
    probe.Click(IDOK);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"You need to pick a Slot first", "You need to pick a Connectors first",
                                        "You need to pick a Signal first"}));
    EXPECT_EQ(picker.tdmNumber, -1);
}

TEST(CTdmPicker, ABncNumberChoosesSlotAndConnector)
{
    CTdmPicker picker;
    picker.byBnc = true;
    picker.Create();
    // A child widget counts as visible only once its window is shown, so both visibility checks
    // need this.
    picker.show();
    DialogProbe probe(picker);
    auto* bnc = probe.Find<QLineEdit>(CTdmPicker::kBnc);
    EXPECT_TRUE(bnc->isVisible());
    bnc->setText("25");
    // A line edit passes Enter on to its dialog, where it would normally press the default button.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(bnc, &enter);
    EXPECT_EQ(probe.Find<QComboBox>(CTdmPicker::kCardType)->currentText(), "Embedded/Deembedded");
    EXPECT_EQ(probe.Find<QComboBox>(CTdmPicker::kSlot)->currentText(), "3");
    EXPECT_EQ(probe.Find<QComboBox>(CTdmPicker::kConnector)->currentText(), "2");
    EXPECT_TRUE(picker.isVisible()) << "Enter in the BNC field does not end the picker";
}
