#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// Starts the program (a path, or a name looked up in PATH) with the words
// as its arguments from argv[0] on and both console streams in the output
// file, in the working folder when one is named. The process id, or -1 when
// it could not be started.
pid_t SpawnWithOutput(const std::string& program, std::vector<std::string> words, const std::string& outputFile,
                      const std::string& folder = "");
