/*
 * Plays the controller side of file transfers: it accepts TCP connections, reads one request
 * packet from each, carries out the command files the packet names and answers with status
 * records. One thread accepts, and each connection gets its own thread running Serve, which goes
 * from ReadPacket and ParsePacket through ReadCommandFile to Answers and then waits for the editor
 * to close. The script chosen with SetScript decides which records are sent and how they are cut
 * into sends. One lock guards the script, the recorded connections and the command files, and
 * changes are announced on one condition variable. Methods that take this lock must not be called
 * while it is held.
 */
#include "TransferControllerStandIn.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

// Three 4-byte numbers and the 100-byte text make up the 112 bytes.
constexpr size_t kRecordSize = 112;
constexpr size_t kTextSize = 100;
constexpr size_t kHeaderSize = 10;
// Falls inside the first record's text, 38 bytes after the text begins at 12, so the first piece
// of a split answer ends in mid-record.
constexpr size_t kSplitAt = 50;

uint16_t GetBE16(const std::string& bytes, size_t at)
{
    // The casts to uint8_t keep bytes of 0x80 and above from being sign-extended: 01 C8 gives 456.
    // The caller must make sure that both bytes exist.
    return uint16_t((uint8_t(bytes[at]) << 8) | uint8_t(bytes[at + 1]));
}

void PutBE32(std::string& out, int32_t value)
{
    // Made unsigned so that negative values shift as plain bits: -1 is written as FF FF FF FF.
    const uint32_t v = uint32_t(value);
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

std::string Record(int32_t id, int32_t operation, int32_t percent, const std::string& text, bool terminated = true)
{
    std::string record;
    PutBE32(record, id);
    PutBE32(record, operation);
    PutBE32(record, percent);
    // A terminated text is cut to 99 bytes, which leaves room for at least one zero. An
    // unterminated one may use all 100 and is filled up with 'x', so the padding supplies no end
    // mark.
    std::string field = text.substr(0, terminated ? kTextSize - 1 : kTextSize);
    field.resize(kTextSize, terminated ? '\0' : 'x');
    return record + field;
}

std::vector<std::string> Tokens(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

int JobIdOf(const std::vector<std::string>& tokens)
{
    // Stopping one short of the end means that a trailing "-id" without a value counts as no id. A
    // value that is not a number becomes 0, which callers accept as a job id.
    for (size_t i = 0; i + 1 < tokens.size(); ++i)
        if (tokens[i] == "-id")
            return std::atoi(tokens[i + 1].c_str());
    return -1;
}

std::vector<std::string> Lines(const std::string& content)
{
    std::vector<std::string> lines;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);)
    {
        // getline removes only the line feed, so the carriage return of a CRLF file is dropped
        // here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TransferControllerStandIn::TransferControllerStandIn(std::string root) : root_(std::move(root))
{
    int wake[2];
    if (pipe(wake) != 0)
        throw std::runtime_error("no wake pipe");
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the transfer stand-in cannot listen");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread(&TransferControllerStandIn::Accept, this);
}

TransferControllerStandIn::~TransferControllerStandIn()
{
    {
        // Set under the lock so that a thread about to wait in SendSplit cannot miss it.
        std::lock_guard<std::mutex> guard(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    // Nobody reads this byte, so the pipe stays readable and the one write wakes the acceptor and
    // all connection threads that poll it.
    const char wake = 1;
    (void)!write(wakeWrite_, &wake, 1);
    // The acceptor goes first because it adds to the list of server threads; once it has ended,
    // the list can be walked without a lock.
    acceptor_.join();
    for (std::thread& server : servers_)
        server.join();
    close(listener_);
    close(wakeRead_);
    close(wakeWrite_);
}

void TransferControllerStandIn::SetScript(Script script)
{
    std::lock_guard<std::mutex> guard(lock_);
    script_ = script;
}

void TransferControllerStandIn::SetGeneratedContent(std::string content)
{
    std::lock_guard<std::mutex> guard(lock_);
    generatedContent_ = std::move(content);
}

void TransferControllerStandIn::ReleaseSplit()
{
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The flag is not cleared again here, so split answers after the first release go out
        // without a pause.
        splitReleased_ = true;
    }
    changed_.notify_all();
}

std::vector<TransferControllerStandIn::Connection> TransferControllerStandIn::Connections() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return connections_;
}

std::vector<TransferControllerStandIn::CommandFile> TransferControllerStandIn::CommandFiles() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return commandFiles_;
}

int TransferControllerStandIn::SplitPiecesSent() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return splitPiecesSent_;
}

