/*
 * Makes an installation and a panel from a seed, saves the panel through the editor, has
 * CQJConfigurator write it as text and decodes that text with ConfigTextReadBack. MakeInstallation
 * must run before MakePanel, which assigns the devices it made to keys; WriteText then loads the
 * saved panel by its device name. The Compare methods set the decoded objects against the copies
 * kept in the fixture, and gather mismatches in one Differences, so that a failing seed reports
 * them together.
 */
#include "CJR4LineReader.h"
#include "CQJConfigurator.h"
#include "ConfigTextReadBack.h"
#include "QJTypedNames.h"
#include "QJPanelFixture.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>
#include <map>
#include <sstream>

// Property: a QJ panel whose names hold whatever users type (blanks at the
// ends, separators, quotes, brackets, Windows-1252 letters) comes out of
// zebqjConfig's reader as the editor made it, within the widths the flash
// records keep. Names the editor refuses where they are typed are never
// made.

namespace
{

constexpr int kSeeds = 300;
constexpr int kMaxKeysPerMenu = 6;
constexpr size_t kRecordName = 80;
constexpr size_t kRecordDescription = 120;
// One less than the field's width, which leaves room for the terminating zero.
constexpr size_t kFlashName = FLASH_OBJECT_NAME_WIDTH - 1;
constexpr size_t kFlashDescription = FLASH_OBJECT_DESC_WIDTH - 1;
constexpr size_t kFlashLabel = FLASH_LABEL_WIDTH - 1;
constexpr size_t kText8 = 8;
constexpr size_t kText4 = 4;

// Keeps at most width leading bytes: "ABCDEFGHIJ" cut to 8 gives "ABCDEFGH", and a shorter text
// comes back whole.
std::string Cut(const std::string& text, size_t width)
{
    return text.substr(0, std::min(text.size(), width));
}

// Strips spaces from the end only, so "  A  " becomes "  A" and a text of nothing but spaces
// becomes empty.
std::string WithoutTrailingBlanks(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Raises the first eight characters and leaves the rest as typed: "camera one" becomes "CAMERA
// One", where the O is the eighth character.
std::string UpperFirstEight(std::string text)
{
    // The cast to unsigned char matters for Windows-1252 letters: where char is signed they are
    // negative, and toupper is undefined for such values.
    for (size_t index = 0; index < text.size() && index < kText8; ++index)
        text[index] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[index])));
    return text;
}

// An assigned key as the test made it. The function is 5 for a source and 6 for a destination, and
// deviceKey is looked up in the device map of that kind.
struct TypedKey
{
    int position;
    int function;
    int deviceKey;
    // Primary, secondary and auxiliary text, in the order in which CompareKeys reads text8_1 to
    // text8_3.
    std::array<std::string, 3> texts;
};

struct TypedMenu
{
    int id;
    std::string name;
    std::string description;
    std::string topLabel;
    std::string bottomLabel;
    // Not owned; it points to one of the catalogue's layouts collected in SetUp.
    const CCfgLayout* layout;
    // Ascending by position and without duplicates, because CompareKeys pairs them with the
    // decoded controls by index.
    std::vector<TypedKey> keys;
};

// A bin or a category. The members are device keys in ascending order, and CompareLists expects
// them back in that order.
struct TypedList
{
    int id;
    std::string name;
    std::vector<int> members;
};

// Collects what the reader did not get back as it was made.
class Differences
{
public:
    void Expect(const std::string& what, const std::string& read, const std::string& made)
    {
        // The brackets make blanks at either end visible in the message.
        if (read != made)
            text_ << what << ": read [" << read << "] made [" << made << "]\n";
    }
    void Expect(const std::string& what, long read, long made)
    {
        if (read != made)
            text_ << what << ": read " << read << " made " << made << "\n";
    }
    void Missing(const std::string& what) { text_ << what << ": not read back\n"; }
    // Stays empty as long as nothing differed, which is what the test checks for.
    std::string Text() const { return text_.str(); }

private:
    std::ostringstream text_;
};

