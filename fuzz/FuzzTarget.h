#pragma once

#include <cstddef>
#include <cstdint>

// Called by libFuzzer once per input, and by the replay driver of the test
// build once per corpus file; always returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
