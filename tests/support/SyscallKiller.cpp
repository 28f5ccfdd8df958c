/*
 * Counts the system calls with which code changes files, so that a test can kill it, look at its
 * files or run it out of disk space at a chosen call. A seccomp filter picks these calls out. The
 * RunChild functions fork through Trace, where the parent follows the child by ptrace and hands
 * each counted call to a callback; the child must call Arm for counting to start. KillSelfAt needs
 * no tracer: a listener thread in the same process receives the calls. All this works on x86-64
 * only; elsewhere the functions are empty stubs.
 */
#include "SyscallKiller.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/ioctl.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <algorithm>
#include <cerrno>
#include <atomic>
#include <map>
#include <thread>

namespace
{

#if defined(__x86_64__)

// How a call's arguments name files: p a path, f a descriptor, d a folder
// descriptor with the path that follows it, - an argument passed over.
struct CallKind
{
    const char* name;
    const char* arguments;
};

// Serves both the filter, which takes the numbers, and DescribeCall, which takes the names and
// argument kinds. A call added here is thus counted and described without further changes, unless
// it needs an argument check in CountingFilter.
const std::map<long, CallKind>& MutatingCalls()
{
    static const std::map<long, CallKind> calls = {
        {SYS_write, {"write", "f"}},
        {SYS_pwrite64, {"pwrite64", "f"}},
        {SYS_writev, {"writev", "f"}},
        {SYS_pwritev, {"pwritev", "f"}},
        {SYS_pwritev2, {"pwritev2", "f"}},
        {SYS_ftruncate, {"ftruncate", "f"}},
        {SYS_truncate, {"truncate", "p"}},
        {SYS_fallocate, {"fallocate", "f"}},
        {SYS_fsync, {"fsync", "f"}},
        {SYS_fdatasync, {"fdatasync", "f"}},
        {SYS_sync_file_range, {"sync_file_range", "f"}},
        {SYS_copy_file_range, {"copy_file_range", "f--f"}},
        {SYS_sendfile, {"sendfile", "f"}},
        {SYS_rename, {"rename", "pp"}},
        {SYS_renameat, {"renameat", "dd"}},
        {SYS_renameat2, {"renameat2", "dd"}},
        {SYS_unlink, {"unlink", "p"}},
        {SYS_unlinkat, {"unlinkat", "d"}},
        {SYS_rmdir, {"rmdir", "p"}},
        {SYS_mkdir, {"mkdir", "p"}},
        {SYS_mkdirat, {"mkdirat", "d"}},
        {SYS_link, {"link", "pp"}},
        {SYS_linkat, {"linkat", "dd"}},
        {SYS_symlink, {"symlink", "pp"}},
        {SYS_symlinkat, {"symlinkat", "pd"}},
        {SYS_chmod, {"chmod", "p"}},
        {SYS_fchmod, {"fchmod", "f"}},
        {SYS_fchmodat, {"fchmodat", "d"}},
        {SYS_creat, {"creat", "p"}},
        {SYS_open, {"open", "p"}},
        {SYS_openat, {"openat", "d"}},
    };
    return calls;
}

// Must differ from the -1 of a failed installation: the listener thread waits on this value but
// gives up on -1.
constexpr int kNoListenerYet = -2;

// O_RDONLY is 0 and cannot be tested for, so an open counts when one of these bits is set:
// O_RDONLY | O_CLOEXEC passes, O_RDONLY | O_CREAT is counted.
constexpr uint32_t kWritingOpen = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;

// A filter program built with symbolic jump targets.
class Filter
{
public:
    // Negative, so that they cannot be mistaken for a plain number of steps to skip.
    static constexpr int kNext = -1;
    static constexpr int kAllow = -2;
    static constexpr int kTrace = -3;

    // Loads a 32-bit word of seccomp_data into the accumulator, where the following jumps compare
    // it. It stays there until the next Load.
    void Load(uint32_t offset) { Add(BPF_LD | BPF_W | BPF_ABS, offset, kNext, kNext); }
    void Jump(uint16_t test, uint32_t value, int whenTrue, int whenFalse)
    {
        Add(BPF_JMP | test | BPF_K, value, whenTrue, whenFalse);
    }

