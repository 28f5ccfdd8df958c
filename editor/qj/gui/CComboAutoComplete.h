#pragma once

#include <QComboBox>

// An editable combo box that completes the typed text from its list: the
// rest of the first entry that begins with the text is filled in and left
// selected, so that the next key replaces it. Delete and Backspace switch
// completion off until the next other key.
class CComboAutoComplete : public QComboBox
{
public:
    explicit CComboAutoComplete(QWidget* parent = nullptr);

    bool CompletionOn() const { return complete_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnEditUpdate(const QString& text);

    bool complete_ = true;
};
