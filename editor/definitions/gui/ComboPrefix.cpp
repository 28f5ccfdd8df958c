/*
 * Fills combo boxes from fixed text tables and preselects an entry by its prefix. Both fill
 * functions append, so entries already in the box remain.
 */
#include "ComboPrefix.h"

#include "Win1252.h"

#include <QComboBox>
#include <QStringList>

namespace ComboPrefix
{

void FillSorted(QComboBox& combo, std::span<const char* const> entries)
{
    QStringList texts;
    for (const char* entry : entries)
        texts.append(FromWin1252(entry));
    texts.sort(Qt::CaseInsensitive);
    combo.addItems(texts);
}

void Fill(QComboBox& combo, std::span<const char* const> entries)
{
    for (const char* entry : entries)
        combo.addItem(FromWin1252(entry));
}

void Select(QComboBox& combo, const std::string& text)
{
    // An empty prefix would match the first entry, so it is handled apart.
    combo.setCurrentIndex(text.empty() ? -1 : combo.findText(FromWin1252(text), Qt::MatchStartsWith));
}

} // namespace ComboPrefix