// The parameter is the model name. The layouts are collected once per test, while the installation
// and the lists of made objects are replaced for each seed, so that nothing from one seed is
// compared with the next.
class QJConfigTextRoundTrip : public QJPanelFixture, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        // The lambda looks at installation_ when it is called, so it hands out the current seed's
        // installation although it is set only once. Until MakeInstallation has run it gives null.
        CCfgQJ32Editor::SetInstallationProvider([this] { return installation_.get(); });
        const int code = CCfgLayout::ModelCode(GetParam());
        for (int h = 0; h < catalogue.HeaderCount(); ++h)
            for (int index = 0; index < catalogue.Header(h)->LayoutCount(); ++index)
            {
                const CCfgLayout* layout = catalogue.Header(h)->Layout(index);
                // Layouts 8 and 17, and those named "Existing", are kept out of the list from
                // which MakeMenu draws.
                const bool navigation = layout->number == 8 || layout->number == 17;
                if (layout->modelCode == code && !navigation && layout->name != "Existing")
                    layouts_.push_back(layout);
            }
        // MakeMenu draws an index below the size of this list, so it needs at least one layout.
        ASSERT_FALSE(layouts_.empty());
    }

    void MakeInstallation(QJTypedNames& typed);
    void AddDevices(QJTypedNames& typed, CSrcDestDeviceList& list, std::map<int, CSrcDestDeviceDef>& made);
    std::vector<TypedList> AddLists(QJTypedNames& typed, bool sources, bool bins);
    void MakePanel(QJTypedNames& typed, const std::string& device);
    TypedMenu MakeMenu(QJTypedNames& typed, CCfgMenu& menu, int id);
    std::string WriteText(const std::string& device);

    void CompareMenus(const ConfigTextReadBack& read, Differences& differences) const;
    void CompareKeys(const TypedMenu& menu, const ConfigTextReadBack::Object& object, Differences& differences) const;
    void CompareDevices(const ConfigTextReadBack& read, bool sources, Differences& differences) const;
    void CompareTables(const ConfigTextReadBack& read, Differences& differences) const;
    void CompareColours(const ConfigTextReadBack& read, Differences& differences) const;
    void CompareLists(const ConfigTextReadBack& read, const std::vector<TypedList>& lists, uint16_t type,
                      const char* label, Differences& differences) const;

    std::unique_ptr<CJR4Editor> installation_;
    std::vector<const CCfgLayout*> layouts_;
    std::vector<LevelConfigData> levels_;
    std::vector<GroupName> groups_;
    // Keyed by device key. The sorted order of the map carries over to the list members that
    // AddLists draws from it.
    std::map<int, CSrcDestDeviceDef> sources_;
    std::map<int, CSrcDestDeviceDef> destinations_;
    std::vector<TypedList> sourceBins_;
    std::vector<TypedList> destinationBins_;
    std::vector<TypedList> sourceCategories_;
    std::vector<TypedList> destinationCategories_;
    std::vector<TypedMenu> menus_;
};

// Replaces the installation and the copies kept of it. The devices must come before the bins and
// categories, whose members are drawn from the two device maps.
void QJConfigTextRoundTrip::MakeInstallation(QJTypedNames& typed)
{
    installation_ = std::make_unique<CJR4Editor>();
    levels_.clear();
    // The bound is drawn again on each pass. The first level is always made, since the bound is at
    // least 1, and a fifth never, since it is at most 4.
    for (int number = 1; number <= 1 + typed.Below(4); ++number)
    {
        LevelConfigData level;
        level.number = number;
        level.name = typed.LevelName();
        level.signalType = typed.Below(4);
        installation_->AddLevel(level);
        levels_.push_back(level);
    }
    groups_.clear();
    for (int count = typed.Below(4); count > 0; --count)
    {
        // Each group draws its id from a block of 300 of its own, so ids cannot repeat: the third
        // group with a draw of 45 gets 2 * 300 + 45 = 645. CompareTables relies on that when it
        // finds groups by id.
        GroupName group{static_cast<int>(groups_.size()) * 300 + typed.Below(300), typed.GroupName(), typed.Below(4)};
        installation_->AddGroup(group);
        groups_.push_back(group);
    }
    AddDevices(typed, installation_->Sources(), sources_);
    AddDevices(typed, installation_->Destinations(), destinations_);
    sourceBins_ = AddLists(typed, true, true);
    destinationBins_ = AddLists(typed, false, true);
    sourceCategories_ = AddLists(typed, true, false);
    destinationCategories_ = AddLists(typed, false, false);
    // The ids drawn here can repeat and no copy is kept; CompareColours takes the installation's
    // own list as what was made.
    for (int count = typed.Below(4); count > 0; --count)
        installation_->SetDefaultColour(
            CCfgColorAttrb(typed.Below(40), typed.AnyText(12), typed.Below(30), typed.Below(30)));
}

