#pragma once

#include <QLabel>
#include <QString>

class QFontMetrics;

// A status-bar pane that shows a path, or another text, as its width lets
// it: the whole text where it fits, else the folder shortened in its middle
// before the file name, which stays whole as long as it fits alone. It keeps
// the whole text and fits it anew whenever its width changes.
class StatusPathLabel : public QLabel
{
public:
    explicit StatusPathLabel(QWidget* parent);

    void SetWholeText(const QString& text);
    const QString& WholeText() const { return whole_; }
    // The width that shows the text's file name whole.
    int NameWidth() const;

    static QString Fit(const QString& text, const QFontMetrics& metrics, int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowFitted();

    QString whole_;
};
