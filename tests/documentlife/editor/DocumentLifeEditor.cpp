// The editor's program on one document, as main() runs it, driven by lines
// on its standard input for the document-life test: every command is done
// with mouse and keys in the main window, its boxes are real ones that the
// test answers or a stop closes (see EditorConversation), and it ends with
// "done ok" or "done fail" on the standard output.
//
// Argument: the document. Commands: "panel NAME" (Panel > Add Panel),
// "key" (CAM 2 dragged onto a free key of KOR32_Panel, left unconfirmed),
// "page NAME" (the first source renamed on the Sources page and stored by
// its Save), "controller N" (the controller's Max Inputs typed and stored by
// its editor's own Save, its tab left open), "save" (Ctrl+S), "savekill N"
// (Ctrl+S, the process killed at the N-th call that changes files from
// there on), "disk N" (every file write past N bytes fails as on a full
// disk; 0 lifts that), "saveas PATH"
// and "open PATH" (File > Save As and File > Open, the path chosen in the
// file dialog), "new" (File > New), "exit" (File > Exit), "close" (the main
// window closed as the window manager closes it), and, left open for a
// stop: "box" (Help > About), "menu" (a device's context menu), "dialog"
// (File > Open's file dialog). "delete NAME", "rename NAME NEW",
// "duplicate NAME NEW", "copy NAME" and "paste NAME" are the commands of the
// device's menu in the overview, their dialogs answered with OK (a delete
// leaves the store too), and "describe NAME TEXT" its Description typed.
// "crosspoints PATH" imports the source crosspoint list of the file,
// "clearcrosspoints" clears it in its shown list. "state DIR" writes the description list and
// the crosspoint lists the editor holds into the folder DIR and answers
// "done ok" when the document holds unsaved work, "done fail" when it says
// none. Once the editor has closed it writes "closed".

#include "CArchive.h"
#include "CDeviceDescriptionFile.h"
#include "CDeviceListCtrl.h"
#include "CDeviceNameDlg.h"
#include "CEditDeviceDescDlg.h"
#include "CJR4EditDlg.h"
#include "CMainFrame.h"
#include "CRenameDeviceDLG.h"
#include "CSampleInstallation.h"
#include "CStopSignalWatcher.h"
#include "CVarcApp.h"
#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CSingleDocTemplate.h"
#include "CXPointListDlg.h"
#include "CXPointListEditor.h"
#include "DeviceMenuRules.h"
#include "DialogHands.h"
#include "DialogProbe.h"
#include "EditorConversation.h"
#include "EditorJourney.h"
#include "ImportExportCommandRules.h"
#include "PathMapping.h"
#include "SyscallKiller.h"
#include "TestFiles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <signal.h>
#include <sys/resource.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Answers once the window the command leaves open is up.
void ReportWhenUp(const std::function<bool()>& up)
{
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, watch,
                     [watch, up]
                     {
                         if (!up())
                             return;
                         watch->stop();
                         watch->deleteLater();
                         EditorConversation::Write("done ok");
                     });
    watch->start(5);
}

// The file dialog's answer, chosen once the dialog is up: File > Open
// shows it before its question about unsaved work.
void ChooseFileWhenShown(const std::string& path)
{
    DialogProbe::WhenModalShown(
        [path](DialogProbe& modal)
        {
            if (auto* chooser = qobject_cast<QFileDialog*>(&modal.Dialog()))
            {
                chooser->selectFile(QString::fromStdString(path));
                static_cast<QDialog*>(chooser)->accept();
            }
        });
}

// The names the dialog's list offers in its folder.
QStringList Offered(const QFileDialog& chooser)
{
    QStringList names;
    const auto* view = chooser.findChild<QListView*>("listView");
    if (view == nullptr || view->model() == nullptr)
        return names;
    const QAbstractItemModel& listing = *view->model();
    for (int row = 0; row < listing.rowCount(view->rootIndex()); ++row)
        names << listing.index(row, 0, view->rootIndex()).data().toString();
    return names;
}

