#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// Between a file dialog and its file system model: the files whose names
// begin with the prefix are not listed (the program's own files that lie
// beside the documents and match the documents' filter); folders always
// are.
class CUnlistedFilesFilter : public QSortFilterProxyModel
{
public:
    CUnlistedFilesFilter(QString prefix, QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString prefix_;
};
