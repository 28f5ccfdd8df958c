/*
 * A thread-local depth counts nested batches, and held lists each document that asked to write
 * meanwhile once, as a bare pointer, so the document must live until its write.
 */
#include "CDeviceDescriptionBatch.h"

#include "CVarcDoc.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

struct ThreadBatch
{
    int depth = 0;
    std::vector<CVarcDoc*> held;
};

thread_local ThreadBatch t_batch;

} // namespace

CDeviceDescriptionBatch::CDeviceDescriptionBatch()
{
    ++t_batch.depth;
}

CDeviceDescriptionBatch::~CDeviceDescriptionBatch()
{
    if (--t_batch.depth == 0)
        WriteHeld();
}

bool CDeviceDescriptionBatch::Holds(CVarcDoc& document)
{
    if (t_batch.depth == 0)
        return false;
    if (std::find(t_batch.held.begin(), t_batch.held.end(), &document) == t_batch.held.end())
        t_batch.held.push_back(&document);
    return true;
}

void CDeviceDescriptionBatch::WriteHeld()
{
    // Emptied before the loop, so a document added during a write cannot change the vector being
    // walked.
    const std::vector<CVarcDoc*> held = std::exchange(t_batch.held, {});
    for (CVarcDoc* document : held)
        document->WriteDeviceDescriptions();
}
