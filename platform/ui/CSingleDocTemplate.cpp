/*
 * Carries the File commands from a menu action, the command line or a recent entry to the
 * document, then brings the title, the views and the recent list into line with the outcome.
 * Opening keeps a fixed order: the document may refuse the path, then unsaved changes are settled,
 * and only then is the file opened. The recent list lives in QSettings, and whichever menu form is
 * in use is refilled from there after each store. The callbacks capture this, so the template must
 * outlive their use by the window and the document.
 */
#include "CSingleDocTemplate.h"

#include "CDocument.h"
#include "CUnlistedFilesFilter.h"
#include "PathMapping.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QSettings>

#include <filesystem>
#include <functional>
#include <utility>

namespace
{

constexpr const char* kRecentKey = "Recent File List";

} // namespace

CSingleDocTemplate::CSingleDocTemplate(CDocument& document, QMainWindow& window, const std::string& fileFilter)
    : document_(document), window_(window), fileFilter_(QString::fromStdString(fileFilter))
{
    // The document gets its path from the same dialog as Save As; an empty string means the user
    // cancelled.
    document_.SetSavePathAsker([this](const CDocument&) { return AskSavePath(); });
    BuildFileMenu();
}

// A window whose menu already carries the File commands (actions named
// after their ids) keeps its menu, and the recent files stay in the
// settings only; else the template adds its own File menu.
bool CSingleDocTemplate::BindFileCommands()
{
    const std::pair<int, std::function<void()>> commands[] = {
        {kFileNew,
         [this]
         {
             OnFileNew();
         }},
        {kFileOpen,
         [this]
         {
             OnFileOpen();
         }},
        {kFileSave,
         [this]
         {
             OnFileSave();
         }},
        {kFileSaveAs,
         [this]
         {
             OnFileSaveAs();
         }},
    };
    // File New stands for the whole set: without an action named "id57600" nothing is connected
    // and the caller builds its own menu.
    const QList<QAction*> newActions = window_.findChildren<QAction*>(QString("id%1").arg(kFileNew));
    if (newActions.isEmpty())
        return false;
    for (const auto& [id, run] : commands)
    {
        // Actions sharing a name are all connected, and an id without an action is passed over.
        // The action is also the context object, so the connection ends with it.
        for (QAction* action : window_.findChildren<QAction*>(QString("id%1").arg(id)))
            QObject::connect(action, &QAction::triggered, action, run);
    }
    BindRecentFilePlace();
    return true;
}

void CSingleDocTemplate::BindRecentFilePlace()
{
    // The pointer is kept because the first entry later takes the same name, id57616, and a new
    // search could find that entry instead.
    recentPlace_ = window_.findChild<QAction*>(QString("id%1").arg(kFirstRecentFile));
    if (recentPlace_ == nullptr)
        return;
    // Refilling at each opening of the menu applies the rule's answer of that moment.
    if (auto* menu = qobject_cast<QMenu*>(recentPlace_->parent()))
        QObject::connect(menu, &QMenu::aboutToShow, recentPlace_, [this] { UpdateRecentFileEntries(); });
    UpdateRecentFileEntries();
}

void CSingleDocTemplate::UpdateRecentFileEntries()
{
    if (recentPlace_ == nullptr)
        return;
    auto* menu = qobject_cast<QMenu*>(recentPlace_->parent());
    // An entry may be the one whose command opened a file just now.
    for (QAction* entry : recentEntries_)
    {
        // The old entry lives on until the event loop deletes it; with its name cleared, a search
        // by id cannot find it in place of its successor.
        entry->setObjectName(QString());
        if (menu != nullptr)
            menu->removeAction(entry);
        entry->deleteLater();
    }
    recentEntries_.clear();
    const QStringList recent = RecentFiles();
    const std::optional<bool> rule = recentRule_ ? recentRule_() : std::nullopt;
    // The place is visible only while it has no entries to stand for it: with two recent files it
    // hides behind them, with none it shows greyed. It also stays when its parent is no menu,
    // since entries cannot be inserted then.
    recentPlace_->setVisible(recent.isEmpty() || menu == nullptr);
    recentPlace_->setEnabled(false);
    if (menu == nullptr)
        return;
    for (int index = 0; index < recent.size(); ++index)
    {
        const QString path = recent.at(index);
        auto* entry = new QAction(QString("&%1 %2").arg(index + 1).arg(path), menu);
        // A full list of four gives id57616 to id57619, labelled &1 to &4.
        entry->setObjectName(QString("id%1").arg(kFirstRecentFile + index));
        entry->setEnabled(rule.value_or(true));
        QObject::connect(entry, &QAction::triggered, entry, [this, path] { OpenRecentFile(path.toStdString()); });
        // Each entry goes directly before the hidden place, so the newest file stays on top.
        menu->insertAction(recentPlace_, entry);
        recentEntries_.push_back(entry);
    }
}

void CSingleDocTemplate::BuildFileMenu()
{
    if (BindFileCommands())
        return;
    QMenu* file = window_.menuBar()->addMenu("&File");
    file->addAction("&New", [this] { OnFileNew(); });
    file->addAction("&Open...", [this] { OnFileOpen(); });
    file->addAction("&Save", [this] { OnFileSave(); });
    file->addAction("Save &As...", [this] { OnFileSaveAs(); });
    recentMenu_ = file->addMenu("Recent Files");
    file->addSeparator();
    file->addAction("E&xit", [this] { window_.close(); });
    FillRecentFiles();
}

