/*
 * Checks the list for router numbers used twice and shows the outcome. Verify collects the levels'
 * routers from the model and the values from the list's cells, and hands both to CSrcDestVerifier.
 * Conflicts are written to a text file that an external viewer opens; a message box ends the run
 * either way.
 */
#include "CSrcDestEditor.h"

#include "CSrcDestVerifier.h"
#include "DeviceLevelText.h"
#include "MessageBox.h"
#include "PathMapping.h"
#include "TextFileWriter.h"

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace
{
constexpr size_t kTitleLength = 8;

// Gives -1 for text without a leading number or outside 0 to 15, which takes the level out of the
// check: "3" gives 3, "16" gives -1.
int RouterOf(const std::string& text)
{
    char* end = nullptr;
    const long router = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() && router >= 0 && router <= 15 ? static_cast<int>(router) : -1;
}

// Starts the viewer with the report as its argument and leaves it running;
// a waiter reaps it when it ends.
void StartViewer(const std::string& program, const std::string& path)
{
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    // The thread is detached and holds its own copy of the process id, as this function returns
    // while the viewer still runs. Without the wait the ended child would remain a zombie.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}
} // namespace

std::string CSrcDestEditor::VerifyReportPath()
{
    return MapPath("c:\\qvl\\temp\\verify.txt");
}

void CSrcDestEditor::Verify(int editorId, const std::string&)
{
    if (editorId != kSources && editorId != kDestinations)
        return void(ShowMessageBox("ON VERIFY Processed for unknown editor"));
    // Slots beyond the model's level count keep router -1 and so take no part.
    std::array<CSrcDestVerifier::Level, 16> levels;
    for (int position = 0; position < std::min(model_.GetLevelCount(), 16); ++position)
    {
        LevelConfigData level;
        model_.GetLevel(position, level);
        levels[static_cast<size_t>(position)] = {level.name, RouterOf(level.router)};
    }
    std::vector<CSrcDestVerifier::Row> rows(static_cast<size_t>(list_->RowCount()));
    for (int row = 0; row < list_->RowCount(); ++row)
    {
        CSrcDestVerifier::Row& entry = rows[static_cast<size_t>(row)];
        entry.name = list_->RowText(row, 2);
        entry.values.fill(-1);
        for (int column = 4; column < list_->ColumnCount(); ++column)
        {
            const std::string title = list_->HeaderText(column).substr(0, kTitleLength);
            for (int position = 0; position < model_.GetLevelCount(); ++position)
            {
                LevelConfigData level;
                model_.GetLevel(position, level);
                // Header and level name are compared by their first 8 characters, so "Video Main"
                // and "Video Main 2" both match as "Video Ma". The number test keeps the index
                // below within 0 to 15; the first match wins.
                if (level.name.substr(0, kTitleLength) != title || level.number < 1 || level.number > 16)
                    continue;
                entry.values[static_cast<size_t>(level.number - 1)] =
                    DeviceLevelText::Parse(list_->RowText(row, column).substr(0, 99), editorId == kSources);
                break;
            }
        }
    }
    // The verifier refers to rows without copying them, so they must outlive it.
    const CSrcDestVerifier verifier(levels, rows);
    const std::vector<CSrcDestVerifier::Conflict> conflicts = verifier.FindConflicts();
    if (conflicts.empty())
        return void(ShowMessageBox("ON VERIFY PRocessed OK"));
    const std::string path = VerifyReportPath();
    // With an error code the call reports failure without throwing; whether the report can be
    // written is decided by Open.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    TextFileWriter report;
    if (report.Open(path))
    {
        report.Write(verifier.Report(editorId == kSources, conflicts));
        // Closed before the viewer starts, so that it finds the whole text.
        report.Close();
        StartViewer(reportViewer_, path);
    }
    ShowMessageBox("ON VERIFY PRocessed with errors");
}
