/*
 * Gives a list column an in-place line edit whose length and character set are fixed when the
 * delegate is constructed.
 */
#include "CCellEditDelegate.h"

#include "Win1252.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

// Escaping keeps characters such as ] and - literal inside the brackets of the pattern.
CCellEditDelegate::CCellEditDelegate(int maxLength, const std::string& allowedCharacters, QObject* parent)
    : QStyledItemDelegate(parent), maxLength_(maxLength),
      allowedPattern_(QStringLiteral("[%1]*").arg(QRegularExpression::escape(FromWin1252(allowedCharacters))))
{
}

QWidget* CCellEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(maxLength_);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(allowedPattern_), edit));
    return edit;
}
