/*
 * Builds the inputs for a pushed configuration (gzip data and checksum) and runs the configuration
 * tool in a given folder to get a base flash file to compare with. Failures of zlib or the tool
 * are thrown as runtime_error.
 */
#include "PushedFiles.h"

#include "TestFiles.h"
#include "VarcBuildPaths.h"
#include "ZebqjProcess.h"

#include "crc.h"

#include <zlib.h>

#include <stdexcept>

namespace pushed_files
{

std::string Gzip(const std::string& text)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of the zlib
    // ones.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound leaves enough room for a single deflate call with Z_FINISH to end the stream;
    // the string is cut to total_out afterwards.
    std::string out(deflateBound(&stream, uLong(text.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    int rc = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (rc != Z_STREAM_END)
        throw std::runtime_error("deflate");
    return out;
}

uint32_t Crc(const std::string& bytes)
{
    // update_crc works from this table, so it is built first.
    gen_crc_table();
    return update_crc(0, reinterpret_cast<const uint8_t*>(bytes.data()), uint32_t(bytes.size()));
}

std::string ConfigFixture(const std::string& name)
{
    return std::string(varc_build::kFixturesDir) + "/configtool/" + name;
}

std::string ProgrammedBase(const std::filesystem::path& folder, const std::string& conf)
{
    ZebqjProcess config(folder);
    if (config.Configure({"program", conf}) != 0)
        throw std::runtime_error("zebqjConfig program " + conf);
    return ReadWholeFile((folder / "flashFileEncodeBase.dat").string());
}

} // namespace pushed_files