// Makes one to five devices and records in made just those that the list accepted, so a refused
// device is not expected in the text.
void QJConfigTextRoundTrip::AddDevices(QJTypedNames& typed, CSrcDestDeviceList& list,
                                       std::map<int, CSrcDestDeviceDef>& made)
{
    made.clear();
    for (int count = 1 + typed.Below(5); count > 0; --count)
    {
        CSrcDestDeviceDef device;
        // The block of 100 moves on with each accepted device, which keeps the keys unique: after
        // two accepted devices a draw of 37 gives 237. After a refusal the next device draws from
        // the same block.
        device.key = static_cast<int>(made.size()) * 100 + typed.Below(100);
        device.inUse = 1;
        device.longName = typed.DeviceName8();
        device.shortName = typed.DeviceName4();
        // Levels beyond the first four stay at -1. The four get -1 to 2, and CompareDevices counts
        // -1 as a level the device does not have.
        device.levels.fill(-1);
        for (int level = 0; level < 4; ++level)
            device.levels[static_cast<size_t>(level)] = typed.Below(4) - 1;
        if (list.AddDevice(device) >= 0)
            made[device.key] = device;
    }
    list.SetChangeCounter(list.GetChangeCounter() + 1);
}

// Makes up to two lists of one of four kinds, chosen by the two flags, and returns them as they
// are expected back from the text.
std::vector<TypedList> QJConfigTextRoundTrip::AddLists(QJTypedNames& typed, bool sources, bool bins)
{
    const std::map<int, CSrcDestDeviceDef>& devices = sources ? sources_ : destinations_;
    std::vector<TypedList> lists;
    for (int count = typed.Below(3); count > 0; --count)
    {
        // Source bins start at 100, source categories at 150, destination bins at 200 and
        // destination categories at 250. With at most two lists of a kind the ranges never meet;
        // the second destination category gets 200 + 50 + 1 = 251.
        const int id = (sources ? 100 : 200) + (bins ? 0 : 50) + static_cast<int>(lists.size());
        TypedList list{id, typed.ListName(bins), {}};
        CMembershipList& members =
            bins ? (sources ? installation_->SourceBinMembers() : installation_->DestBinMembers())
                 : (sources ? installation_->SourceCategoryMembers() : installation_->DestCategoryMembers());
        // About half of the devices are tried, and a key is recorded only if AddMember took it. A
        // list may end up with no members.
        for (const auto& [key, device] : devices)
            if (typed.Below(2) == 0 && members.AddMember(id, key))
                list.members.push_back(key);
        if (bins)
        {
            // The name is copied back after the call, so if adding the bin alters it, the altered
            // name is the one expected. Categories are treated the same way below.
            BinSrcName bin{static_cast<int>(lists.size()), list.name, id};
            sources ? installation_->AddSourceBin(bin) : installation_->AddDestBin(bin);
            list.name = bin.name;
        }
        else
        {
            // A category carries its id on its own side and -1 on the other.
            CategoryName category{id, list.name, sources ? id : -1, sources ? -1 : id};
            installation_->AddCategory(category);
            list.name = category.name;
        }
        lists.push_back(list);
    }
    return lists;
}

// Builds the panel in a local model that ends with this method. What WriteText loads later is the
// copy stored by SaveNewPanel under the same device name and model.
void QJConfigTextRoundTrip::MakePanel(QJTypedNames& typed, const std::string& device)
{
    CCfgQJ32Editor model(GetParam());
    Attach(model);
    model.SetName(device);
    model.AddPanel(device);
    menus_.clear();
    // One to three menus, with ids 10 apart. The step leaves room for the keys object, which is
    // looked up at the menu's id plus 2: menu 2110 has its keys in 2112.
    for (int slot = 0; slot < 1 + typed.Below(3); ++slot)
        menus_.push_back(MakeMenu(typed, *model.GetFirstPanel()->Menu(slot), 2100 + 10 * slot));
    ASSERT_EQ(model.SaveNewPanel(device, GetParam()), 1);
}