    // `counted` is what a counted call returns.
    std::vector<sock_filter> Program(uint32_t counted) const
    {
        std::vector<sock_filter> program;
        // The two return statements follow the steps: allow at this index, the counted result one
        // after it. A last step that goes on to the next therefore ends in allow.
        const int allow = int(steps_.size());
        for (int i = 0; i < allow; ++i)
        {
            const Step& step = steps_[i];
            program.push_back(
                {step.code, Offset(step.whenTrue, i, allow), Offset(step.whenFalse, i, allow), step.value});
        }
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, counted));
        return program;
    }

private:
    struct Step
    {
        uint16_t code;
        uint32_t value;
        int whenTrue;
        int whenFalse;
    };

    void Add(uint16_t code, uint32_t value, int whenTrue, int whenFalse)
    {
        steps_.push_back({code, value, whenTrue, whenFalse});
    }

    // A target as a jump past the steps after this one; a target of zero
    // or more is that many steps skipped.
    static uint8_t Offset(int target, int index, int allow)
    {
        // BPF jumps count from the following step and have one byte for the distance. With 40
        // steps, allow sits at index 40, so a jump to it from step 1 skips 40 - 1 - 1 = 38. A
        // filter grown so long that a distance passes 255 would no longer fit.
        if (target >= 0)
            return uint8_t(target);
        if (target == kNext)
            return 0;
        return uint8_t((target == kAllow ? allow : allow + 1) - index - 1);
    }

    std::vector<Step> steps_;
};

constexpr uint32_t ArgumentLow(int index)
{
    // Filters load 32 bits at a time, and on little-endian x86-64 the low half of an argument
    // comes first. The arguments start at byte 16, so argument 2 is read at 16 + 2 * 8 = 32.
    return uint32_t(offsetof(seccomp_data, args) + sizeof(uint64_t) * size_t(index));
}

// Hands the counted calls to `counted` (the tracer, or a listener); writes
// to the standard streams (reports of the sanitizers among them) and opens
// for reading pass.
std::vector<sock_filter> CountingFilter(uint32_t counted)
{
    Filter filter;
    filter.Load(offsetof(seccomp_data, arch));
    // Call numbers mean something only together with the architecture; a 32-bit call has other
    // numbers and is let through before any is compared.
    filter.Jump(BPF_JEQ, AUDIT_ARCH_X86_64, Filter::kNext, Filter::kAllow);
    filter.Load(offsetof(seccomp_data, nr));
    // Each entry holds the call, the index of the argument to look at, and the test that makes the
    // call count: a descriptor above 2 for write, a writing flag for the opens.
    const std::pair<long, std::pair<int, std::pair<uint16_t, uint32_t>>> checked[] = {
        {SYS_write, {0, {BPF_JGT, 2}}},
        {SYS_open, {1, {BPF_JSET, kWritingOpen}}},
        {SYS_openat, {2, {BPF_JSET, kWritingOpen}}}};
    for (const auto& [call, check] : checked)
    {
        // On another call the 2 skips this entry's Load and Jump, so the accumulator still holds
        // the call number for the next comparison. On a match the number is overwritten, which
        // does no harm as both outcomes of the next jump end the filter.
        filter.Jump(BPF_JEQ, uint32_t(call), Filter::kNext, 2);
        filter.Load(ArgumentLow(check.first));
        filter.Jump(check.second.first, check.second.second, Filter::kTrace, Filter::kAllow);
    }
    for (const auto& [call, kind] : MutatingCalls())
        if (call != SYS_write && call != SYS_open && call != SYS_openat)
            filter.Jump(BPF_JEQ, uint32_t(call), Filter::kTrace, Filter::kNext);
    return filter.Program(counted);
}

