#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDocument;
class QMainWindow;
class QAction;
class QMenu;

// The single-document frame: one document shown in one main window, with
// the File commands (New, Open, Save, Save As, the four recent files,
// Exit), the window title after the document, and the command line (no
// argument makes a new document, a path opens it).
class CSingleDocTemplate
{
public:
    static constexpr int kRecentFileCount = 4;
    static constexpr int kFileNew = 57600;
    static constexpr int kFileOpen = 57601;
    static constexpr int kFileSave = 57603;
    static constexpr int kFileSaveAs = 57604;
    // The window's own File menu names its recent-file place with this id;
    // the entries take this id and the next ones.
    static constexpr int kFirstRecentFile = 57616;
    // Whether the recent-file entries are enabled; no answer enables them.
    using RecentFileRule = std::function<std::optional<bool>()>;

    CSingleDocTemplate(CDocument& document, QMainWindow& window, const std::string& fileFilter);

    // False when the document could not be made or opened.
    bool ProcessShellCommand(const QStringList& arguments);
    bool OnFileNew();
    bool OpenDocumentFile(const std::string& path);
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    // The close of the main window: false when the document stays.
    bool CloseDocument();
    QStringList RecentFiles() const;
    void SetRecentFileRule(RecentFileRule rule) { recentRule_ = std::move(rule); }
    // Called after a new document was made or a document opened, for the
    // window's views to show it.
    void SetDocumentShown(std::function<void()> shown) { documentShown_ = std::move(shown); }
    // File > Open lists no file whose name begins with the prefix.
    void SetUnlistedFilePrefix(const std::string& prefix) { unlistedPrefix_ = QString::fromStdString(prefix); }
    // Puts the recent files in place of the window menu's recent-file item
    // ("Recent File", greyed, while there are none).
    void UpdateRecentFileEntries();
    // The main window's title for the document: its title, then the
    // program's name.
    static QString WindowTitle(const CDocument& document);

private:
    void BuildFileMenu();
    bool BindFileCommands();
    void BindRecentFilePlace();
    void FillRecentFiles();
    void AddRecentFile(const std::string& path);
    // A recent file that is gone leaves the list, and its setting, once the
    // user picked it and was told it was not found.
    void OpenRecentFile(const std::string& path);
    void RemoveRecentFile(const std::string& path);
    void StoreRecentFiles(const QStringList& recent);
    // Opens the file once the save question was answered. An open that
    // fails after the document gave up what it held leaves the window
    // showing what it holds now.
    bool OpenAfterSaveQuestion(const std::string& path);
    // The file chosen in File > Open's dialog; empty when none was.
    QString ChooseFileToOpen(const QString& start);
    void UpdateTitle();
    std::string AskSavePath() const;
    // Where the file dialogs start: the document's folder; empty for a
    // document without a path.
    QString DocumentFolder() const;

    void ShowDocument();

    CDocument& document_;
    QMainWindow& window_;
    std::function<void()> documentShown_;
    QString fileFilter_;
    QString unlistedPrefix_;
    QMenu* recentMenu_ = nullptr;
    QAction* recentPlace_ = nullptr;
    std::vector<QAction*> recentEntries_;
    RecentFileRule recentRule_;
};
