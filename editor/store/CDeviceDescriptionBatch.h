#pragma once

class CVarcDoc;

// Holds back the writes of the device-description list that this thread
// asks for while the batch lives, and writes each held list once, durably,
// when the outermost batch of the thread ends, however it ends (a return,
// a cancelled pass, an exception). A pass that marks many rows, such as the
// update of every stored panel after a Save of the source or destination
// list, so replaces the file once instead of once per mark; the rows change
// in memory at once as before, and the file ends with the same bytes.
// Writes asked for by other threads are not held.
class CDeviceDescriptionBatch
{
public:
    CDeviceDescriptionBatch();
    ~CDeviceDescriptionBatch();
    CDeviceDescriptionBatch(const CDeviceDescriptionBatch&) = delete;
    CDeviceDescriptionBatch& operator=(const CDeviceDescriptionBatch&) = delete;

    // True when a batch of this thread takes over the write of the
    // document's list, to make it when the batch ends.
    static bool Holds(CVarcDoc& document);
    // Writes the lists held so far on this thread now; later writes are
    // held on. For a pass that tells the user its outcome while a batch
    // of its caller still runs.
    static void WriteHeld();
};