std::string ReadLink(const std::string& link)
{
    char target[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the length it returns.
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    return length > 0 ? std::string(target, size_t(length)) : "?";
}

std::string TraceeText(pid_t thread, unsigned long long address)
{
    // Zeroed and read one byte short, so the text is terminated even when the path fills the
    // buffer. The read usually brings in bytes after the path, which the conversion to a string
    // cuts off at the first zero.
    char text[PATH_MAX] = {};
    const int memory = open(("/proc/" + std::to_string(thread) + "/mem").c_str(), O_RDONLY | O_CLOEXEC);
    if (memory < 0)
        return "?";
    const ssize_t length = pread(memory, text, sizeof text - 1, off_t(address));
    close(memory);
    return length > 0 ? std::string(text) : "?";
}

std::string Descriptor(pid_t thread, long long descriptor)
{
    const std::string proc = "/proc/" + std::to_string(thread);
    // AT_FDCWD is no open descriptor but stands for the thread's working folder, which /proc shows
    // under another link.
    return ReadLink(descriptor == AT_FDCWD ? proc + "/cwd" : proc + "/fd/" + std::to_string(descriptor));
}

std::string DescribeCall(pid_t thread)
{
    user_regs_struct registers{};
    if (ptrace(PTRACE_GETREGS, thread, nullptr, &registers) != 0)
        return "?";
    // At the entry of a call its number is in orig_rax; rax is the place of the result.
    const auto found = MutatingCalls().find(long(registers.orig_rax));
    if (found == MutatingCalls().end())
        return "?";
    // The order in which the kernel takes arguments, with r10 where an ordinary function call has
    // rcx.
    const unsigned long long arguments[] = {registers.rdi, registers.rsi, registers.rdx,
                                            registers.r10, registers.r8,  registers.r9};
    std::string text = found->second.name;
    const char* separator = " ";
    size_t argument = 0;
    // Gives texts such as "rename /a -> /b": the blank separates the name of the call from the
    // first file, the arrow one file from the next.
    for (const char* kind = found->second.arguments; *kind != '\0'; ++kind, separator = " -> ")
    {
        std::string name;
        if (*kind == 'f')
            name = Descriptor(thread, (long long)arguments[argument++]);
        else if (*kind == 'p')
            name = TraceeText(thread, arguments[argument++]);
        else if (*kind == 'd')
        {
            const std::string path = TraceeText(thread, arguments[argument + 1]);
            // An absolute path makes the kernel ignore the folder descriptor. The cast to int is
            // needed because a descriptor fills only the low half of the register: AT_FDCWD may
            // arrive as 0xFFFFFF9C and must become -100 again.
            name = path.starts_with("/") ? path : Descriptor(thread, (long long)(int)arguments[argument]) + "/" + path;
            argument += 2;
        }
        else
        {
            ++argument;
            continue;
        }
        text += separator + name;
    }
    return text;
}

// The descriptor that the write the stopped thread enters writes into,
// and the register that holds its length (none for a gathered write, whose
// lengths lie in its memory); -1 when it is no measured write.
long long WrittenDescriptor(user_regs_struct& registers, unsigned long long*& length)
{
    length = nullptr;
    switch (registers.orig_rax)
    {
    case SYS_write:
    case SYS_pwrite64:
        length = &registers.rdx;
        return (long long)registers.rdi;
    case SYS_writev:
    case SYS_pwritev:
    case SYS_pwritev2:
        return (long long)registers.rdi;
    // The destination comes first and the count fourth.
    case SYS_sendfile:
        length = &registers.r10;
        return (long long)registers.rdi;
    // Here the destination is the third argument and the length the fifth.
    case SYS_copy_file_range:
        length = &registers.r8;
        return (long long)registers.rdx;
    default:
        return -1;
    }
}

// Cuts the stopped thread's write into a file whose path starts with
// `where` to the room left, or fails it with ENOSPC (the call skipped, its
// result set) once none is. A gathered write passes whole while there is
// room.
void FillDisk(pid_t thread, const std::string& where, unsigned long long& room, SyscallKiller::Run& run)
{
    user_regs_struct registers{};
    if (ptrace(PTRACE_GETREGS, thread, nullptr, &registers) != 0)
        return;
    unsigned long long* length = nullptr;
    const long long descriptor = WrittenDescriptor(registers, length);
    const std::string file = descriptor < 0 ? std::string() : Descriptor(thread, descriptor);
    if (descriptor < 0 || !file.starts_with(where))
        return;
    // Logged before any cut, so the list shows what the program asked for, refused writes
    // included. A gathered write is logged with length 0.
    run.writes.emplace_back(file, length == nullptr ? 0 : *length);
    if (room > 0 && length == nullptr)
        return;
    // With room for 100 bytes, three writes of 60 go like this: the first passes and leaves 40,
    // the second is cut to 40 and leaves 0, the third fails.
    if (room == 0)
    {
        // The kernel runs no call numbered -1 and hands rax back as the result; a negative error
        // number there is what libc turns into errno.
        registers.orig_rax = (unsigned long long)-1;
        registers.rax = (unsigned long long)-ENOSPC;
    }
    else
    {
        *length = std::min(*length, room);
        room -= *length;
    }
    // The changed registers take effect when Trace lets the thread go on.
    ptrace(PTRACE_SETREGS, thread, nullptr, &registers);
}

#endif

} // namespace

