#pragma once

#include <cstdint>
#include <string>

// A key text record as the emulator applies it; the text is Windows-1252 and
// holds no zero byte.
struct KeyTextRecord
{
    int keyIndex = 0;  // position in the program's key table
    int keyNumber = 0; // the firmware's key number
    int layer = 0;
    int blink = 0;
    int fontStyle = 0;
    int linePosition = 0;
    std::string text;
};

struct KeyColourRecord
{
    int keyIndex = 0;
    int layer = 0;
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

// Receives the key changes that the front-panel parser finds.
class IKeyRecordSink
{
public:
    virtual ~IKeyRecordSink() = default;
    virtual void OnKeyText(const KeyTextRecord& record) = 0;
    virtual void OnKeyColour(const KeyColourRecord& record) = 0;
};
