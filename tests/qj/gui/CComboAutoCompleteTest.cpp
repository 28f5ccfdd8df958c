/*
 * Types into an editable combo box key by key and checks how it completes the text. A match fills
 * the edit and leaves the untyped rest selected, so the next key replaces that rest and the search
 * starts anew.
 */
#include "CComboAutoComplete.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{
struct Typed
{
    QString text;
    QString selected;
};

void Press(QLineEdit* edit, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &press);
}

Typed TypeInto(CComboAutoComplete& combo, const QString& keys)
{
    // Qt's key codes for letters equal the capital letters' codes, while the text keeps the
    // character as typed.
    for (const QChar character : keys)
        Press(combo.lineEdit(), character.toUpper().unicode(), QString(character));
    return {combo.lineEdit()->text(), combo.lineEdit()->selectedText()};
}
} // namespace

TEST(CComboAutoComplete, CompletesFromTheListAndLeavesTheRestSelected)
{
    CComboAutoComplete combo;
    combo.addItems({"BRAVO", "ALPHA", "ALTO"});
    // Adding items to an empty combo box selects the first one, so its text is cleared before
    // typing.
    combo.clearEditText();
    const Typed typed = TypeInto(combo, "AL");
    EXPECT_EQ(typed.text, "ALPHA");
    EXPECT_EQ(typed.selected, "PHA");
    EXPECT_EQ(combo.currentIndex(), 1);

    // T replaces the selected PHA, giving ALT, which now matches ALTO.
    const Typed next = TypeInto(combo, "T");
    EXPECT_EQ(next.text, "ALTO");
    EXPECT_EQ(next.selected, "O");
}

TEST(CComboAutoComplete, BackspaceRemovesTheSelectionWithoutCompletingAgain)
{
    CComboAutoComplete combo;
    combo.addItems({"ALPHA"});
    combo.clearEditText();
    TypeInto(combo, "AL");
    Press(combo.lineEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(combo.CompletionOn());
    // Completing again here would bring PHA straight back, and the user could never shorten the
    // text.
    EXPECT_EQ(combo.lineEdit()->text(), "AL");
    EXPECT_EQ(combo.lineEdit()->selectedText(), "");
}

TEST(CComboAutoComplete, TextWithoutMatchStaysAsTyped)
{
    CComboAutoComplete combo;
    combo.addItems({"ALPHA"});
    combo.clearEditText();
    const Typed typed = TypeInto(combo, "ZU");
    EXPECT_EQ(typed.text, "ZU");
    EXPECT_EQ(typed.selected, "");
}