#if defined(__x86_64__)

bool SyscallKiller::Available()
{
    // A trial run of a child that does nothing but arm itself. A refused filter shows as exit code
    // 121, refused tracing as 122. The 0 matches no call, because counting starts at 1.
    const Run run = RunChild([] { Arm(); }, 0, false);
    return !run.killed && run.exitCode == 0;
}

void SyscallKiller::Arm()
{
    // These calls need a tracer: without one the kernel fails them with ENOSYS, so Arm belongs
    // inside a child run by Trace.
    static const std::vector<sock_filter> program = CountingFilter(SECCOMP_RET_TRACE);
    sock_fprog filter{static_cast<unsigned short>(program.size()), const_cast<sock_filter*>(program.data())};
    // An unprivileged process may install a filter only after giving up new privileges. TSYNC puts
    // the filter on the threads already running too, so their calls are counted as well.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &filter) != 0)
        _exit(121);
}

// The listener thread runs before the filter is there: a thread's start
// may make counted calls (the sanitizers' checks write to a pipe), which
// would wait for a listener that is not there yet. The listener itself
// makes none: it touches no object with virtual functions, whose checks
// would.
bool SyscallKiller::KillSelfAt(std::size_t killAt)
{
    static const std::vector<sock_filter> program = CountingFilter(SECCOMP_RET_USER_NOTIF);
    static std::atomic<int> listener{kNoListenerYet};
    sock_fprog filter{static_cast<unsigned short>(program.size()), const_cast<sock_filter*>(program.data())};
    seccomp_notif_sizes sizes{};
    // Works once per process: after the first installation, successful or not, listener has left
    // its starting value and a further call returns false.
    if (listener != kNoListenerYet || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(SYS_seccomp, SECCOMP_GET_NOTIF_SIZES, 0, &sizes) != 0)
        return false;
    std::atomic<bool> started{false};
    // The thread outlives this function, so killAt and sizes are copied. The reference to started
    // is valid because the function waits below until it is set, and the thread does not touch it
    // again.
    std::thread(
        [&started, killAt, sizes]
        {
            // Sized as the running kernel reports, since its structures may be larger than those
            // in the headers.
            std::vector<char> request(sizes.seccomp_notif);
            std::vector<char> response(sizes.seccomp_notif_resp);
            started = true;
            while (listener == kNoListenerYet)
                usleep(1000);
            auto* call = reinterpret_cast<seccomp_notif*>(request.data());
            auto* answer = reinterpret_cast<seccomp_notif_resp*>(response.data());
            for (std::size_t counted = 0; listener >= 0;)
            {
                // The kernel refuses a receive buffer that is not all zeros.
                std::fill(request.begin(), request.end(), 0);
                if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, call) != 0)
                {
                    if (errno == EINTR)
                        continue;
                    return;
                }
                // The caller is still held at the entry of this call, so the call is not carried
                // out: with killAt 3, two counted calls have been let through. A killAt of 0 kills
                // at none.
                if (++counted == killAt)
                    kill(getpid(), SIGKILL);
                std::fill(response.begin(), response.end(), 0);
                answer->id = call->id;
                // Lets the kernel carry out the held call as if there were no filter.
                answer->flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
                ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, answer);
            }
        })
        .detach();
    while (!started)
        usleep(1000);
    // The result is a descriptor, but plain TSYNC reports a failure as a positive thread id, which
    // would look like one. TSYNC_ESRCH turns that case into an ordinary error of -1, which also
    // ends the listener thread.
    listener = int(syscall(
        SYS_seccomp, SECCOMP_SET_MODE_FILTER,
        SECCOMP_FILTER_FLAG_NEW_LISTENER | SECCOMP_FILTER_FLAG_TSYNC | SECCOMP_FILTER_FLAG_TSYNC_ESRCH, &filter));
    return listener >= 0;
}

