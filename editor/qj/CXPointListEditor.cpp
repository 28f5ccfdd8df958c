/*
 * Owns the headers that hold the crosspoint lists and moves them between the data store and
 * memory. ReadObject empties the editor, lets the base class fetch the bytes and parses them
 * through Serialize; WriteObject runs the same path backwards. FindList and StoreList work on
 * lists by kind, across the headers. The editor also serves as the id pool from which headers
 * claim their ids while loading.
 */
#include "CXPointListEditor.h"

#include "CArchive.h"
#include "MessageBox.h"

namespace
{
constexpr int kRangeStart = 1000;
constexpr int kRangeEnd = 2000;
} // namespace

CXPointListEditor::CXPointListEditor()
{
    SetRange(kRangeStart, kRangeEnd);
    MarkAllFree();
}

void CXPointListEditor::Reset()
{
    CCfgBaseEditor::Reset();
    headers_.clear();
    // Ids of the dropped headers become free again, so reading the same object a second time can
    // claim the same ids.
    MarkAllFree();
}

bool CXPointListEditor::IsEmpty() const
{
    return headers_.empty() && CCfgBaseEditor::IsEmpty();
}

CXPointListHdr* CXPointListEditor::Header(int index) const
{
    if (index < 0 || index >= HeaderCount())
        return nullptr;
    return headers_[static_cast<size_t>(index)].get();
}

int CXPointListEditor::ReadObject(CQvlDataStore& store, const std::string& name)
{
    Reset();
    const int found = CCfgBaseEditor::ReadObject(store, name);
    // Any result other than 1, or an object without bytes, leaves the editor empty and passes the
    // base result on.
    if (found != 1 || Bytes().empty())
        return found;
    try
    {
        CArchive archive(Bytes());
        Serialize(archive);
    }
    catch (const CArchiveException& error)
    {
        // Only a refused format brings up a message; any other archive error, such as an early
        // end, ends the read quietly. Either way the base result is returned.
        if (error.GetCause() == CArchiveException::badFormat)
            ShowMessageBox(error.what(), MB_OK);
    }
    return found;
}

int CXPointListEditor::WriteObject(CQvlDataStore& store, const std::string& name, const std::string& type)
{
    CArchive archive;
    Serialize(archive);
    // The base class writes the bytes it holds, so they must be replaced before its WriteObject
    // runs.
    SetBytes(archive.Bytes());
    return CCfgBaseEditor::WriteObject(store, name, type);
}

void CXPointListEditor::Serialize(CArchive& archive)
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
        auto header = std::make_unique<CXPointListHdr>();
        CXPointListHdr* reading = header.get();
        // The header joins the vector before it is read, so that lists already loaded into it
        // survive an exception thrown further on.
        headers_.push_back(std::move(header));
        reading->Serialize(archive, *this);
    }
}

CXPointList* CXPointListEditor::FindList(int kind) const
{
    for (const auto& header : headers_)
    {
        if (header->kind != CXPointListHdr::kListKind)
            continue;
        for (int index = 0; index < header->ListCount(); ++index)
            if (header->List(index)->kind == kind)
                return header->List(index);
    }
    return nullptr;
}

void CXPointListEditor::StoreList(int kind, const std::vector<std::pair<std::string, int>>& rows)
{
    CXPointList* list = FindList(kind);
    if (!list)
    {
        if (headers_.empty())
        {
            auto header = std::make_unique<CXPointListHdr>();
            header->id = AllocId();
            headers_.push_back(std::move(header));
        }
        headers_.front()->AddList(std::make_unique<CXPointList>());
        list = headers_.front()->List(headers_.front()->ListCount() - 1);
    }
    // Sets entryCount to the number of rows, which the SetItem calls below do not do. It also
    // resets the list's id, flag, name and text.
    list->SetKindAndSize(kind, static_cast<int>(rows.size()));
    list->RemoveAll();
    for (size_t row = 0; row < rows.size(); ++row)
        list->SetItem(static_cast<int>(row), rows[row].first, rows[row].second);
}
