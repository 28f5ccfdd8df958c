/*
 * Completes typed text from the list while the user types. The event filter sees each key press
 * before the line edit handles it and records in complete_ whether completion may follow;
 * OnEditUpdate then reads that flag when the edit reports the changed text.
 */
#include "CComboAutoComplete.h"

#include <QKeyEvent>
#include <QLineEdit>

CComboAutoComplete::CComboAutoComplete(QWidget* parent) : QComboBox(parent)
{
    // Only an editable combo box has a line edit, so this must come before the filter and the
    // connection. Qt's own completer is removed so that it does not compete with this one.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { OnEditUpdate(text); });
}

bool CComboAutoComplete::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        complete_ = key != Qt::Key_Delete && key != Qt::Key_Backspace;
    }
    return QComboBox::eventFilter(watched, event);
}

void CComboAutoComplete::OnEditUpdate(const QString& text)
{
    if (!complete_)
        return;
    QLineEdit* edit = lineEdit();
    const int length = static_cast<int>(text.size());
    // The caret and selection are read before setText, which moves the caret to the end. With "ab"
    // typed and "abcdef" found, end and length are both 2, so the four characters from position 2
    // are selected. A caret inside the text, where end is below length, is put back instead.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int end = edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
    const int found = findText(text, Qt::MatchStartsWith);
    if (found < 0)
    {
        edit->setText(text);
        edit->setSelection(start, end - start);
    }
    else
    {
        setCurrentIndex(found);
        // setText does not emit textEdited, so filling in the entry does not start another
        // completion.
        edit->setText(itemText(found));
    }
    if (end < length)
        edit->setSelection(start, end - start);
    else
        edit->setSelection(length, static_cast<int>(edit->text().size()) - length);
}
