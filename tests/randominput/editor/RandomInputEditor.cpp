// The editor's program on one document, as main() runs it, under random
// user input from a seed (see RandomUser), with its message boxes and
// dialogs as the program's own windows. It works in a network of its own
// in which only loopback is up, so that no address a random text gives
// reaches another machine.
//
// Arguments: the document, the seed, and the answers to the boxes of the
// start (Y, N, C; "-" for none). The standard output says "started 1" (or
// "started 0" when the start ended without the main window) after a "box"
// line for each box of the start, then a line per step, "fail ..." for a
// window off the screen, "ended" once the main loop has ended and "closed"
// once the editor has closed all it had open (what comes after is the
// sanitizers' checks at the process's exit).

#include "CQtMessageBoxResponder.h"
#include "CStopSignalWatcher.h"
#include "CVarcApp.h"
#include "EditorJourney.h"
#include "GuiThread.h"
#include "MessageBox.h"
#include "PrivateNetworkNamespace.h"
#include "RandomUser.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

std::vector<int> AnswersOf(const std::string& letters)
{
    std::vector<int> answers;
    for (const char letter : letters)
        if (letter == 'Y' || letter == 'N' || letter == 'C')
            answers.push_back(letter == 'Y' ? IDYES : letter == 'N' ? IDNO : IDCANCEL);
    return answers;
}

// The editor's whole run, from its start to its end: its threads and files
// are closed when this returns.
void RunUnderInput(const std::string& document, unsigned long long seed, const std::string& answers,
                   CStopSignalWatcher& stopSignals)
{
    EditorJourney journey(document, AnswersOf(answers));
    for (const std::string& text : journey.Messages().Texts())
        std::printf("box %s\n", RandomUser::OneLine(text).c_str());
    std::printf("started %d\n", journey.StartedOn().empty() ? 0 : 1);
    std::fflush(stdout);
    if (journey.StartedOn().empty())
    {
        EndGuiThreadCalls();
        return;
    }
    const CQtMessageBoxResponder boxes;
    journey.ShowDialogs();
    RandomUser user(seed, std::filesystem::path(document).parent_path().string(),
                    std::filesystem::current_path() / "picks", [&stopSignals] { return stopSignals.StopRequested(); });
    user.Start();
    journey.RunAsProgram(stopSignals);
    user.Stop();
    // As main() does before the program's end waits for its threads: a
    // worker that asks the user something now must not wait for a loop that
    // has ended.
    EndGuiThreadCalls();
    std::printf("ended\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4)
        return 2;
    const PrivateNetworkNamespace network;
    if (!network.Entered())
    {
        std::fprintf(stderr, "%s\n", network.Failure().c_str());
        return 2;
    }
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Quorvale");
    QCoreApplication::setApplicationName(CVarcApp::kTitle);
    CStopSignalWatcher stopSignals;
    RunUnderInput(argv[1], std::stoull(argv[2]), argv[3], stopSignals);
    std::printf("closed\n");
    std::fflush(stdout);
    return 0;
}