// Once the dialog knows the file, what it lists is written out and the
// file's name typed into its name field, then Return.
void TypeFileWhenKnown(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    DialogProbe::WhenModalShown(
        [file](DialogProbe& modal)
        {
            auto* chooser = qobject_cast<QFileDialog*>(&modal.Dialog());
            if (chooser == nullptr)
                return;
            DialogHands::WhenListed(*chooser, file,
                                    [chooser, file]
                                    {
                                        EditorConversation::Write("listed " +
                                                                  Offered(*chooser).join('|').toStdString());
                                        auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
                                        if (name == nullptr)
                                            return;
                                        name->clear();
                                        QTest::keyClicks(name, file.fileName());
                                        // The name's completions are the file model's, the kept file
                                        // among them: their list is closed before Return.
                                        if (name->completer() != nullptr)
                                            name->completer()->popup()->hide();
                                        QTest::keyClick(name, Qt::Key_Return);
                                    });
        });
}

// The panel is opened from the overview, or its tab chosen again when it
// is open.
bool PutCameraOnTheKorPanel(EditorJourney& journey)
{
    journey.ChooseTab("System");
    return journey.OpenPanel(CSampleInstallation::kKorPanel) && journey.DropSourceOnFreeKey("CAM    2  (C  2)") != -1;
}

// The list shows the sources by name: the first source is found by its
// sample name, or by the names the walk gives it ("CAM  1" and two digits).
int FirstSourceRow(const CDeviceListCtrl& list, int nameColumn)
{
    for (int row = 0; row < list.model()->rowCount(); ++row)
    {
        const std::string name = list.CellText(row, nameColumn);
        if (name == "CAM    1" || name.starts_with("CAM  1"))
            return row;
    }
    return -1;
}

bool RenameFirstSource(EditorJourney& journey, const std::string& name)
{
    constexpr int kName8Column = 2;
    CDeviceListCtrl* list = journey.ShownList("Sources");
    const int row = list == nullptr ? -1 : FirstSourceRow(*list, kName8Column);
    if (row == -1)
        return false;
    journey.TypeIntoCell(*list, row, kName8Column, QString::fromStdString(name), Qt::Key_Return);
    QPushButton* save = journey.ViewButton("Save");
    if (save == nullptr)
        return false;
    QTest::mouseClick(save, Qt::LeftButton, Qt::NoModifier, save->rect().center());
    journey.Settle();
    return journey.ViewButton("Save") == nullptr;
}

bool StoreControllerMaxInputs(EditorJourney& journey, const std::string& number)
{
    journey.ChooseTab("System");
    if (!journey.DoubleClickDevice(CSampleInstallation::kController) ||
        !journey.Settle([&journey] { return journey.ShownController() != nullptr; }))
        return false;
    auto* field = DialogProbe(*journey.ShownController()).Find<QLineEdit>(CJR4EditDlg::kMaxInputs);
    if (field == nullptr)
        return false;
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, QString::fromStdString(number));
    return journey.ClickOwnSave();
}

// The lists the editor holds as their files hold them: the description
// list, and the crosspoint lists as their store object's data.
bool WriteHeldLists(EditorJourney& journey, const std::string& folder)
{
    CArchive crosspoints;
    CXPointListEditor none;
    CXPointListEditor* held = journey.Document().GetCrosspointLists();
    (held != nullptr ? *held : none).Serialize(crosspoints);
    WriteWholeFile(folder + "/crosspoints", crosspoints.Bytes());
    return CDeviceDescriptionFile::Write(folder + "/" + CDeviceDescriptionFile::kFileName,
                                         TheAppData().deviceDescriptions);
}

// Once the dialog the command opens is up, the text is typed into its
// field (an edit, or a combo box's edit) in place of what it held, and OK
// clicked.
void TypeIntoDialogWhenShown(int field, const std::string& text)
{
    DialogProbe::WhenModalShown(
        [field, text](DialogProbe& modal)
        {
            QWidget* control = modal.Find<QWidget>(field);
            auto* combo = qobject_cast<QComboBox*>(control);
            auto* edit = combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(control);
            if (edit == nullptr)
                return;
            QTest::mouseClick(edit, Qt::LeftButton);
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromStdString(text));
            modal.Click(IDOK);
        });
}

