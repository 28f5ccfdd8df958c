/*
 * Reads and writes the application's clipboard as plain text, with each call asking Qt for the
 * clipboard anew and coping when there is none.
 */
#include "GridClipboard.h"

#include "GridPaintHelpers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace GridClipboard
{

void SetText(const std::string& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ToQText(text));
}

// An empty string can mean no clipboard as well as no text.
std::string Text()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? FromQText(clipboard->text()) : std::string();
}

bool HasText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

} // namespace GridClipboard
