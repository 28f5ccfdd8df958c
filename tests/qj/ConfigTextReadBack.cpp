/*
 * Runs zebqjConfig's C reader over a text held in memory and keeps what it stored, checking that
 * each stored record survives a decode and a new encode. Read clears the last result, lends the
 * reader a pool, captures what it prints and hands the filled encoding to TakeObjects, which walks
 * the table of contents and copies headers and entries out. A mismatch on the way is put into
 * fault_, and Read succeeds only when that stays empty. Find then points into objects_, as OfType
 * does, so their results hold only until the next Read.
 */
#include "ConfigTextReadBack.h"

extern "C"
{
#include "configReader.h"
#include "zebqjConfig.h"
}

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <unistd.h>

// The program-wide state that zebqjConfig's entry owns: these tests stand
// in for that program when they call its reader.
volatile sig_atomic_t runFlag = 1;
uint32_t debugLevel = 0;

namespace
{

// Sends what the reader prints into a file of its own while it lives.
class ConsoleCapture
{
public:
    // dup keeps a second descriptor on the real console; without it nothing could bring the
    // console back once dup2 has replaced STDOUT_FILENO.
    ConsoleCapture() : file_(std::tmpfile()), saved_(dup(STDOUT_FILENO))
    {
        if (file_ == nullptr || saved_ < 0)
            throw std::runtime_error("cannot capture the reader's console");
        // Text already buffered in stdout belongs to the console, so it must leave before the
        // switch or it would turn up in the capture.
        std::fflush(stdout);
        dup2(fileno(file_), STDOUT_FILENO);
    }
    ~ConsoleCapture()
    {
        // Does nothing when Text has already restored the console; it matters when the scope is
        // left before Text was called.
        Restore();
        std::fclose(file_);
    }
    // A copy would close the same file and the same saved descriptor a second time.
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Ends the capture as well as reading it: what is printed afterwards goes to the console
    // again. The rewind is needed because stdout's writes moved the file offset that file_ shares.
    std::string Text()
    {
        Restore();
        std::string text;
        std::rewind(file_);
        // c is an int so that a byte 0xFF in the output is not taken for EOF.
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_))
            text += static_cast<char>(c);
        return text;
    }

private:
    // saved_ doubles as the state: -1 means the console is back, which makes a second call
    // harmless.
    void Restore()
    {
        if (saved_ < 0)
            return;
        // What the reader left in stdout's buffer has to reach the capture file before the
        // descriptor points to the console again.
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
    }

    FILE* file_;
    int saved_;
};

// Decodes one entry record and encodes it again; true when the bytes are
// the same.
template <typename Record, void (*Decode)(const uint8_t*, Record*), void (*Encode)(const Record*, uint8_t*)>
bool Reencodes(const std::vector<uint8_t>& entry)
{
    Record record{};
    Decode(entry.data(), &record);
    // The 0xEE filling exposes bytes that Encode leaves unwritten, since they then differ from the
    // entry unless it holds 0xEE there too. The entry must be as long as the encoded record,
    // because Encode gets no length.
    std::vector<uint8_t> again(entry.size(), 0xEE);
    Encode(&record, again.data());
    return again == entry;
}

using EntryCheck = bool (*)(const std::vector<uint8_t>&);

// The record of each object type, as the pool lays them out.
const std::map<uint16_t, EntryCheck> kEntryChecks = {
    {CONFIG_OBJECT_TYPE_MAPDATA,
     Reencodes<CONFIGDATA_PANELMAP_ELEMENT, ConfigDataPanelMapDecode, ConfigDataPanelMapEncode>},
    {CONFIG_OBJECT_TYPE_SOURCETABLE_DATA,
     Reencodes<CONFIGDATA_ROUTER_DEVICE_ELEMENT, ConfigDataRouterDeviceDecode, ConfigDataRouterDeviceEncode>},
    {CONFIG_OBJECT_TYPE_DESTTABLE_DATA,
     Reencodes<CONFIGDATA_ROUTER_DEVICE_ELEMENT, ConfigDataRouterDeviceDecode, ConfigDataRouterDeviceEncode>},
    {CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL,
     Reencodes<CONFIGDATA_LOGICALMENU_CONTROL, ConfigDataLogicalMenuDecode, ConfigDataLogicalMenuEncode>},
    {CONFIG_OBJECT_TYPE_LOGICAL_PANEL,
     Reencodes<CONFIGDATA_LOGICALMENU_DATA, ConfigDataLogicalPanelDecode, ConfigDataLogicalPanelEncode>},
    {CONFIG_OBJECT_TYPE_PANEL_MENU,
     Reencodes<CONFIGDATA_PANELMENU_DATA, ConfigDataPanelMenuDecode, ConfigDataPanelMenuEncode>},
    {CONFIG_OBJECT_TYPE_PANEL_MENU_LIST,
     Reencodes<CONFIGDATA_PANELMENU_LIST_ENTRY, ConfigDataPanelMenuListDecode, ConfigDataPanelMenuListEncode>},
    {CONFIG_OBJECT_TYPE_ROUTER_GROUP_NAMES,
     Reencodes<CONFIGDATA_ROUTER_GROUPNAME_ENTRY, ConfigDataGroupNameDecode, ConfigDataGroupNameEncode>},
    {CONFIG_OBJECT_TYPE_ROUTER_LEVELS,
     Reencodes<CONFIGDATA_ROUTER_LEVEL_ENTRY, ConfigDataLevelDecode, ConfigDataLevelEncode>},
    {CONFIG_OBJECT_TYPE_COLORTABLE,
     Reencodes<CONFIGDATA_COLORTABLE_ENTRY, ConfigDataColorTableDecode, ConfigDataColorTableEncode>},
};