bool TransferControllerStandIn::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto due = std::chrono::steady_clock::now() + timeout;
    std::unique_lock<std::mutex> guard(lock_);
    while (true)
    {
        // The lock is opened around the condition because conditions may call Connections() or
        // CommandFiles(), which take the same lock. The condition is tested at least once, even
        // with a timeout of zero.
        guard.unlock();
        const bool met = condition();
        guard.lock();
        if (met)
            return true;
        // Conditions may also depend on the editor's side, so look again now and then.
        if (changed_.wait_until(guard, std::min(due, std::chrono::steady_clock::now() +
                                                         std::chrono::milliseconds(20))) == std::cv_status::timeout &&
            std::chrono::steady_clock::now() >= due)
            return false;
    }
}

void TransferControllerStandIn::Changed()
{
    changed_.notify_all();
}

int TransferControllerStandIn::OperationOf(const std::string& commandLine)
{
    const std::vector<std::string> tokens = Tokens(commandLine);
    if (tokens.size() < 2)
        return 0;
    // Only the file name counts, so "/opt/zebconfig genfile x" gives 4 like the bare command. The
    // tool matters for genfile alone: jr4config gives 1, zebconfig 4 and another tool 0.
    const std::string tool = std::filesystem::path(tokens[0]).filename().string();
    const std::string& verb = tokens[1];
    if (verb == "program" || verb == "sendfile" || (tool == "jr4config" && verb == "genfile"))
        return 1;
    if (verb == "compare")
        return 3;
    if (tool == "zebconfig" && verb == "genfile")
        return 4;
    return verb == "genfile_hw" ? 5 : 0;
}

void TransferControllerStandIn::Accept()
{
    while (true)
    {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN) != 0)
            return;
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        size_t index;
        {
            std::lock_guard<std::mutex> guard(lock_);
            connections_.emplace_back();
            // The thread is given an index and not a reference, because a later connection may
            // make the vector move its elements.
            index = connections_.size() - 1;
        }
        Changed();
        servers_.emplace_back(&TransferControllerStandIn::Serve, this, fd, index);
    }
}

void TransferControllerStandIn::Serve(int fd, size_t index)
{
    std::string packet;
    Connection parsed;
    // An early close, a wrong length, a bad header and a stop during reading all end here, and no
    // command file is read.
    if (!ReadPacket(fd, index, packet) || !ParsePacket(packet, parsed))
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            connections_[index].malformed = true;
        }
        Changed();
        close(fd);
        return;
    }
    const std::string mountFolder = MountFolder(parsed.mountPath);
    std::vector<CommandFile> files;
    // Done without the lock, because ReadCommandFile reaches CarryOut, which takes it. It also
    // comes before the files are recorded, so a generated file has been written by the time
    // CommandFiles() shows its command.
    for (const std::string& name : parsed.names)
        files.push_back(ReadCommandFile(mountFolder, name));
    {
        std::lock_guard<std::mutex> guard(lock_);
        // The connection parsed last becomes the one SendToEditor writes to.
        openFd_ = fd;
        connections_[index].mountPath = parsed.mountPath;
        connections_[index].names = parsed.names;
        commandFiles_.insert(commandFiles_.end(), files.begin(), files.end());
    }
    Changed();
    Script script;
    {
        std::lock_guard<std::mutex> guard(lock_);
        script = script_;
    }
    const std::string answers = Answers(files);
    // Three ways of sending the same bytes: in two pieces with a pause, in a single send, or with
    // one send per 112-byte record.
    if (script == Script::kSplit)
        SendSplit(fd, answers);
    else if (script == Script::kMerged)
        Send(fd, answers);
    else
        for (size_t at = 0; at < answers.size(); at += kRecordSize)
            Send(fd, answers.substr(at, kRecordSize));
    if (script != Script::kEarlyClose)
        WaitForClose(fd, index);
    std::lock_guard<std::mutex> guard(lock_);
    // A newer connection may have taken this field over, and then it must stay. Clearing it and
    // closing under one lock keeps SendToEditor from using a closed descriptor.
    if (openFd_ == fd)
        openFd_ = -1;
    close(fd);
}