// A command of the device's context menu in the overview; its dialogs are
// the program's own.
bool UseDeviceMenu(EditorJourney& journey, const std::string& device, int command)
{
    journey.ShowDialogs();
    journey.ChooseTab("System");
    return journey.UseDeviceMenu(device, command);
}

bool DeleteDevice(EditorJourney& journey, const std::string& device)
{
    DialogProbe::ClickWhenShown(IDOK);
    return UseDeviceMenu(journey, device, DeviceMenuRules::ID_DELETE) &&
           journey.Document().dataStore.FindDevice(device) < 0;
}

// "OLD NEW": the device renamed, or duplicated as NEW.
bool NameDevice(EditorJourney& journey, int command, const std::string& names)
{
    const std::string device = names.substr(0, names.find(' '));
    const std::string name = names.substr(names.find(' ') + 1);
    TypeIntoDialogWhenShown(command == DeviceMenuRules::ID_RENAME ? CRenameDeviceDLG::kNewName : CDeviceNameDlg::kName,
                            name);
    return UseDeviceMenu(journey, device, command) && journey.Document().dataStore.FindDevice(name) >= 0;
}

bool DescribeDevice(EditorJourney& journey, const std::string& line)
{
    const std::string device = line.substr(0, line.find(' '));
    const std::string description = line.substr(line.find(' ') + 1);
    TypeIntoDialogWhenShown(CEditDeviceDescDlg::kDescription, description);
    return UseDeviceMenu(journey, device, DeviceMenuRules::ID_DESCRIPTION);
}

// File > Import Source Crosspoint List: the file chosen with Browse, then
// OK.
bool ImportSourceCrosspoints(EditorJourney& journey, const std::string& path)
{
    journey.ChooseTab("System");
    DialogProbe::WhenModalShown(
        [path](DialogProbe& list)
        {
            ChooseFileWhenShown(path);
            list.Click(CXPointListDlg::kBrowse);
            list.Click(IDOK);
        });
    return journey.Click(ImportExportCommandRules::kImportSourceCrosspoints);
}

// Data Store > Show Source Crosspoint List: Clear List, whose question
// the test answers, then OK.
bool ClearSourceCrosspoints(EditorJourney& journey)
{
    journey.ChooseTab("System");
    DialogProbe::WhenModalShown(
        [](DialogProbe& list)
        {
            list.Click(CXPointListDlg::kClearList);
            list.Click(IDOK);
        });
    return journey.Click(ImportExportCommandRules::kShowSourceCrosspoints);
}

