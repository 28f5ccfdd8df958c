#pragma once

// Where the build put the programs and where the test data lives; tests
// find everything through these, never through the working folder. The
// values are compiled into one file of the test support library only, so
// that every other test file compiles to the same object in any checkout
// and the compiler cache serves a clone in another folder.
namespace varc_build
{
extern const char* const kBinDir;
extern const char* const kTestBinDir;
extern const char* const kSourceDir;
extern const char* const kFixturesDir;
extern const char* const kPeersDir;
} // namespace varc_build