// The 4-byte head gives the length of the rest.
bool TransferControllerStandIn::ReadPacket(int fd, size_t index, std::string& packet)
{
    char buffer[4096];
    // Bytes 2 and 3 hold the length without the 4-byte head, so a value of 13 means 17 bytes in
    // all. The size test comes first because the length cannot be read before 4 bytes are in.
    while (packet.size() < 4 || packet.size() < size_t(GetBE16(packet, 2)) + 4)
    {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN) != 0)
            return false;
        const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
        if (count <= 0)
            return false;
        packet.append(buffer, size_t(count));
        std::lock_guard<std::mutex> guard(lock_);
        connections_[index].received.append(buffer, size_t(count));
    }
    // Surplus bytes received along with the packet make it invalid.
    return packet.size() == size_t(GetBE16(packet, 2)) + 4;
}

bool TransferControllerStandIn::ParsePacket(const std::string& packet, Connection& connection) const
{
    if (packet.size() < kHeaderSize || uint8_t(packet[0]) != 0x81 || uint8_t(packet[1]) != 0x11 ||
        GetBE16(packet, 6) != 1)
        return false;
    const size_t pathSize = GetBE16(packet, 4);
    const size_t count = GetBE16(packet, 8);
    // The header is followed by one 2-byte size per name, then the path, then the names. With one
    // name of 2 bytes and a path of 3, the path starts at 12, the name at 15, and the packet ends
    // at 17.
    size_t at = kHeaderSize + 2 * count;
    // This also proves that the whole size table lies inside the packet, so the loop below can
    // read it without further checks.
    if (packet.size() < at + pathSize)
        return false;
    connection.mountPath = packet.substr(at, pathSize);
    at += pathSize;
    for (size_t i = 0; i < count; ++i)
    {
        const size_t size = GetBE16(packet, kHeaderSize + 2 * i);
        if (packet.size() < at + size)
            return false;
        connection.names.push_back(packet.substr(at, size));
        at += size;
    }
    return at == packet.size();
}

std::string TransferControllerStandIn::MountFolder(const std::string& mountPath) const
{
    const size_t colon = mountPath.find(':');
    // The part up to the first colon is dropped: "host:share/a" becomes "share/a" under the root.
    return root_ + "/" + (colon == std::string::npos ? mountPath : mountPath.substr(colon + 1));
}

TransferControllerStandIn::CommandFile TransferControllerStandIn::ReadCommandFile(const std::string& mountFolder,
                                                                                  const std::string& name)
{
    CommandFile file;
    file.name = name;
    // relative_path removes a leading slash. Without that, joining an absolute name would discard
    // the mount folder altogether.
    file.path = (std::filesystem::path(mountFolder) / std::filesystem::path(name).relative_path()).string();
    std::ifstream in(file.path, std::ios::binary);
    // A file that cannot be opened yields empty content, so no line is carried out, but it is
    // still listed and answered.
    file.content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    for (const std::string& line : Lines(file.content))
    {
        const int jobId = JobIdOf(Tokens(line));
        if (jobId < 0)
            continue;
        // Each line with an id is carried out, but the file keeps the id and operation of the last
        // one.
        file.jobId = jobId;
        file.operation = OperationOf(line);
        CarryOut(mountFolder, line);
    }
    return file;
}

