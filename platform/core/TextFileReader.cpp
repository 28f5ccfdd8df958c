#include "TextFileReader.h"

#include "PathMapping.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace
{

constexpr size_t kRawBufferSize = 256 * 1024;

} // namespace

TextFileReader::~TextFileReader()
{
    Close();
    SpareBuffer::Offer(std::move(raw_));
}

bool TextFileReader::Open(const std::string& path)
{
    Close();
    descriptor_ = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    rawPosition_ = rawCount_ = 0;
    ended_ = descriptor_ == -1;
    if (descriptor_ == -1)
        return false;
    MakeRawRoom();
    return true;
}

void TextFileReader::MakeRawRoom()
{
    struct stat status = {};
    size_t room = kRawBufferSize;
    // One byte more than the file, so that the first read also finds its end.
    if (fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<size_t>(status.st_size) < kRawBufferSize)
        room = static_cast<size_t>(status.st_size) + 1;
    if (room <= raw_.size)
        return;
    SpareBuffer::Offer(std::move(raw_));
    raw_ = SpareBuffer::TakeAtLeast(room);
    if (raw_.data == nullptr)
        raw_ = {std::unique_ptr<char[]>(new char[room]), room};
}

void TextFileReader::Close()
{
    if (descriptor_ != -1)
        ::close(descriptor_);
    descriptor_ = -1;
    ended_ = true;
}

bool TextFileReader::FillRaw()
{
    rawPosition_ = rawCount_ = 0;
    // Reads until the buffer is full or the file ends, as the stream read
    // did; once ended (or failed) the file is not read again.
    while (!ended_ && rawCount_ < raw_.size)
    {
        const ssize_t done = ::read(descriptor_, raw_.data.get() + rawCount_, raw_.size - rawCount_);
        if (done < 0 && errno == EINTR)
            continue;
        ended_ = done <= 0;
        rawCount_ += ended_ ? 0 : static_cast<size_t>(done);
    }
    return rawCount_ > 0;
}

size_t TextFileReader::Read(char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size && (rawPosition_ < rawCount_ || FillRaw()))
    {
        const char* start = raw_.data.get() + rawPosition_;
        const size_t span = std::min(size - done, rawCount_ - rawPosition_);
        const char* cr = static_cast<const char*>(std::memchr(start, '\r', span));
        const size_t plain = cr != nullptr ? static_cast<size_t>(cr - start) : span;
        std::memcpy(buffer + done, start, plain);
        done += plain;
        rawPosition_ += plain;
        if (cr == nullptr)
            continue;
        ++rawPosition_;
        const bool lf = (rawPosition_ < rawCount_ || FillRaw()) && raw_.data[rawPosition_] == '\n';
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
        const char* start = raw_.data.get() + rawPosition_;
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
