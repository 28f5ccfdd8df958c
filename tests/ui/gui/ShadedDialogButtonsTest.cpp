/*
 * Builds the program's dialogs and attribute pages one by one and checks which of their push
 * buttons are drawn as tinted XButtons, from the button's class, its caption font and the mean
 * colour of its rendered pixels. A table pairs a factory for each window with the button ids
 * expected on either side, and one loop runs the same checks over it. Further tests send real
 * mouse events to buttons in modal dialogs and take pictures. The dialogs work on data held by the
 * fixture, which has to outlive them.
 */
#include "CAddJR4Port.h"
#include "CAttrbColorDlg.h"
#include "CComboAttrbPage.h"
#include "CDefaultAttrbPage.h"
#include "CExpansionDeviceEdit.h"
#include "CExpansionDeviceSetup.h"
#include "CJR4Editor.h"
#include "CLinkDeviceDlg.h"
#include "CPresetDestAttrbPage.h"
#include "CQJ32PanelHotKeys.h"
#include "CZEBQJDlg.h"
#include "DialogProbe.h"
#include "EventPump.h"
#include "ExpansionDevicesArgs.h"
#include "HotKeys.h"
#include "LinkDeviceFields.h"
#include "QJAttributeColours.h"
#include "QJHotKeyTable.h"
#include "Screenshot.h"
#include "ScriptedMessageBoxResponder.h"
#include "XButton.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

// One row of the table below. The rows are brace-initialised by position, so the order of the
// members matters.
struct ShadedDialog
{
    const char* name;
    // A factory rather than a finished widget, so that a window exists only during its own pass of
    // the loop.
    std::function<std::unique_ptr<QWidget>()> make;
    std::vector<int> shaded;
    std::vector<int> plain;
};

// The mean colour of the button's picture as the user sees it.
QColor MeanColour(QWidget& button)
{
    const QImage picture = button.grab().toImage();
    qint64 red = 0, green = 0, blue = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
        {
            const QColor pixel = picture.pixelColor(x, y);
            red += pixel.red();
            green += pixel.green();
            blue += pixel.blue();
        }
    // The product is widened before multiplying, and an empty picture counts as one pixel, which
    // gives black instead of a division by zero.
    const qint64 count = std::max<qint64>(1, qint64{picture.width()} * picture.height());
    return QColor(static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count));
}