// genfile and genfile_hw leave the file they name for the editor.
void TransferControllerStandIn::CarryOut(const std::string& mountFolder, const std::string& line)
{
    const std::vector<std::string> tokens = Tokens(line);
    if (tokens.size() < 3 || (tokens[1] != "genfile" && tokens[1] != "genfile_hw"))
        return;
    const std::filesystem::path target =
        std::filesystem::path(mountFolder) / std::filesystem::path(tokens[2]).relative_path();
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
    // Guards the generated content, which SetGeneratedContent may replace at the same moment.
    std::lock_guard<std::mutex> guard(lock_);
    std::ofstream(target, std::ios::binary) << generatedContent_;
}

std::string TransferControllerStandIn::Answers(const std::vector<CommandFile>& files) const
{
    Script script;
    {
        std::lock_guard<std::mutex> guard(lock_);
        script = script_;
    }
    std::string answers;
    if (script == Script::kSilence)
        return answers;
    if (script == Script::kGeneralMessage)
        answers += Record(-1, 0, 0, "Controller general message");
    for (const CommandFile& file : files)
    {
        // OperationOf returns 0, 1, 3, 4 or 5, so 9 matches none of its results.
        const int operation = script == Script::kUnknownOperation ? 9 : file.operation;
        const bool terminated = script != Script::kUnterminatedText;
        // The stray record comes before the real ones: for job 7 the editor first sees job 1007 at
        // 50 percent, then job 7 at 0, 50 and 100.
        if (script == Script::kUnknownId)
            answers += Record(file.jobId + 1000, operation, 50, "Job nobody asked for");
        answers += Record(file.jobId, operation, 0, "Started " + file.name, terminated);
        // Leaves just the start record for each file; Serve then closes without waiting for the
        // editor.
        if (script == Script::kEarlyClose)
            continue;
        if (script == Script::kFailure)
        {
            // A percent of -1 takes the place of the 50 and 100 records.
            answers += Record(file.jobId, operation, -1, "Failed " + file.name, terminated);
            continue;
        }
        answers += Record(file.jobId, operation, 50, "Half of " + file.name, terminated);
        answers += Record(file.jobId, operation, 100, "Completed " + file.name, terminated);
    }
    return answers;
}

void TransferControllerStandIn::SendToEditor(const std::string& bytes)
{
    // Held during the send so that Serve cannot close the descriptor meanwhile. With no open
    // connection it is -1 and Send does nothing.
    std::lock_guard<std::mutex> guard(lock_);
    Send(openFd_, bytes);
}

std::string TransferControllerStandIn::StatusRecord(int32_t id, int32_t operation, int32_t percent,
                                                    const std::string& text)
{
    return Record(id, operation, percent, text);
}

void TransferControllerStandIn::Send(int fd, const std::string& bytes)
{
    // MSG_NOSIGNAL turns a send to a closed peer into an error, where SIGPIPE would end the
    // process.
    if (fd >= 0 && !bytes.empty())
        (void)!send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void TransferControllerStandIn::SendSplit(int fd, const std::string& bytes)
{
    const size_t at = std::min(kSplitAt, bytes.size());
    Send(fd, bytes.substr(0, at));
    std::unique_lock<std::mutex> guard(lock_);
    // The count is 1 while the answer is held back and 2 once the rest is out, so a test can wait
    // for 1 before it calls ReleaseSplit.
    ++splitPiecesSent_;
    changed_.notify_all();
    // Stopping ends the wait too; otherwise the destructor would hang joining this thread.
    changed_.wait(guard, [this] { return splitReleased_ || stopping_; });
    guard.unlock();
    Send(fd, bytes.substr(at));
    guard.lock();
    ++splitPiecesSent_;
    changed_.notify_all();
}

void TransferControllerStandIn::WaitForClose(int fd, size_t index)
{
    char buffer[512];
    while (true)
    {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 || (fds[1].revents & POLLIN) != 0)
            return;
        const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
        std::lock_guard<std::mutex> guard(lock_);
        if (count <= 0)
        {
            connections_[index].closedByEditor = true;
            changed_.notify_all();
            return;
        }
        connections_[index].received.append(buffer, size_t(count));
    }
}
