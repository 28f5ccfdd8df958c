#pragma once

#include "CPendingLog.h"
#include "IKeyRecordSink.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Reassembles front-panel frames from the TCP stream and applies their
// records. The reassembly buffer is bounded: received data is taken in
// chunks that fit, and a frame whose body exceeds the bus maximum is
// dropped with a log line.
class CFrontPanelParser
{
public:
    static constexpr size_t kCapacity = 4284;
    static constexpr size_t kMaxTextLength = 9; // a 10-byte text field

    CFrontPanelParser(const std::vector<int>& incomingKeyIndex, CPendingLog& log, IKeyRecordSink& sink);

    void ParseReceivedData(const uint8_t* data, size_t length);
    size_t Buffered() const { return fill_; }

private:
    bool ParseBuffer();
    bool ProcessBody(const uint8_t* body, size_t length);
    bool ProcessRecord(const uint8_t* record, size_t length);
    bool ProcessKeyText(const uint8_t* record, size_t length);
    bool ProcessKeyColour(const uint8_t* record, size_t length);
    void ProcessMaintenance(const uint8_t* record, size_t length);
    bool ResolveKey(int keyNumber, int& keyIndex);

    const std::vector<int>& incomingKeyIndex_;
    CPendingLog& log_;
    IKeyRecordSink& sink_;
    std::vector<uint8_t> buffer_;
    size_t fill_ = 0;
    size_t discard_ = 0;
};
