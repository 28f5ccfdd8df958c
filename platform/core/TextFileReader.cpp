#include "TextFileReader.h"

#include "PathMapping.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

namespace
{

constexpr size_t kRawBufferSize = 64 * 1024;

// The largest buffer of the readers that ended, for the next reader: files
// are read one after another, and a new buffer for each costs more than
// reading a short file.
struct SpareBuffer
{
    std::mutex lock;
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
};

// Never destroyed: readers that end while the program exits still find it.
SpareBuffer& Spare()
{
    static SpareBuffer* const spare = new SpareBuffer;
    return *spare;
}

} // namespace

TextFileReader::~TextFileReader()
{
    Close();
    SpareBuffer& spare = Spare();
    const std::lock_guard<std::mutex> locked(spare.lock);
    if (rawSize_ > spare.size)
    {
        spare.bytes = std::move(raw_);
        spare.size = rawSize_;
    }
}

bool TextFileReader::Open(const std::string& path)
{
    Close();
    file_ = std::fopen(ResolvePath(path).c_str(), "rb");
    rawPosition_ = rawCount_ = 0;
    if (file_ == nullptr)
        return false;
    // The reads fill the own buffer directly; the stream needs none.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    MakeRawRoom();
    return true;
}

void TextFileReader::MakeRawRoom()
{
    struct stat status = {};
    size_t room = kRawBufferSize;
    // One byte more than the file, so that the first read also finds its end.
    if (fstat(fileno(file_), &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<size_t>(status.st_size) < kRawBufferSize)
        room = static_cast<size_t>(status.st_size) + 1;
    if (room <= rawSize_)
        return;
    SpareBuffer& spare = Spare();
    const std::lock_guard<std::mutex> locked(spare.lock);
    if (spare.size >= room)
    {
        raw_ = std::move(spare.bytes);
        rawSize_ = std::exchange(spare.size, 0);
        return;
    }
    raw_.reset(new char[room]);
    rawSize_ = room;
}

void TextFileReader::Close()
{
    if (file_ != nullptr)
        std::fclose(file_);
    file_ = nullptr;
}

bool TextFileReader::FillRaw()
{
    if (file_ == nullptr)
        return false;
    rawCount_ = std::fread(raw_.get(), 1, rawSize_, file_);
    rawPosition_ = 0;
    return rawCount_ > 0;
}

size_t TextFileReader::Read(char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size && (rawPosition_ < rawCount_ || FillRaw()))
    {
        const char* start = raw_.get() + rawPosition_;
        const size_t span = std::min(size - done, rawCount_ - rawPosition_);
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', span));
        const size_t plain = cr != nullptr ? static_cast<size_t>(cr - start) : span;
        std::memcpy(buffer + done, start, plain);
        done += plain;
        rawPosition_ += plain;
        if (cr == nullptr)
            continue;
        ++rawPosition_;
        const bool lf = (rawPosition_ < rawCount_ || FillRaw()) && raw_[rawPosition_] == '\n';
        rawPosition_ += lf ? 1 : 0;
        buffer[done++] = lf ? '\n' : '\r';
    }
    return done;
}

int TextFileReader::GetChar()
{
    char c;
    return Read(&c, 1) == 1 ? static_cast<unsigned char>(c) : EOF;
}

// Takes the raw bytes up to each LF at once; a CR right before the LF is
// the CR LF that ends the line, every other CR stays.
bool TextFileReader::ReadLine(std::string& line)
{
    line.clear();
    bool any = false;
    while (rawPosition_ < rawCount_ || FillRaw())
    {
        any = true;
        const char* start = raw_.get() + rawPosition_;
        const size_t span = rawCount_ - rawPosition_;
        const char* lf = static_cast<const char*>(std::memchr(start, '\n', span));
        const size_t plain = lf != nullptr ? static_cast<size_t>(lf - start) : span;
        line.append(start, plain);
        rawPosition_ += plain;
        if (lf == nullptr)
            continue;
        ++rawPosition_;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        break;
    }
    return any;
}

std::string TextFileReader::ReadAll()
{
    std::string text;
    char chunk[4096];
    while (size_t count = Read(chunk, sizeof chunk))
        text.append(chunk, count);
    return text;
}