// Fills one menu of the model and returns the same values as the expected record, with the texts
// still at full length; cutting is left to the comparison.
TypedMenu QJConfigTextRoundTrip::MakeMenu(QJTypedNames& typed, CCfgMenu& menu, int id)
{
    const CCfgLayout* layout = layouts_[static_cast<size_t>(typed.Below(static_cast<int>(layouts_.size())))];
    // A braced list is evaluated from left to right, so the texts are drawn in a fixed order and a
    // seed gives the same menu again.
    TypedMenu made{id, typed.MenuName(), typed.MenuDescription(), typed.MenuLabel(), typed.MenuLabel(), layout, {}};
    SetMenu(menu, id, made.name, layout->number);
    menu.description = made.description;
    menu.topLabel = made.topLabel;
    menu.bottomLabel = made.bottomLabel;
    // Keys are placed in the first partition only, and within its first 16 positions even where
    // the layout has more.
    const int keys = std::min(layout->m_validpartition[0].keyCount, 16);
    std::vector<int> positions;
    for (int count = typed.Below(kMaxKeysPerMenu + 1); count > 0; --count)
        positions.push_back(typed.Below(keys));
    // Sorting has to come first, since unique removes only neighbouring duplicates. Draws of 5, 2
    // and 5 leave positions 2 and 5, so a menu can have fewer keys than were drawn, or none.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    for (const int position : positions)
    {
        const bool source = typed.Below(2) == 0;
        const std::map<int, CSrcDestDeviceDef>& devices = source ? sources_ : destinations_;
        // A map has no index access, so the iterator is moved on by the drawn number of devices.
        auto device = devices.begin();
        std::advance(device, typed.Below(static_cast<int>(devices.size())));
        TypedKey key{position, source ? 5 : 6, device->first, {typed.KeyText(), typed.KeyText(), typed.KeyText()}};
        CCfgControls& control = *menu.Partition(0)->Control(position);
        control.function = key.function;
        control.deviceKey = key.deviceKey;
        control.attributes.primaryText = key.texts[0];
        control.attributes.secondaryText = key.texts[1];
        control.attributes.auxText = key.texts[2];
        made.keys.push_back(key);
    }
    return made;
}

// Loads the saved panel afresh and returns its configuration text. A failed step is recorded and
// the text returned as it stands.
std::string QJConfigTextRoundTrip::WriteText(const std::string& device)
{
    CVarcConfigAPI api;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_EQ(api.Load(device, GetParam()), 1);
    // A fixed time in place of the clock keeps the run's date out of the text. The day is set
    // because tm_mday counts from 1, so a zeroed value would not be a valid date.
    std::tm local{};
    local.tm_year = 126;
    local.tm_mday = 1;
    std::string text;
    std::string refusal;
    EXPECT_TRUE(CQJConfigurator().BuildText(api, device, local, text, refusal)) << refusal;
    return text;
}

// Looks up each made menu by id and then its keys object. If either is absent it is noted and the
// next menu follows.
void QJConfigTextRoundTrip::CompareMenus(const ConfigTextReadBack& read, Differences& differences) const
{
    for (const TypedMenu& menu : menus_)
    {
        const std::string where = "menu " + std::to_string(menu.id);
        const ConfigTextReadBack::Object* object = read.Find(CONFIG_OBJECT_TYPE_PANEL_MENU, menu.id);
        if (object == nullptr)
        {
            differences.Missing(where);
            continue;
        }
        const FLASH_OBJECT_HEADER& header = object->header;
        // Two cuts in a row, as the record's width applies before the flash field's; the narrower
        // of the two decides.
        differences.Expect(where + " name", header.name, Cut(Cut(menu.name, kRecordName), kFlashName));
        differences.Expect(where + " description", header.description,
                           Cut(Cut(menu.description, kRecordDescription), kFlashDescription));
        // The top label is expected in the first button label and the bottom label in the third;
        // the second is not compared.
        differences.Expect(where + " top label", header.buttonLabel[0], Cut(menu.topLabel, kText8));
        differences.Expect(where + " bottom label", header.buttonLabel[2], Cut(menu.bottomLabel, kText8));
        const ConfigTextReadBack::Object* keys = read.Find(CONFIG_OBJECT_TYPE_LOGICAL_MENU_CONTROL, menu.id + 2);
        if (keys == nullptr)
        {
            differences.Missing(where + " keys");
            continue;
        }
        // The full menu name goes into this title, and only the finished title is cut. A long menu
        // name can therefore push the partition name out.
        const std::string keysName = "Menu: " + menu.name + ": " + menu.layout->GetPartitionName(0);
        differences.Expect(where + " keys name", keys->header.name, Cut(Cut(keysName, kRecordName), kFlashName));
        CompareKeys(menu, *keys, differences);
    }
}

