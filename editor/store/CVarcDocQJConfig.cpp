#include "CVarcDoc.h"

#include <zlib.h>

#include <vector>

namespace
{
constexpr size_t kChunk = 32768;
// deflate's gzip wrapper: 15 window bits plus 16.
constexpr int kGzipWindowBits = 31;
constexpr int kMemoryLevel = 8;

// Deflates what the stream holds into the output; false on a short write.
bool DrainInto(z_stream& stream, int flush, FILE* output, std::vector<unsigned char>& buffer)
{
    do
    {
        stream.avail_out = static_cast<uInt>(buffer.size());
        stream.next_out = buffer.data();
        deflate(&stream, flush);
        const size_t produced = buffer.size() - stream.avail_out;
        if (std::fwrite(buffer.data(), 1, produced, output) != produced || std::ferror(output))
            return false;
    } while (stream.avail_out == 0);
    return true;
}
} // namespace

int CVarcDoc::GzipFile(FILE* input, FILE* output, int level)
{
    z_stream stream{};
    const int started = deflateInit2(&stream, level, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (started != Z_OK)
        return started;
    std::vector<unsigned char> in(kChunk);
    std::vector<unsigned char> out(kChunk);
    int flush = Z_BLOCK;
    while (flush != Z_FINISH)
    {
        stream.avail_in = static_cast<uInt>(std::fread(in.data(), 1, in.size(), input));
        if (std::ferror(input))
        {
            deflateEnd(&stream);
            return -1;
        }
        flush = std::feof(input) ? Z_FINISH : Z_BLOCK;
        stream.next_in = in.data();
        if (!DrainInto(stream, flush, output, out))
        {
            deflateEnd(&stream);
            return -1;
        }
    }
    deflateEnd(&stream);
    return 0;
}

void CVarcDoc::ReportZlibError(int code)
{
    std::fputs("zpipe: ", stderr);
    switch (code)
    {
    case Z_ERRNO:
        if (std::ferror(stdin))
            std::fputs("error reading stdin\n", stderr);
        if (std::ferror(stdout))
            std::fputs("error writing stdout\n", stderr);
        break;
    case Z_STREAM_ERROR:
        std::fputs("invalid compression level\n", stderr);
        break;
    case Z_DATA_ERROR:
        std::fputs("invalid or incomplete deflate data\n", stderr);
        break;
    case Z_MEM_ERROR:
        std::fputs("out of memory\n", stderr);
        break;
    case Z_VERSION_ERROR:
        std::fputs("zlib version mismatch!\n", stderr);
        break;
    default:
        break;
    }
}
