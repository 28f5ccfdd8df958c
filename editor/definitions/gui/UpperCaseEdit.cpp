/*
 * Converts typed text to upper case in line edits and editable combo boxes.
 */
#include "UpperCaseEdit.h"

#include <QComboBox>
#include <QLineEdit>

void UpperCaseEdit::Apply(QLineEdit& edit)
{
    // textEdited is not emitted for setText, so the handler does not trigger itself.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit,
                     [&edit](const QString& text)
                     {
                         const QString upper = text.toUpper();
                         if (upper == text)
                             return;
                         // setText moves the cursor to the end; restoring it allows typing
                         // mid-text.
                         const int cursor = edit.cursorPosition();
                         edit.setText(upper);
                         edit.setCursorPosition(cursor);
                     });
}

void UpperCaseEdit::Apply(QComboBox& combo)
{
    if (QLineEdit* edit = combo.lineEdit())
        Apply(*edit);
}
