/*
 * Builds the catalogue of panel layouts from table rows and keeps a stored copy of it. LoadOrBuild
 * reads the stored copy only to judge it, then replaces the headers in memory with built ones and
 * writes them out when the copy failed. Headers take their ids from the editor's pool or use the
 * shared existing id, so emptying the headers and freeing the ids belong together.
 */
#include "CCfgLayoutEditor.h"

#include "CArchive.h"
#include "CQvlDataStore.h"
#include "MessageBox.h"
#include "QJLayoutCatalogue.h"

namespace
{
constexpr int kRangeStart = 1000;
constexpr int kRangeEnd = 2000;

int Rgb(int red, int green, int blue)
{
    // Red is in the lowest byte: Rgb(1, 2, 3) gives 0x030201.
    return red | (green << 8) | (blue << 16);
}

int Rising(int start, int offset)
{
    // A start of -1 stays -1 along the whole run; start 10 with offset 2 gives 12.
    return start == -1 ? -1 : start + offset;
}

std::unique_ptr<CCfgLayout> BuildLayout(const QJLayoutCatalogue::Layout& row)
{
    auto layout = std::make_unique<CCfgLayout>();
    // Must come first: SetModel resets the layout and would wipe the number, name and partitions.
    layout->SetModel(row.model);
    layout->SetNumber(row.number);
    layout->SetName(row.name);
    for (const QJLayoutCatalogue::Partition& part : row.partitions)
    {
        layout->SetPartition(part.index, true, part.name, Rgb(part.red, part.green, part.blue), part.navigation);
        layout->SetPartitionKeyCount(part.index, part.keyCount);
    }
    for (const QJLayoutCatalogue::Run& run : row.runs)
    {
        for (int key = run.first; key <= run.last; ++key)
        {
            const int offset = key - run.first;
            layout->SetKeyPartition(key, run.partition);
            layout->SetMapEntry(key, {Rising(run.pbutton, offset), run.lpanel, Rising(run.lbutton, offset), run.region,
                                      Rising(run.regionIndex, offset)});
        }
    }
    return layout;
}
} // namespace

CCfgLayoutEditor::CCfgLayoutEditor()
{
    SetRange(kRangeStart, kRangeEnd);
    MarkAllFree();
}

void CCfgLayoutEditor::Clear()
{
    headers_.clear();
    MarkAllFree();
}

CCfgLayoutHdr* CCfgLayoutEditor::Header(int index) const
{
    if (index < 0 || index >= HeaderCount())
        return nullptr;
    return headers_[static_cast<size_t>(index)].get();
}

void CCfgLayoutEditor::BuildCatalogue()
{
    Clear();
    for (const QJLayoutCatalogue::Layout& row : QJLayoutCatalogue::Layouts())
    {
        auto header = std::make_unique<CCfgLayoutHdr>();
        // Existing layouts share one id, so they take none from the pool.
        header->id = row.existing ? CCfgLayoutHdr::kExistingId : AllocId();
        header->count = 1;
        header->AddLayout(BuildLayout(row));
        headers_.push_back(std::move(header));
    }
}

CCfgLayout* CCfgLayoutEditor::FindLayout(int number, int& headerId, const std::string& modelText) const
{
    const int code = CCfgLayout::ModelCode(modelText);
    for (const auto& header : headers_)
    {
        if (header->kind != CCfgLayoutHdr::kLayoutKind)
            continue;
        // count is a header field and may differ from the number of layouts held, so both limit
        // the loop.
        for (int index = 0; index < header->count && index < header->LayoutCount(); ++index)
        {
            CCfgLayout* layout = header->Layout(index);
            if (layout->number == number && layout->modelCode == code)
            {
                headerId = header->id;
                return layout;
            }
        }
    }
    return nullptr;
}

void CCfgLayoutEditor::Serialize(CArchive& archive)
{
    if (archive.IsStoring())
    {
        archive.WriteInt32(HeaderCount());
        for (const auto& header : headers_)
            header->Serialize(archive, *this);
        return;
    }
    const int count = archive.ReadInt32();
    for (int read = 0; read < count; ++read)
    {
        auto header = std::make_unique<CCfgLayoutHdr>();
        // Headers read before a throw stay in headers_; BuildCatalogue clears them later.
        header->Serialize(archive, *this);
        headers_.push_back(std::move(header));
    }
}

bool CCfgLayoutEditor::StoredCopyIsCurrent(const std::string& data)
{
    Clear();
    try
    {
        CArchive archive(data);
        if (!data.empty())
            Serialize(archive);
    }
    catch (const CArchiveException& error)
    {
        // Only badFormat is shown to the user; other causes just make the copy count as not
        // current.
        if (error.GetCause() == CArchiveException::badFormat)
            ShowMessageBox(error.what(), MB_OK);
        return false;
    }
    for (const auto& header : headers_)
        if (header->kind == CCfgLayoutHdr::kLayoutKind && header->LayoutCount() != header->count)
            return false;
    // Empty data also ends here, as false, because no header was read.
    return !headers_.empty();
}

bool CCfgLayoutEditor::LoadOrBuild(CQvlDataStore& store)
{
    std::string data;
    const bool found = store.ReadDeviceData(kObjectName, data) == 1;
    const bool current = found && StoredCopyIsCurrent(data);
    // Runs after the stored copy is read, because it clears the headers and ids that reading left
    // behind.
    BuildCatalogue();
    if (current)
        return false;
    CArchive archive;
    Serialize(archive);
    store.CreateStoreObject(kObjectName, kObjectType);
    store.WriteDeviceData(kObjectName, archive.Bytes());
    return true;
}