SyscallKiller::Run SyscallKiller::RunChild(const std::function<void()>& child, std::size_t killAt, bool describeCalls)
{
    return Trace(
        child, [killAt](std::size_t call, pid_t) { return call == killAt; }, describeCalls);
}

SyscallKiller::Run SyscallKiller::RunChildStopping(const std::function<void()>& child,
                                                   const std::function<void(std::size_t)>& atCall, bool describeCalls)
{
    return Trace(
        child,
        [&atCall](std::size_t call, pid_t)
        {
            // Runs in the parent while the calling thread is held at the entry of the call, so the
            // files do not show this call's effect yet.
            atCall(call);
            return false;
        },
        describeCalls);
}

SyscallKiller::Run SyscallKiller::RunChildOnFillingDisk(const std::function<void()>& child, const std::string& where,
                                                        unsigned long long room)
{
    // Trace makes and returns a Run of its own, so the callback gathers the writes here and they
    // are joined to the result afterwards. room is this function's copy, counted down by the
    // callback.
    Run measured;
    Run run = Trace(
        child,
        [&where, &room, &measured](std::size_t, pid_t thread)
        {
            FillDisk(thread, where, room, measured);
            return false;
        },
        false);
    run.roomLeft = room;
    run.writes = std::move(measured.writes);
    return run;
}

SyscallKiller::Run SyscallKiller::Trace(const std::function<void()>& child,
                                        const std::function<bool(std::size_t, pid_t)>& killsAt, bool describeCalls)
{
    Run run;
    const pid_t pid = fork();
    if (pid < 0)
        return run;
    if (pid == 0)
    {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            _exit(122);
        // Stops the child until the parent has set its options, so that no counted call can come
        // before them.
        raise(SIGSTOP);
        child();
        // Skips the exit handlers and stream buffers inherited from the parent, which would
        // otherwise run or be flushed a second time.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // TRACESECCOMP makes counted calls stop the child, TRACECLONE follows the threads it starts,
    // and EXITKILL ends it if the test process dies first.
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESECCOMP | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL);
    ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    std::size_t counted = 0;
    for (;;)
    {
        const pid_t thread = waitpid(-1, &status, __WALL);
        if (thread < 0)
            break;
        if (thread == pid && (WIFEXITED(status) || WIFSIGNALED(status)))
        {
            // A death by signal is coded as shells do it: SIGKILL, number 9, gives 137.
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (!WIFSTOPPED(status))
            continue;
        // An ordinary signal, such as SIGSEGV, is passed on so that the child meets it as it would
        // untraced. Ptrace events and SIGSTOP, with which a new thread first reports, are resumed
        // without one.
        int signal = 0;
        // Ptrace puts the event number above the stop signal in the status, which tells this stop
        // from a plain SIGTRAP.
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_SECCOMP << 8)))
        {
            if (describeCalls)
                run.calls.push_back(DescribeCall(thread));
            if (killsAt(++counted, thread))
            {
                run.killed = true;
                // The thread is not resumed, so the call does not take place; the loop goes round
                // again to collect the death of the process.
                kill(pid, SIGKILL);
                continue;
            }
        }
        else if (status >> 16 == 0 && WSTOPSIG(status) != SIGSTOP)
            signal = WSTOPSIG(status);
        ptrace(PTRACE_CONT, thread, nullptr, reinterpret_cast<void*>(long(signal)));
    }
    return run;
}

#else

bool SyscallKiller::Available()
{
    return false;
}

void SyscallKiller::Arm() {}

bool SyscallKiller::KillSelfAt(std::size_t)
{
    return false;
}

SyscallKiller::Run SyscallKiller::RunChild(const std::function<void()>&, std::size_t, bool)
{
    // The child function is not run here, so callers should ask Available first.
    return {};
}

SyscallKiller::Run SyscallKiller::RunChildStopping(const std::function<void()>&,
                                                   const std::function<void(std::size_t)>&, bool)
{
    return {};
}

SyscallKiller::Run SyscallKiller::RunChildOnFillingDisk(const std::function<void()>&, const std::string&,
                                                        unsigned long long)
{
    return {};
}

#endif
