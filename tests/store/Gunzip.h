/*
 * Inflates a gzip stream in one call into a fixed buffer, and reports a zlib error as a failure of
 * the running test.
 */
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

// The bytes a gzip stream holds (up to 1 MiB).
inline std::string Gunzip(const std::string& bytes)
{
    z_stream stream{};
    // 31 is 15 + 16: the largest window, with a gzip header and trailer required.
    EXPECT_EQ(inflateInit2(&stream, 31), Z_OK);
    std::string text(1 << 20, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = static_cast<uInt>(text.size());
    // Contents too long for the buffer do not reach Z_STREAM_END, so the check fails.
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    text.resize(stream.total_out);
    inflateEnd(&stream);
    return text;
}
