/*
 * Holds the build's path macros as constants; VARC_BUILD_SOURCE_DIR must be a string literal,
 * since the suffixes join it by literal concatenation.
 */
#include "VarcBuildPaths.h"

namespace varc_build
{
const char* const kBinDir = VARC_BUILD_BIN_DIR;
const char* const kTestBinDir = VARC_BUILD_TEST_BIN_DIR;
const char* const kSourceDir = VARC_BUILD_SOURCE_DIR;
const char* const kFixturesDir = VARC_BUILD_SOURCE_DIR "/tests/fixtures";
const char* const kPeersDir = VARC_BUILD_SOURCE_DIR "/tests/peers";
} // namespace varc_build
