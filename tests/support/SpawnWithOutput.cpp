/*
 * Launches a program through posix_spawnp, with its folder and output set up by file actions that
 * the child carries out in the order they were added.
 */
#include "SpawnWithOutput.h"

#include <fcntl.h>
#include <spawn.h>

extern char** environ;

pid_t SpawnWithOutput(const std::string& program, std::vector<std::string> words, const std::string& outputFile,
                      const std::string& folder)
{
    std::vector<char*> argv;
    // The pointers lead into words, this function's own copy, which outlives the spawn call.
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // Added after the change of folder, so a relative outputFile lands inside folder.
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}
