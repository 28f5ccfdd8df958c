#pragma once

#include "BusTestClient.h"

#include <map>
#include <string>
#include <utility>

// A second client on zebqj's front-panel bus, beside an emulator: zebqj sends
// every record to every client, so the tap sees what the emulator is sent.
// It keeps the last normal-layer text of each key and line position, cut at
// its first zero byte.
class KeyTextTap
{
public:
    bool Connect(int timeoutMs) { return client_.Connect(timeoutMs); }
    // Takes in the frames that have arrived, without waiting.
    void Drain();
    // The text a key's line position was last sent, or nullptr.
    const std::string* Text(int firmwareKey, int linePosition) const;
    const std::map<std::pair<int, int>, std::string>& Texts() const { return texts_; }

private:
    void TakeRecord(const std::string& record);

    BusTestClient client_;
    std::map<std::pair<int, int>, std::string> texts_;
};