void QJConfigTextRoundTrip::CompareKeys(const TypedMenu& menu, const ConfigTextReadBack::Object& object,
                                        Differences& differences) const
{
    std::vector<CONFIGDATA_LM_CONTROL> controls;
    for (const std::vector<uint8_t>& bytes : object.entries)
    {
        CONFIGDATA_LOGICALMENU_CONTROL entry{};
        ConfigDataLogicalMenuDecode(bytes.data(), &entry);
        // Entries of other types are passed over, so the count below covers key assignments alone.
        if (entry.lmType == LM_TYPE_CONTROL)
            controls.push_back(entry.u.control);
    }
    const std::string where = "menu " + std::to_string(menu.id) + " key ";
    // A difference in number is noted here; the loop then stops at the shorter list and still
    // compares the keys both have.
    differences.Expect(where + "count", static_cast<long>(controls.size()), static_cast<long>(menu.keys.size()));
    for (size_t index = 0; index < std::min(controls.size(), menu.keys.size()); ++index)
    {
        const TypedKey& key = menu.keys[index];
        const CONFIGDATA_LM_CONTROL& control = controls[index];
        const std::string at = where + std::to_string(key.position);
        differences.Expect(at + " position", control.LbuttonIndex, key.position);
        differences.Expect(at + " function", control.functionCommand, key.function);
        differences.Expect(at + " device", static_cast<long>(control.dataSourceLookupKey), key.deviceKey);
        const char* const read[] = {control.text8_1, control.text8_2, control.text8_3};
        // The expected text is trimmed, then cut, then stripped again, because the cut itself can
        // leave blanks at the end: "CAMERA  12" is cut to "CAMERA  " and expected as "CAMERA".
        for (size_t line = 0; line < 3; ++line)
        {
            // The reader drops a caption's trailing blanks; the editor takes
            // the leading ones too, so that a caption typed between blanks
            // stays centred on the key.
            const std::string shown = WithoutTrailingBlanks(Cut(CJR4LineReader::Trim(key.texts[line]), kText8));
            differences.Expect(at + " text " + std::to_string(line + 1), read[line], shown);
            // The menu's label shows its first key's texts.
            if (index == 0)
                differences.Expect(where + "label " + std::to_string(line + 1),
                                   WithoutTrailingBlanks(object.header.buttonLabel[line]), shown);
        }
    }
}