// A type without a row in kEntryChecks is checked as a device lookup record, so a new type with
// another layout needs its own row.
bool EntryReencodes(uint16_t type, const std::vector<uint8_t>& entry)
{
    const auto check = kEntryChecks.find(type);
    return check != kEntryChecks.end() ? check->second(entry)
                                       : Reencodes<CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY, ConfigDataDeviceLookupDecode,
                                                   ConfigDataDeviceLookupEncode>(entry);
}

} // namespace

bool ConfigTextReadBack::Read(const std::string& text)
{
    objects_.clear();
    fault_.clear();
    // The encoding only borrows this memory, so the pool has to live until TakeObjects has copied
    // the objects out.
    std::vector<uint8_t> pool(FLASH_POOL_WRITE_SIZE, 0xFF);
    FLASH_STRUCT_ENCODING_DATA encoding{};
    encoding.cfgDataPool = pool.data();
    encoding.cfgDataPoolSize = FLASH_POOL_WRITE_SIZE;
    FlashConfigInit(&encoding);
    // fmemopen wants a writable buffer, hence the copy; it must outlive the file opened on it.
    std::string bytes = text;
    FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    if (file == nullptr)
        throw std::runtime_error("cannot open the text as a file");
    int read = 0;
    {
        // The block keeps the capture to the reader's call, so that later test output is not
        // swallowed.
        ConsoleCapture capture;
        read = ReadConfigFile(0, &encoding, file);
        console_ = capture.Text();
    }
    std::fclose(file);
    // The objects are still taken after a failed read, so a test can see how far the reader came.
    // A mismatch found there replaces this message, but the result stays false.
    if (read != 1)
        fault_ = "the reader did not reach the end of the data";
    TakeObjects(encoding);
    return fault_.empty();
}

void ConfigTextReadBack::TakeObjects(const FLASH_STRUCT_ENCODING_DATA& encoding)
{
    for (uint16_t index = 0; index < encoding.flashToc.flashTocNextIndex; ++index)
    {
        const FLASH_TOC_ENTRY& toc = encoding.flashToc.entries[index];
        const uint8_t* stored = encoding.cfgDataPool + toc.headerOffset;
        Object object;
        ConfigObjectHeaderDecode(stored, &object.header);
        uint8_t header[FLASH_OBJECT_HEADER_SIZE];
        ConfigObjectHeaderEncode(&object.header, header);
        if (!std::equal(header, header + FLASH_OBJECT_HEADER_SIZE, stored))
            fault_ = "the header of object " + std::to_string(index) + " encodes to other bytes";
        // An element size of 0 yields no entries; the test for it in the loop also prevents a step
        // of 0 that would never end. With a size of 8 and toc.size 20, entries start at 0 and 8,
        // and the last 4 bytes form none.
        const size_t size = parseConfigTypeAllocationTable[toc.type].elementSize;
        const uint8_t* entries = encoding.cfgDataPool + toc.entriesOffset;
        for (size_t at = 0; size > 0 && at + size <= toc.size; at += size)
        {
            object.entries.emplace_back(entries + at, entries + at + size);
            if (!EntryReencodes(toc.type, object.entries.back()))
                fault_ = "an entry of object " + std::to_string(index) + " encodes to other bytes";
        }
        objects_.push_back(std::move(object));
    }
}

const ConfigTextReadBack::Object* ConfigTextReadBack::Find(uint16_t type, uint16_t id) const
{
    for (const Object& object : objects_)
        if (object.header.type == type && object.header.UniQID == id)
            return &object;
    return nullptr;
}

std::vector<const ConfigTextReadBack::Object*> ConfigTextReadBack::OfType(uint16_t type) const
{
    std::vector<const Object*> found;
    for (const Object& object : objects_)
        if (object.header.type == type)
            found.push_back(&object);
    return found;
}
