// Stands in for a notes editor: records its arguments one per line in the
// file NOTES_RECORD names, writes the notes into the file it was given
// (unless NOTES_SKIP_WRITE is set) and tells the editor through the local
// socket NOTES_SOCKET that the notes were saved.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace
{

void Record(int argc, char** argv)
{
    const char* record = std::getenv("NOTES_RECORD");
    if (record == nullptr)
        return;
    std::ofstream file(record, std::ios::app);
    for (int index = 0; index < argc; ++index)
        file << argv[index] << '\n';
}

void SendSaved()
{
    const char* path = std::getenv("NOTES_SOCKET");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path == nullptr || std::strlen(path) >= sizeof address.sun_path)
        return;
    std::strcpy(address.sun_path, path);
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    if (client < 0)
        return;
    const char message[] = "notes-saved\n";
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
    {
        const ssize_t written = write(client, message, sizeof message - 1);
        static_cast<void>(written);
    }
    close(client);
}

} // namespace

int main(int argc, char** argv)
{
    Record(argc, argv);
    if (argc > 1 && std::getenv("NOTES_SKIP_WRITE") == nullptr)
        std::ofstream(argv[1]) << "notes of the day\n";
    SendSaved();
    return 0;
}
