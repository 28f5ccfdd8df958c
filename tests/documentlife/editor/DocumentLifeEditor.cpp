// The editor's program on one document, as main() runs it, driven by lines
// on its standard input for the document-life test: every command is done
// with mouse and keys in the main window, and answered on the standard
// output with the message boxes it showed and "done ok" or "done fail".
//
// Arguments: the document, and the answers to the boxes of the start (Y, N,
// C, S for a stop signal while the box is up; "-" for none).
// Commands: "panel NAME" (Panel > Add Panel), "key" (CAM 2 dragged onto a
// free key of KOR32_Panel, left unconfirmed), "page NAME" (the first source
// renamed on the Sources page and stored by its Save), "controller N" (the
// controller's Max Inputs typed and stored by its editor's own Save, its
// tab left open), "save" (Ctrl+S),
// "exit Y|N|C" (File > Exit, answering its question), "box" (Help > About
// left open), "menu" (a device's context menu left open).

#include "CDeviceListCtrl.h"
#include "CJR4EditDlg.h"
#include "CMainFrame.h"
#include "CSampleInstallation.h"
#include "CStopSignalWatcher.h"
#include "CVarcApp.h"
#include "CVarcDoc.h"
#include "DialogProbe.h"
#include "EditorJourney.h"
#include "MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{

int AnswerOf(char letter)
{
    switch (letter)
    {
    case 'Y':
        return IDYES;
    case 'N':
        return IDNO;
    case 'C':
        return IDCANCEL;
    default:
        return ScriptedMessageBoxResponder::kStopSignalArrives;
    }
}

std::vector<int> AnswersOf(const std::string& letters)
{
    std::vector<int> answers;
    for (const char letter : letters)
        if (letter != '-')
            answers.push_back(AnswerOf(letter));
    return answers;
}

std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text)
        escaped += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
    return escaped;
}

// Writes the boxes shown since the last report, then the closing line.
class Reporter
{
public:
    explicit Reporter(EditorJourney& journey) : journey_(journey) {}

    void Report(const std::string& closing)
    {
        const std::vector<MessageBoxCall> calls = journey_.Messages().Calls();
        for (; reported_ < calls.size(); ++reported_)
            std::printf("box %x %s\n", calls[reported_].type, Escaped(calls[reported_].text).c_str());
        std::printf("%s\n", closing.c_str());
        std::fflush(stdout);
    }

private:
    EditorJourney& journey_;
    size_t reported_ = 0;
};

// Answers once the window the command leaves open is up.
void ReportWhenUp(Reporter& reporter, const std::function<bool()>& up)
{
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout,
                     [watch, &reporter, up]
                     {
                         if (!up())
                             return;
                         watch->stop();
                         watch->deleteLater();
                         reporter.Report("done ok");
                     });
    watch->start(5);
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

void Run(EditorJourney& journey, Reporter& reporter, const std::string& line)
{
    const std::string word = line.substr(0, line.find(' '));
    const std::string rest = line.find(' ') == std::string::npos ? std::string() : line.substr(line.find(' ') + 1);
    bool done = false;
    if (word == "panel")
    {
        // Panel > Add Panel works on the overview's tab.
        journey.ChooseTab("System");
        done = journey.AddPanel(rest, "KOR-32");
    }
    else if (word == "key")
    {
        done = PutCameraOnTheKorPanel(journey);
    }
    else if (word == "page")
    {
        done = RenameFirstSource(journey, rest);
    }
    else if (word == "controller")
    {
        done = StoreControllerMaxInputs(journey, rest);
    }
    else if (word == "save")
    {
        // File > Save works on the overview's tab; its question about the
        // panel's edit left on its tab gets its first button, Yes.
        journey.ChooseTab("System");
        journey.Press(QKeySequence("Ctrl+S"));
        done = !journey.Document().IsModified();
    }
    else if (word == "exit")
    {
        journey.Messages().Push(AnswerOf(rest.empty() ? 'C' : rest[0]));
        done = journey.Click(CMainFrame::ID_APP_EXIT);
    }
    else if (word == "box")
    {
        journey.ShowDialogs();
        QTimer::singleShot(0, [&journey] { journey.Click(CMainFrame::ID_APP_ABOUT); });
        ReportWhenUp(reporter, [] { return QApplication::activeModalWidget() != nullptr; });
        return;
    }
    else if (word == "menu")
    {
        journey.ChooseTab("System");
        QTimer::singleShot(0, [&journey] { journey.RightClickDevice(CSampleInstallation::kKorPanel); });
        ReportWhenUp(reporter, [] { return QApplication::activePopupWidget() != nullptr; });
        return;
    }
    reporter.Report(done ? "done ok" : "done fail");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Quorvale");
    QCoreApplication::setApplicationName(CVarcApp::kTitle);
    if (argc < 3)
        return 2;
    CStopSignalWatcher stopSignals;
    EditorJourney journey(argv[1], AnswersOf(argv[2]));
    Reporter reporter(journey);
    reporter.Report(journey.StartedOn().empty() ? "started 0" : "started 1");
    if (journey.StartedOn().empty())
        return 1;
    std::string pending;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated,
                     [&]
                     {
                         char buffer[1024];
                         const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
                         if (got <= 0)
                         {
                             commands.setEnabled(false);
                             return;
                         }
                         pending.append(buffer, static_cast<size_t>(got));
                         for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n'))
                         {
                             const std::string line = pending.substr(0, end);
                             pending.erase(0, end + 1);
                             Run(journey, reporter, line);
                         }
                     });
    journey.RunAsProgram(stopSignals);
    return 0;
}
