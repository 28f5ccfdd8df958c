#pragma once

#include <QStyledItemDelegate>

#include <string>

// In-place edit box of one list column: at most maxLength characters, each
// one of the allowed characters.
class CCellEditDelegate : public QStyledItemDelegate
{
public:
    CCellEditDelegate(int maxLength, const std::string& allowedCharacters, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int maxLength_;
    QString allowedPattern_;
};