// A press and a release inside the button, as the mouse gives them.
void ClickWithTheMouse(QWidget& button)
{
    const QPointF centre = QRectF(button.rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
    {
        // Qt reports the buttons held after the event, so the release names the left button as its
        // cause but has none still down.
        QMouseEvent event(type, centre, button.mapToGlobal(centre), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
}

// Captures the arguments by reference and passes them on when the factory is called, so they must
// still be alive then; the fixture's members are.
template <class Dialog, class... Args>
std::function<std::unique_ptr<QWidget>()> Maker(Args&... args)
{
    return [&args...]
    {
        return std::make_unique<Dialog>(args...);
    };
}

class ShadedDialogButtons : public ::testing::Test
{
protected:
    CJR4Editor model;
    LinkDeviceFields linkFields;
    ExpansionDevicesArgs expanders;
    // Holds a pointer to the model, so it stays declared after it: members are built in order and
    // destroyed in reverse.
    QJAttributeColours colours{&model, nullptr, {}, {}};
    std::vector<HotKeys> hotKeys;
};

// Each dialog's teal buttons are shaded XButtons with the bold caption; its
// other buttons stay plain.
TEST_F(ShadedDialogButtons, EveryDialogShadesTheButtonsItDrawsAndNoOthers)
{
    // Only ids listed here are looked at, so a button added to a dialog goes unchecked until it is
    // entered as shaded or plain.
    const ShadedDialog dialogs[] = {
        {"alternate port", Maker<CAddJR4Port>(model), {IDOK, IDCANCEL}, {}},
        {"link device",
         Maker<CLinkDeviceDlg>(linkFields),
         {CLinkDeviceDlg::kClear, IDOK, IDCANCEL},
         {CLinkDeviceDlg::kSwap}},
        {"expansion devices",
         Maker<CExpansionDeviceSetup>(expanders),
         {CExpansionDeviceSetup::kAdd, CExpansionDeviceSetup::kDelete, CExpansionDeviceSetup::kEdit, IDOK, IDCANCEL},
         {}},
        {"expansion device entry", [] { return std::make_unique<CExpansionDeviceEdit>(); }, {IDOK, IDCANCEL}, {}},
        {"default attributes", [] { return std::make_unique<CDefaultAttrbPage>(); }, {CDefaultAttrbPage::kDevice}, {}},
        {"combo attributes",
         [] { return std::make_unique<CComboAttrbPage>(); },
         {CComboAttrbPage::kDestination, CComboAttrbPage::kSource},
         {}},
        {"preset destination",
         [] { return std::make_unique<CPresetDestAttrbPage>(); },
         {CPresetDestAttrbPage::kDestination},
         {}},
        {"attribute colours", Maker<CAttrbColorDlg>(colours), {IDOK, IDCANCEL}, {CAttrbColorDlg::kSetDefaults}},
        {"shortcut setup", Maker<CQJ32PanelHotKeys>(hotKeys), {IDOK, IDCANCEL}, {}},
        {"QJ panel",
         [] { return std::make_unique<CZEBQJDlg>(); },
         {CZEBQJDlg::kSave, IDOK, IDCANCEL, CZEBQJDlg::kDefaultColors, CZEBQJDlg::kProgram, CZEBQJDlg::kSimulate},
         {}},
    };
    for (const ShadedDialog& dialog : dialogs)
    {
        SCOPED_TRACE(dialog.name);
        const std::unique_ptr<QWidget> window = dialog.make();
        const DialogProbe probe(*window);
        for (const int id : dialog.shaded)
        {
            // The cast gives null both for a missing button and for one that is no XButton, so the
            // assertion below covers both.
            auto* button = dynamic_cast<XButton*>(probe.Find<QPushButton>(id));
            ASSERT_NE(button, nullptr) << id;
            EXPECT_TRUE(button->HasFaces()) << id;
            EXPECT_EQ(button->CaptionFont().family(), "Arial") << id;
            EXPECT_TRUE(button->CaptionFont().bold()) << id;
            const QColor mean = MeanColour(*button);
            // Grey has equal channels and fails. A mean of (100, 110, 120) passes, as 110 exceeds
            // 105; (100, 110, 104) fails on its blue.
            EXPECT_GT(std::min(mean.green(), mean.blue()), mean.red() + 5)
                << id << ": the face is tinted teal, not grey";
        }
        for (const int id : dialog.plain)
        {
            auto* button = probe.Find<QPushButton>(id);
            // Without this a missing button would pass the next check, since casting null also
            // yields null.
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(dynamic_cast<XButton*>(button), nullptr) << id;
        }
    }
}

TEST_F(ShadedDialogButtons, AMouseClickOnAShadedButtonSavesOrCancels)
{
    // Cancel goes first because both passes share the model: it must leave no port, and OK then
    // adds the single one. The other way round, Cancel would find the port OK had stored.
    for (const int id : {IDCANCEL, IDOK})
    {
        CAddJR4Port dialog(model);
        ScriptedMessageBoxResponder boxes{IDYES};
        // Set up before DoModal, which does not return until the steps have ended the dialog.
        DialogProbe::WhenModalShown(
            [id](DialogProbe& shown)
            {
                shown.Edit(CAddJR4Port::kName, "SPARE");
                ClickWithTheMouse(*shown.Find<QPushButton>(id));
            });
        EXPECT_EQ(dialog.DoModal(), id);
        EXPECT_EQ(model.AlternatePorts().size(), id == IDOK ? 1U : 0U) << id;
    }
    CExpansionDeviceEdit entry;
    DialogProbe::WhenModalShown(
        [](DialogProbe& shown)
        {
            shown.Edit(CExpansionDeviceEdit::kName, "EXP 1");
            shown.Edit(CExpansionDeviceEdit::kPort, "5001");
            ClickWithTheMouse(*shown.Find<QPushButton>(IDOK));
        });
    EXPECT_EQ(entry.DoModal(), IDOK);
}

// The dialogs with shaded buttons that no other picture shows.
TEST_F(ShadedDialogButtons, Screenshots)
{
    // Filled before the dialog is built, so that the picture has an entry to show.
    model.AlternatePorts() = {{"SPARE", "127.0.0.1", 5002}};
    CAddJR4Port port(model);
    port.Create();
    Screenshot(port, "AlternatePortDialog.png");

    expanders.entries[0] = {5001, "127.0.0.1", "EXPANDER 1"};
    CExpansionDeviceSetup expansion(expanders);
    expansion.Create();
    Screenshot(expansion, "ExpansionDevicesDialog.png");

    std::array<int, QJHotKeyTable::kCount> enables{};
    enables.fill(1);
    hotKeys = QJHotKeyTable::Build(enables);
    CQJ32PanelHotKeys shortcuts(hotKeys);
    shortcuts.Create();
    Screenshot(shortcuts, "ShortcutSetupDialog.png");

    CComboAttrbPage combo;
    Screenshot(combo, "QJComboAttributesPage.png");
}

} // namespace
