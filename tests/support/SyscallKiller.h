#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Kills a child process with SIGKILL on entry to its N-th system call that
// changes files (writes, truncations, renames, deletions, new folders and
// links, flushes, opens for writing), as a crash or a power cut there would
// stop it: the call itself never runs. The child is traced (ptrace) and its
// calls are picked out by a seccomp filter, so every such call is seen,
// those of the C library, the C++ library and every thread included.
class SyscallKiller
{
public:
    struct Run
    {
        // Whether the child was killed at the call asked for; else it ran
        // to its end and `exitCode` is its exit status.
        bool killed = false;
        int exitCode = -1;
        // The calls the child entered after it armed the count, each as
        // its name and the paths it works on ("renameat2 /a -> /b"), when
        // asked for.
        std::vector<std::string> calls;
        // On a filling disk: the room its writes left unused, and each
        // measured write as the file and the bytes it asked to write.
        unsigned long long roomLeft = 0;
        std::vector<std::pair<std::string, unsigned long long>> writes;
    };

    // Whether this machine lets a process trace and filter its child.
    static bool Available();
    // In the child: counts from here on.
    static void Arm();
    // Runs `child` in a forked child that ends with _exit(0) after it;
    // kills it on entry to its `killAt`-th counted call (1 is the first;
    // 0 never).
    static Run RunChild(const std::function<void()>& child, std::size_t killAt, bool describeCalls);
    // Runs `child` as RunChild does, to its end, and calls `atCall` with the
    // number of each counted call while the child waits on entry to it.
    // Every other call of the child that changes files waits too, so the
    // files then hold what a kill at that call would leave them (the page
    // cache outlives a killed process): one run shows them at every call.
    static Run RunChildStopping(const std::function<void()>& child, const std::function<void(std::size_t)>& atCall,
                                bool describeCalls);

    // Runs `child` as RunChild does, to its end, on a disk that holds
    // `room` more bytes in the files whose real path (no link on the way)
    // starts with `where` (a folder and "/", or a file): the write there
    // that does not fit writes what fits and returns its short count, and
    // every later one fails with ENOSPC, as on a disk that fills. Counted
    // from the child's Arm on; writes, positioned writes, sendfile and
    // copy_file_range are measured, and gathered writes (writev) fail once
    // no room is left.
    static Run RunChildOnFillingDisk(const std::function<void()>& child, const std::string& where,
                                     unsigned long long room);

    // Kills this process with SIGKILL on entry to its `killAt`-th counted
    // call from here on (1 is the first), with no tracer: a thread of its
    // own is told of each counted call of every thread and lets it run
    // until that one. For a program that cannot run as a forked child (an
    // editor with its event loop). False when the system refuses the
    // filter; then nothing is counted.
    static bool KillSelfAt(std::size_t killAt);

private:
    // Kills the child on entry to the counted call for which `killsAt`
    // says so; it is given the call's number and its stopped thread.
    static Run Trace(const std::function<void()>& child, const std::function<bool(std::size_t, pid_t)>& killsAt,
                     bool describeCalls);
};
