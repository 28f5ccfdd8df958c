/*
 * Hides files by name prefix, row by row, as the dialog's model is filtered.
 */
#include "CUnlistedFilesFilter.h"

#include <QFileSystemModel>

#include <utility>

CUnlistedFilesFilter::CUnlistedFilesFilter(QString prefix, QObject* parent)
    : QSortFilterProxyModel(parent), prefix_(std::move(prefix))
{
}

bool CUnlistedFilesFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr)
        return true;
    // Only a file system model can tell folders from files; rows of another model all pass.
    const QModelIndex entry = files->index(sourceRow, 0, sourceParent);
    return files->isDir(entry) || !files->fileName(entry).startsWith(prefix_);
}
