#pragma once

#include <QStringList>

#include <string>

class CDocument;
class QMainWindow;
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

private:
    void BuildFileMenu();
    bool BindFileCommands();
    void FillRecentFiles();
    void AddRecentFile(const std::string& path);
    void UpdateTitle();
    std::string AskSavePath() const;

    CDocument& document_;
    QMainWindow& window_;
    QString fileFilter_;
    QMenu* recentMenu_ = nullptr;
};
