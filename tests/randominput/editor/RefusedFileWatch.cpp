#include "RefusedFileWatch.h"

#include "CVarcDoc.h"
#include "SavedGenerationCheck.h"

#include <QApplication>

namespace
{

// The modal window below the file dialog: the dialog whose button asked,
// or null when the main window's command asked.
QWidget* ModalBelow(const QWidget& chooser)
{
    QWidget* parent = chooser.parentWidget() != nullptr ? chooser.parentWidget()->window() : nullptr;
    return parent != nullptr && parent->isModal() ? parent : nullptr;
}

} // namespace

void RefusedFileWatch::Picked(const std::string& what)
{
    QWidget* chooser = QApplication::activeModalWidget();
    const CVarcDoc* document = CVarcDoc::TheDocument();
    if (pick_ || chooser == nullptr || document == nullptr || document->IsModified())
        return;
    pick_ = Pick{what, ModalBelow(*chooser), document->GetPathName(), SavedGenerationCheck::StoreFiles(*document)};
}

void RefusedFileWatch::Forget()
{
    pick_.reset();
}

std::string RefusedFileWatch::Changed()
{
    if (!pick_ || QApplication::activeModalWidget() != pick_->below.data() ||
        QApplication::activePopupWidget() != nullptr)
        return std::string();
    const Pick pick = std::move(*pick_);
    pick_.reset();
    const CVarcDoc* document = CVarcDoc::TheDocument();
    if (document == nullptr)
        return "the " + pick.what + " ended the document";
    std::string changes;
    if (document->GetPathName() != pick.document)
        changes += "\n    the open document became " + document->GetPathName() + " (it was " + pick.document + ")";
    if (document->IsModified())
        changes += "\n    the document is marked changed";
    if (document->GetPathName() == pick.document)
        changes += FolderSnapshots::Differences(pick.store, SavedGenerationCheck::StoreFiles(*document));
    return changes.empty() ? std::string() : "the " + pick.what + " changed the installation:" + changes;
}