bool CSingleDocTemplate::ProcessShellCommand(const QStringList& arguments)
{
    // The first argument is the program itself: one argument makes a new document, two open the
    // second, and further ones are ignored.
    return arguments.size() > 1 ? OpenDocumentFile(arguments.at(1).toStdString()) : OnFileNew();
}

bool CSingleDocTemplate::OnFileNew()
{
    if (!document_.SaveModified() || !document_.OnNewDocument())
        return false;
    UpdateTitle();
    ShowDocument();
    return true;
}

bool CSingleDocTemplate::OpenDocumentFile(const std::string& path)
{
    // Refusal is checked first, so nobody is asked to save changes for a file that will not be
    // opened.
    return !document_.RefusesToOpen(path) && document_.SaveModified() && OpenAfterSaveQuestion(path);
}

void CSingleDocTemplate::OpenRecentFile(const std::string& path)
{
    // A refused path or an unsettled save question leaves the list alone; only an open that was
    // tried and failed goes on to the check below.
    if (document_.RefusesToOpen(path) || !document_.SaveModified() || OpenAfterSaveQuestion(path))
        return;
    std::error_code error;
    // A file that exists but could not be opened stays listed. The check uses the resolved path,
    // the removal the spelling in the list.
    if (!std::filesystem::exists(ResolvePath(path), error))
        RemoveRecentFile(path);
}

bool CSingleDocTemplate::OpenAfterSaveQuestion(const std::string& path)
{
    // A changed path after a failed open is the sign that the document let go of its former
    // content.
    const std::string held = document_.GetPathName();
    if (!document_.OnOpenDocument(path))
    {
        if (document_.GetPathName() != held)
        {
            UpdateTitle();
            ShowDocument();
        }
        return false;
    }
    // The document is named by what PathOpened returns, and the recent list takes that name, not
    // the path asked for.
    document_.SetPathName(document_.PathOpened(path));
    AddRecentFile(document_.GetPathName());
    UpdateTitle();
    ShowDocument();
    return true;
}

void CSingleDocTemplate::ShowDocument()
{
    if (documentShown_)
        documentShown_();
}

void CSingleDocTemplate::OnFileOpen()
{
    const QStringList recent = RecentFiles();
    QString start = DocumentFolder();
    if (start.isEmpty() && !recent.isEmpty())
        start = recent.front();
    const QString path = ChooseFileToOpen(start);
    if (!path.isEmpty())
        OpenDocumentFile(path.toStdString());
}

// Qt's own dialog, the one that takes a filter between it and its files.
QString CSingleDocTemplate::ChooseFileToOpen(const QString& start)
{
    QFileDialog dialog(&window_, "Open", start, fileFilter_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The dialog is the filter's parent, so both go at the end of this method.
    if (!unlistedPrefix_.isEmpty())
        dialog.setProxyModel(new CUnlistedFilesFilter(unlistedPrefix_, &dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

bool CSingleDocTemplate::OnFileSave()
{
    const bool saved = document_.DoFileSave();
    if (saved)
        AddRecentFile(document_.GetPathName());
    UpdateTitle();
    return saved;
}

bool CSingleDocTemplate::OnFileSaveAs()
{
    const std::string path = AskSavePath();
    // An empty path means the dialog was cancelled: nothing is saved and the result is false.
    const bool saved = !path.empty() && document_.DoSave(path);
    if (saved)
        AddRecentFile(path);
    UpdateTitle();
    return saved;
}

bool CSingleDocTemplate::CloseDocument()
{
    if (!document_.SaveModified())
        return false;
    document_.OnCloseDocument();
    return true;
}

std::string CSingleDocTemplate::AskSavePath() const
{
    return QFileDialog::getSaveFileName(&window_, "Save As", DocumentFolder(), fileFilter_).toStdString();
}

QString CSingleDocTemplate::DocumentFolder() const
{
    const std::string folder = document_.GetFolder();
    return folder.empty() ? QString() : QString::fromStdString(ResolvePath(folder));
}

QStringList CSingleDocTemplate::RecentFiles() const
{
    return QSettings().value(kRecentKey).toStringList();
}

void CSingleDocTemplate::AddRecentFile(const std::string& path)
{
    // Removing before prepending moves a known path up instead of listing it twice: c added to a,
    // b, c, d gives c, a, b, d, while a new e gives e, a, b, c.
    QStringList recent = RecentFiles();
    recent.removeAll(QString::fromStdString(path));
    recent.prepend(QString::fromStdString(path));
    while (recent.size() > kRecentFileCount)
        recent.removeLast();
    StoreRecentFiles(recent);
}

void CSingleDocTemplate::RemoveRecentFile(const std::string& path)
{
    QStringList recent = RecentFiles();
    recent.removeAll(QString::fromStdString(path));
    StoreRecentFiles(recent);
}

void CSingleDocTemplate::StoreRecentFiles(const QStringList& recent)
{
    // The setting is written first because both refills read it back.
    QSettings().setValue(kRecentKey, recent);
    FillRecentFiles();
    UpdateRecentFileEntries();
}

void CSingleDocTemplate::FillRecentFiles()
{
    // Null when the window brought its own File commands.
    if (recentMenu_ == nullptr)
        return;
    recentMenu_->clear();
    for (const QString& path : RecentFiles())
        recentMenu_->addAction(path, [this, path] { OpenRecentFile(path.toStdString()); });
}

QString CSingleDocTemplate::WindowTitle(const CDocument& document)
{
    return QString::fromStdString(document.GetTitle()) + " - " + QCoreApplication::applicationName();
}

void CSingleDocTemplate::UpdateTitle()
{
    window_.setWindowTitle(WindowTitle(document_));
}
