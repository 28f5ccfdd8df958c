#pragma once

// The parsers under test print a console line for nearly everything they
// read; a harness sends that output to /dev/null once, before its first
// input, so that printing does not dominate the run. Sanitizer reports and
// libFuzzer's own lines go to stderr and stay.
void FuzzSilenceConsole();