// Compares the source table, object 10, or the destination table, object 11, with the devices
// made. Entries are matched by key, so their order in the table does not matter.
void QJConfigTextRoundTrip::CompareDevices(const ConfigTextReadBack& read, bool sources, Differences& differences) const
{
    const std::map<int, CSrcDestDeviceDef>& devices = sources ? sources_ : destinations_;
    const ConfigTextReadBack::Object* object =
        read.Find(sources ? CONFIG_OBJECT_TYPE_SOURCETABLE_DATA : CONFIG_OBJECT_TYPE_DESTTABLE_DATA, sources ? 10 : 11);
    const std::string where = sources ? "source " : "destination ";
    if (object == nullptr)
        return differences.Missing(where + "table");
    differences.Expect(where + "count", static_cast<long>(object->entries.size()), static_cast<long>(devices.size()));
    // The loop walks what was read, so a made device that is simply absent shows up only in the
    // count above.
    for (const std::vector<uint8_t>& bytes : object->entries)
    {
        CONFIGDATA_ROUTER_DEVICE_ELEMENT entry{};
        ConfigDataRouterDeviceDecode(bytes.data(), &entry);
        const auto made = devices.find(entry.varcIndex);
        const std::string at = where + std::to_string(entry.varcIndex);
        if (made == devices.end())
        {
            differences.Missing(at + " as made");
            continue;
        }
        differences.Expect(at + " name", entry.text8, Cut(made->second.longName, kText8));
        differences.Expect(at + " short name", entry.text4, Cut(made->second.shortName, kText4));
        // Bit n stands for level n and is set where the device has a value of 0 or more. Levels 0,
        // -1, 2, -1 give bits 0 and 2, that is 1 + 4 = 5.
        long levels = 0;
        for (size_t level = 0; level < made->second.levels.size(); ++level)
            levels |= made->second.levels[level] >= 0 ? 1L << level : 0;
        differences.Expect(at + " levels", static_cast<long>(entry.activeLevelBits), levels);
    }
}

void QJConfigTextRoundTrip::CompareTables(const ConfigTextReadBack& read, Differences& differences) const
{
    const ConfigTextReadBack::Object* levels = read.Find(CONFIG_OBJECT_TYPE_ROUTER_LEVELS, 17);
    if (levels == nullptr || levels->entries.size() != levels_.size())
        differences.Missing("level table");
    // A wrong number of entries is reported above but does not end the comparison. The null test
    // stands first in the condition, so a missing table is not dereferenced. Levels are paired by
    // position, groups below by id.
    for (size_t index = 0; levels != nullptr && index < std::min(levels->entries.size(), levels_.size()); ++index)
    {
        CONFIGDATA_ROUTER_LEVEL_ENTRY entry{};
        ConfigDataLevelDecode(levels->entries[index].data(), &entry);
        differences.Expect("level " + std::to_string(index + 1), entry.text8, Cut(levels_[index].name, kText8));
    }
    const ConfigTextReadBack::Object* groups = read.Find(CONFIG_OBJECT_TYPE_ROUTER_GROUP_NAMES, 16);
    if (groups == nullptr || groups->entries.size() != groups_.size())
        differences.Missing("group table");
    for (size_t index = 0; groups != nullptr && index < groups->entries.size(); ++index)
    {
        CONFIGDATA_ROUTER_GROUPNAME_ENTRY entry{};
        ConfigDataGroupNameDecode(groups->entries[index].data(), &entry);
        const auto made = std::find_if(groups_.begin(), groups_.end(),
                                       [&entry](const GroupName& group) { return group.id == entry.groupNameIndex; });
        // Group names are expected without the blanks at their ends, unlike the level names above,
        // which are only cut.
        if (made == groups_.end())
            differences.Missing("group " + std::to_string(entry.groupNameIndex) + " as made");
        else
            differences.Expect("group " + std::to_string(made->id), entry.text8,
                               Cut(CJR4LineReader::Trim(made->name), kText8));
    }
    CompareColours(read, differences);
}

// Colour names hold whatever the definitions give; the reader drops them,
// and they must not move the numbers of their lines.
void QJConfigTextRoundTrip::CompareColours(const ConfigTextReadBack& read, Differences& differences) const
{
    const std::vector<CCfgColorAttrb>& made = installation_->DefaultColours();
    const ConfigTextReadBack::Object* colours = read.Find(CONFIG_OBJECT_TYPE_COLORTABLE, 21);
    // Returning here is needed, since the loop indexes the decoded entries up to the number of
    // colours made.
    if (colours == nullptr || colours->entries.size() != made.size())
        return differences.Missing("colour table");
    // Colours are paired by position, so their order must survive as well as their values.
    for (size_t index = 0; index < made.size(); ++index)
    {
        CONFIGDATA_COLORTABLE_ENTRY entry{};
        ConfigDataColorTableDecode(colours->entries[index].data(), &entry);
        const std::string where = "colour " + std::to_string(made[index].id);
        differences.Expect(where, entry.colorTableIndex, made[index].id);
        differences.Expect(where + " on", entry.colorOn, made[index].colourOn);
        differences.Expect(where + " off", entry.colorOff, made[index].colourOff);
    }
}

