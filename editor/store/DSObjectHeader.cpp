/*
 * Turns an object header into the bytes of its store entry and back, and answers ownership and
 * handle-list questions for code that edits headers. Encode appends the fields through the small
 * Put helpers; Decode takes them off in the same order through a FieldReader whose position only
 * moves forward. Nothing in the bytes tags a field, so the two sequences must be changed together.
 */
#include "DSObjectHeader.h"

#include "ByteOrder.h"
#include "DSDatabase.h"

#include <algorithm>
#include <cstring>

namespace
{

void PutNumber(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t bytes[4];
    ByteOrder::PutBE32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

// The closing zero is the only length mark, so a text holding a zero byte would be cut there by
// the reader and its rest taken for the next field.
void PutText(std::vector<uint8_t>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

void PutList(std::vector<uint8_t>& out, const std::vector<DSHandle>& list)
{
    PutNumber(out, uint32_t(list.size()));
    for (const DSHandle& handle : list)
    {
        PutNumber(out, uint32_t(handle.header));
        PutNumber(out, uint32_t(handle.data));
    }
}

// Reads fields in order and fails, without reading, once one would run past
// the end.
class FieldReader
{
public:
    explicit FieldReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    bool Number(uint32_t& value)
    {
        // at_ never passes the size, so this unsigned subtraction cannot wrap.
        if (bytes_.size() - at_ < 4)
            return false;
        value = ByteOrder::GetBE32(bytes_.data() + at_);
        at_ += 4;
        return true;
    }

    bool Byte(uint8_t& value)
    {
        if (at_ >= bytes_.size())
            return false;
        value = bytes_[at_++];
        return true;
    }

    bool Text(std::string& text)
    {
        const uint8_t* start = bytes_.data() + at_;
        const void* zero = std::memchr(start, 0, bytes_.size() - at_);
        if (zero == nullptr)
            return false;
        size_t length = size_t(static_cast<const uint8_t*>(zero) - start);
        text.assign(reinterpret_cast<const char*>(start), length);
        at_ += length + 1;
        return true;
    }

    bool List(std::vector<DSHandle>& list)
    {
        uint32_t count = 0;
        // Dividing the bytes left avoids an overflow of count * 8 and stops a damaged count before
        // the resize: with 20 bytes left, a count of 2 passes and 3 fails. It also guarantees that
        // the Number calls below succeed.
        if (!Number(count) || (bytes_.size() - at_) / 8 < count)
            return false;
        list.resize(count);
        for (DSHandle& handle : list)
        {
            uint32_t header = 0;
            uint32_t data = 0;
            Number(header);
            Number(data);
            handle = DSHandle{int32_t(header), int32_t(data)};
        }
        return true;
    }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

} // namespace

std::vector<uint8_t> DSObjectHeader::Encode() const
{
    std::vector<uint8_t> out;
    PutNumber(out, uint32_t(handle.header));
    PutNumber(out, uint32_t(handle.data));
    out.push_back(uint8_t(kind));
    PutText(out, type);
    PutText(out, name);
    out.push_back(owned != 0 ? 1 : 0);
    PutText(out, owner);
    PutNumber(out, uint32_t(workingEntry));
    PutList(out, pendingLinks);
    PutList(out, usedBy);
    PutList(out, links);
    return out;
}

// The texts and lists go straight into the members, so after a false the header may be partly
// filled; the handle, kind, owned flag and working entry are set only on success. Bytes after the
// last list are ignored.
bool DSObjectHeader::Decode(const std::vector<uint8_t>& bytes)
{
    FieldReader reader(bytes);
    uint32_t header = 0;
    uint32_t data = 0;
    uint32_t working = 0;
    uint8_t kindByte = 0;
    uint8_t ownedByte = 0;
    if (!reader.Number(header) || !reader.Number(data) || !reader.Byte(kindByte) || !reader.Text(type) ||
        !reader.Text(name) || !reader.Byte(ownedByte) || !reader.Text(owner) || !reader.Number(working) ||
        !reader.List(pendingLinks) || !reader.List(usedBy) || !reader.List(links))
        return false;
    handle = DSHandle{int32_t(header), int32_t(data)};
    kind = kindByte;
    owned = ownedByte;
    workingEntry = int32_t(working);
    return true;
}

bool DSObjectHeader::IsOwnedBy(const std::string& who) const
{
    // The flag comes before the text: with owned 0 nobody matches, whatever owner holds.
    return owned != 0 && DSDatabase::UpperAscii(owner) == DSDatabase::UpperAscii(who);
}

bool DSObjectHeader::RemoveAll(std::vector<DSHandle>& list, const DSHandle& handle)
{
    return std::erase(list, handle) > 0;
}

bool DSObjectHeader::AddOnce(std::vector<DSHandle>& list, const DSHandle& handle)
{
    if (Contains(list, handle))
        return false;
    list.push_back(handle);
    return true;
}

bool DSObjectHeader::Contains(const std::vector<DSHandle>& list, const DSHandle& handle)
{
    return std::find(list.begin(), list.end(), handle) != list.end();
}