// Every file write past the size fails as on a full disk (0: no limit).
bool FillDiskAt(rlim_t size)
{
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{size == 0 ? RLIM_INFINITY : size, RLIM_INFINITY};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool RunCommand(EditorJourney& journey, const std::string& word, const std::string& rest)
{
    if (word == "panel")
    {
        // Panel > Add Panel works on the overview's tab.
        journey.ChooseTab("System");
        return journey.AddPanel(rest, "KOR-32");
    }
    if (word == "key")
        return PutCameraOnTheKorPanel(journey);
    if (word == "page")
        return RenameFirstSource(journey, rest);
    if (word == "controller")
        return StoreControllerMaxInputs(journey, rest);
    if (word == "save" || word == "savekill")
    {
        // File > Save works on the overview's tab.
        journey.ChooseTab("System");
        if (word == "savekill" && !SyscallKiller::KillSelfAt(std::stoul(rest)))
            return false;
        journey.Press(QKeySequence("Ctrl+S"));
        return !journey.Document().IsModified();
    }
    if (word == "disk")
    {
        // Leaving a device's tab writes its edit: that comes first.
        journey.ChooseTab("System");
        return FillDiskAt(std::stoul(rest));
    }
    // File > New, Open and Save As work on the overview's tab.
    if (word == "saveas" || word == "open" || word == "typeopen" || word == "new")
        journey.ChooseTab("System");
    if (word == "typeopen")
    {
        TypeFileWhenKnown(rest);
        return journey.Click(CSingleDocTemplate::kFileOpen) &&
               PathOnThisComputer(journey.Document().GetPathName()) == PathOnThisComputer(rest);
    }
    if (word == "saveas" || word == "open")
    {
        // Done when the editor holds the document chosen.
        ChooseFileWhenShown(rest);
        return journey.Click(word == "open" ? CSingleDocTemplate::kFileOpen : CSingleDocTemplate::kFileSaveAs) &&
               PathOnThisComputer(journey.Document().GetPathName()) == PathOnThisComputer(rest);
    }
    if (word == "new")
        return journey.Click(CSingleDocTemplate::kFileNew);
    if (word == "delete")
        return DeleteDevice(journey, rest);
    if (word == "rename")
        return NameDevice(journey, DeviceMenuRules::ID_RENAME, rest);
    if (word == "duplicate")
        return NameDevice(journey, DeviceMenuRules::ID_DUPLICATE, rest);
    if (word == "copy")
        return UseDeviceMenu(journey, rest, DeviceMenuRules::ID_COPY);
    if (word == "paste")
        return UseDeviceMenu(journey, rest, DeviceMenuRules::ID_PASTE);
    if (word == "describe")
        return DescribeDevice(journey, rest);
    if (word == "crosspoints")
        return ImportSourceCrosspoints(journey, rest);
    if (word == "clearcrosspoints")
        return ClearSourceCrosspoints(journey);
    if (word == "state")
        return WriteHeldLists(journey, rest) && journey.Document().IsModified();
    if (word == "exit")
        return journey.Click(CMainFrame::ID_APP_EXIT);
    if (word == "close")
        return journey.Frame().close();
    return false;
}

// The commands that leave a window open answer once it is up.
void Run(EditorJourney& journey, const std::string& line)
{
    const std::string word = line.substr(0, line.find(' '));
    const std::string rest = line.find(' ') == std::string::npos ? std::string() : line.substr(line.find(' ') + 1);
    if (word == "box")
    {
        journey.ShowDialogs();
        QTimer::singleShot(0, [&journey] { journey.Click(CMainFrame::ID_APP_ABOUT); });
        ReportWhenUp([] { return QApplication::activeModalWidget() != nullptr; });
        return;
    }
    if (word == "menu")
    {
        journey.ChooseTab("System");
        QTimer::singleShot(0, [&journey] { journey.RightClickDevice(CSampleInstallation::kKorPanel); });
        ReportWhenUp([] { return QApplication::activePopupWidget() != nullptr; });
        return;
    }
    if (word == "dialog")
    {
        // File > Open works on the overview's tab.
        journey.ChooseTab("System");
        QTimer::singleShot(0, [&journey] { journey.Click(CSingleDocTemplate::kFileOpen); });
        ReportWhenUp([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; });
        return;
    }
    EditorConversation::Write(RunCommand(journey, word, rest) ? "done ok" : "done fail");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Quorvale");
    QCoreApplication::setApplicationName(CVarcApp::kTitle);
    if (argc < 2)
        return 2;
    CStopSignalWatcher stopSignals;
    EditorJourney* running = nullptr;
    EditorConversation conversation(
        [&running](const std::string& line)
        {
            if (running != nullptr)
                Run(*running, line);
        });
    EditorJourney journey(argv[1], {}, &conversation);
    const bool started = !journey.StartedOn().empty();
    EditorConversation::Write(started ? "started 1" : "started 0");
    if (!started)
        return 1;
    running = &journey;
    journey.RunAsProgram(stopSignals);
    // The editor is closed; what follows is the process's own end.
    EditorConversation::Write("closed");
    return 0;
}