// Compares the lists of one kind with the objects of the given type. The label serves twice, as
// the start of each message and as the text expected in the first button label.
void QJConfigTextRoundTrip::CompareLists(const ConfigTextReadBack& read, const std::vector<TypedList>& lists,
                                         uint16_t type, const char* label, Differences& differences) const
{
    for (const TypedList& list : lists)
    {
        const std::string where = std::string(label) + " " + std::to_string(list.id);
        const ConfigTextReadBack::Object* object = read.Find(type, static_cast<uint16_t>(list.id));
        if (object == nullptr)
        {
            differences.Missing(where);
            continue;
        }
        differences.Expect(where + " name", object->header.name, Cut(Cut(list.name, kRecordName), kFlashName));
        differences.Expect(where + " label", object->header.buttonLabel[0], label);
        // The caption is the list's name with its first eight characters raised and one blank
        // added, then cut to the label's width: "news" gives "NEWS " before the cut.
        differences.Expect(where + " caption", object->header.buttonLabel[2],
                           Cut(UpperFirstEight(list.name) + " ", kFlashLabel));
        std::vector<int> members;
        for (const std::vector<uint8_t>& bytes : object->entries)
        {
            CONFIGDATA_ROUTER_DEVICE_LOOKUP_ENTRY entry{};
            ConfigDataDeviceLookupDecode(bytes.data(), &entry);
            members.push_back(entry.varcIndex);
        }
        // The whole sequence is compared, order included. Only the outcome is reported, so "read 0
        // made 1" in the message means that the members differ.
        differences.Expect(where + " members", static_cast<long>(members == list.members), 1L);
    }
}

} // namespace

TEST_P(QJConfigTextRoundTrip, TheReaderGetsTheNamesAsTheEditorMadeThem)
{
    for (unsigned seed = 1; seed <= kSeeds; ++seed)
    {
        // Everything a seed makes is drawn from this one object in sequence. Adding, removing or
        // moving a draw changes what follows it, so a seed number noted earlier may then stand for
        // a different panel.
        QJTypedNames typed(seed);
        MakeInstallation(typed);
        // A device name of its own for each seed, such as QJ17, keeps the saved panels apart.
        const std::string device = "QJ" + std::to_string(seed);
        MakePanel(typed, device);
        const std::string text = WriteText(device);
        ConfigTextReadBack read;
        // The result is kept rather than checked at once, so the comparisons still run and a
        // failure shows the reader's fault beside the differences.
        const bool whole = read.Read(text);
        Differences differences;
        CompareMenus(read, differences);
        CompareDevices(read, true, differences);
        CompareDevices(read, false, differences);
        CompareTables(read, differences);
        CompareLists(read, sourceBins_, CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_SOURCE, "SRC Bin", differences);
        CompareLists(read, destinationBins_, CONFIG_OBJECT_TYPE_ROUTER_DEVICE_LOOKUP_DESTINATION, "DEST Bin",
                     differences);
        CompareLists(read, sourceCategories_, CONFIG_OBJECT_TYPE_FLIST_CATEGORY_SOURCE, "SRC CAT", differences);
        CompareLists(read, destinationCategories_, CONFIG_OBJECT_TYPE_FLIST_CATEGORY_DESTINATION, "DEST CAT",
                     differences);
        const std::string found = differences.Text();
        // Ends the test at the first failing seed, with the whole text in the message to study it
        // by.
        ASSERT_TRUE(whole && found.empty()) << GetParam() << " seed " << seed << ": " << read.Fault() << "\n"
                                            << found << "\n--- text\n"
                                            << text;
    }
}

// One suite per model, so that the three run side by side.
INSTANTIATE_TEST_SUITE_P(QJ16, QJConfigTextRoundTrip, ::testing::Values("ZEB-QJ16"));
INSTANTIATE_TEST_SUITE_P(QJ32, QJConfigTextRoundTrip, ::testing::Values("ZEB-QJ32"));
INSTANTIATE_TEST_SUITE_P(QJ80, QJConfigTextRoundTrip, ::testing::Values("ZEB-QJ80"));
