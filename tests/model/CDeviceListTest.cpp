/*
 * These tests drive a device list that keeps records in numbered slots and finds them by name.
 * Small helpers build records, read archive fixtures and collect the names in slot order. The
 * tests add, remove and rename devices, then check result codes, slot indexes and the rectangles
 * kept beside the records. Serialization is compared with stored bytes in both directions, so a
 * change of field order or width shows up there. Slots are reused, so several tests free one first
 * and then look for traces of its former device.
 */
#include "CArchive.h"
#include "CDeviceList.h"
#include "FixedLiveDeviceLists.h"
#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

// Type and family arrive as int for easy calls and are narrowed to int16_t, so values must fit 16
// bits. Address and port get the same fixed values in each record, which keeps the archive bytes
// predictable.
CQnsData Device(const std::string& name, const std::string& model, int type = 2, int family = 1)
{
    CQnsData record;
    record.SetName(name);
    record.SetModel(model);
    record.SetType(static_cast<int16_t>(type));
    record.SetFamily(static_cast<int16_t>(family));
    record.SetIpAddress("0.0.0.0");
    record.SetConfigPort(-1);
    return record;
}

std::string Fixture(const std::string& name)
{
    return ReadWholeFile(std::string(varc_build::kFixturesDir) + "/model/" + name);
}

std::vector<std::string> NamesOf(const CDeviceList& list)
{
    std::vector<std::string> names;
    // The loop runs over slots, not over the used count, because a removed device leaves a gap:
    // with slot 0 free and slot 1 used, a loop up to the used count would miss slot 1.
    for (int index = 0; index < list.GetDeviceSlotCount(); ++index)
    {
        std::string name;
        if (list.GetNameAt(index, name))
            names.push_back(name);
    }
    return names;
}

} // namespace

TEST(CDeviceList, GrowsBy30AndReusesFreedSlots)
{
    CDeviceList list;
    EXPECT_EQ(list.GetDeviceSlotCount(), 30);
    // One device more than the 30 initial slots. D0 to D29 fill them, and D30 forces the second
    // block, so it lands at index 30 of 60.
    for (int i = 0; i < 31; ++i)
        ASSERT_EQ(list.AddDevice(Device("D" + std::to_string(i), "KOR-32")), 1);
    EXPECT_EQ(list.GetDeviceSlotCount(), 60);
    EXPECT_EQ(list.GetUsedCount(), 31);
    EXPECT_EQ(list.FindIndexByName("D30"), 30);

    EXPECT_EQ(list.RemoveDevice("D4"), 1);
    EXPECT_EQ(list.RemoveDevice("D4"), 0);
    EXPECT_FALSE(list.IsSlotUsed(4));
    // Slot 4 was freed while slots 31 to 59 were still unused, so index 4 shows that the search
    // for a free slot takes the lowest one. The used count goes 31, 30, 31.
    EXPECT_EQ(list.AddDevice(Device("NEW", "KOR-32")), 1);
    EXPECT_EQ(list.FindIndexByName("NEW"), 4);
    EXPECT_EQ(list.GetUsedCount(), 31);
}

TEST(CDeviceList, ARepeatedNameChangesNothing)
{
    std::vector<std::pair<std::string, std::string>> aligned;
    CDeviceList list;
    // The callback holds a reference to the vector, which is declared before the list and so
    // outlives it.
    list.SetStoredTypeAligner([&aligned](const std::string& name, const std::string& model)
                              { aligned.emplace_back(name, model); });
    EXPECT_EQ(list.AddDevice(Device("P1", "ZEB-128")), 1);
    // Result 2 marks a name already present, as against 1 for an added device. Model and type
    // differ from the first record, so an overwrite would be noticed.
    EXPECT_EQ(list.AddDevice(Device("P1", "KOR-32", 4)), 2);
    CQnsData stored;
    ASSERT_EQ(list.GetDeviceData("P1", stored), 1);
    EXPECT_EQ(stored.GetModel(), "ZEB-128");
    EXPECT_EQ(list.GetUsedCount(), 1);
    EXPECT_EQ(aligned, (std::vector<std::pair<std::string, std::string>>{{"P1", "ZEB-128"}}))
        << "the store is aligned once, with the expanded model";
}

TEST(CDeviceList, AddingRefreshesFromTheLiveLists)
{
    FixedLiveDeviceLists lists;
    lists.discovered = {FixedLiveDeviceLists::Entry("P1", "KOR-32", 4, 1, "127.0.0.3", 6000, 9)};
    CDeviceList list;
    list.AddDevice(Device("P1", "KOR-32", 4));
    CQnsData stored;
    list.GetDeviceData("P1", stored);
    EXPECT_EQ(stored.GetIpAddress(), "127.0.0.3");
    EXPECT_EQ(stored.GetNodeId(), 9);
}

TEST(CDeviceList, SlotAccessByNameAndIndex)
{
    CDeviceList list;
    list.AddDevice(Device("A", "KOR-32"));
    list.AddDevice(Device("B", "KOR-32"));
    // Removing A frees slot 0 without moving B, which stays at index 1. The checks below rely on
    // that gap.
    list.RemoveDevice("A");

    std::string name = "untouched";
    EXPECT_EQ(list.GetNameAt(0, name), 0);
    EXPECT_EQ(name, "") << "a free slot inside the list empties the name";
    name = "untouched";
    // Index 30 is one past the last slot, 29. Here the output string is left alone, unlike for a
    // free slot within range.
    EXPECT_EQ(list.GetNameAt(30, name), 0);
    EXPECT_EQ(name, "untouched");

    DeviceRect rect;
    EXPECT_EQ(list.GetDeviceRect("A", rect), 0);
    EXPECT_EQ(list.SetDeviceRect("B", DeviceRect{1, 2, 3, 4}), 1);
    EXPECT_EQ(list.GetDeviceRect("B", rect), 1);
    EXPECT_EQ(rect, (DeviceRect{1, 2, 3, 4}));

    // The new data replaces the name too, so the device keeps slot 1 but answers to C from then
    // on, and calls using B fail.
    CQnsData renamed = Device("C", "KOR-64/8");
    EXPECT_EQ(list.SetDeviceData("B", renamed), 1);
    EXPECT_EQ(list.FindIndexByName("B"), -1);
    EXPECT_EQ(list.FindIndexByName("C"), 1);
    EXPECT_EQ(list.SetDeviceData("B", renamed), 0);
    EXPECT_EQ(list.RefreshDevice("B"), 0);
}

TEST(CDeviceList, SelectingOneSlotDeselectsTheOthers)
{
    CDeviceList list;
    list.AddDevice(Device("A", "KOR-32"));
    list.AddDevice(Device("B", "KOR-32"));
    list.SetDeviceRect("A", DeviceRect{0, 0, 32, 32});
    list.SetDeviceRect("B", DeviceRect{100, 0, 132, 32});

    DeviceRect newRect;
    // Filled with nines so that the check for an empty rectangle proves the call wrote to it.
    DeviceRect oldRect{9, 9, 9, 9};
    EXPECT_EQ(list.SelectDeviceAt(0, newRect, oldRect), 1);
    // The reported rectangle is the device's own grown by 10 on each side: 0 - 10 = -10 and 32 +
    // 10 = 42.
    EXPECT_EQ(newRect, (DeviceRect{-10, -10, 42, 42}));
    EXPECT_EQ(oldRect, DeviceRect{}) << "nothing else was selected";
    EXPECT_EQ(list.SelectDeviceAt(0, newRect, oldRect), 1);
    EXPECT_EQ(oldRect, DeviceRect{}) << "the only selected slot again";

    EXPECT_EQ(list.SelectDeviceAt(1, newRect, oldRect), 1);
    EXPECT_EQ(oldRect, (DeviceRect{-10, -10, 42, 42}));
    EXPECT_EQ(list.IsSelectedAt(0), 0);
    EXPECT_EQ(list.IsSelectedAt(1), 1);
    EXPECT_EQ(list.IsSelectedAt(60), 0);
    EXPECT_EQ(list.SelectDeviceAt(30, newRect, oldRect), 0);
}

TEST(CDeviceList, StoresTheArchiveLayoutByteForByte)
{
    CDeviceList list;
    CQnsData panel = Device("PANEL1", "ZEB-128", 2, 1);
    panel.SetIpAddress("127.0.0.5");
    panel.SetConfigPort(5001);
    panel.SetNodeId(17);
    // GONE takes slot 0, PANEL1 slot 1 and JR4 slot 2. After the removal, the second JR4 must be
    // refused as a repeated name rather than fill slot 0, or the archive would hold a third
    // record.
    list.AddDevice(Device("GONE", "KOR-32"));
    list.AddDevice(panel);
    list.AddDevice(Device("JR4", "JR4-REV-02", 1, 1));
    list.RemoveDevice("GONE");
    list.AddDevice(Device("JR4", "JR4-REV-02", 1, 1));

    CArchive archive;
    list.Serialize(archive);
    EXPECT_EQ(archive.Bytes(), Fixture("catalogue-two-devices.bin"));
}

TEST(CDeviceList, LoadsTheArchiveThroughAddDevice)
{
    std::vector<std::string> aligned;
    CDeviceList list;
    list.SetStoredTypeAligner([&aligned](const std::string& name, const std::string&) { aligned.push_back(name); });
    list.AddDevice(Device("OLD", "KOR-32"));
    // Adding OLD already called the aligner, so the vector is emptied to record the load alone.
    aligned.clear();

    // An archive built from bytes is read, while a default-built one is written. Serialize takes
    // its direction from the archive.
    CArchive archive(Fixture("catalogue-two-devices.bin"));
    list.Serialize(archive);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"PANEL1", "JR4"}));
    EXPECT_EQ(aligned, (std::vector<std::string>{"PANEL1", "JR4"}));
    CQnsData panel;
    ASSERT_EQ(list.GetDeviceData("PANEL1", panel), 1);
    EXPECT_EQ(panel.GetModel(), "ZEB-128");
    EXPECT_EQ(panel.GetModuleMask(), 0x00FF) << "the mask is rebuilt from the model text";
    EXPECT_EQ(panel.GetType(), 2);
    EXPECT_EQ(panel.GetFamily(), 1);
    EXPECT_EQ(panel.GetIpAddress(), "127.0.0.5");
    EXPECT_EQ(panel.GetConfigPort(), 5001);
    EXPECT_EQ(panel.GetNodeId(), 17);
    // 17 is below 256, so the low byte equals the whole node id.
    EXPECT_EQ(panel.GetNodeIdLowByte(), 17);

    CArchive again;
    list.Serialize(again);
    EXPECT_EQ(again.Bytes(), Fixture("catalogue-two-devices.bin"));
}

TEST(CDeviceList, ARepeatedNameInTheArchiveLoadsOnce)
{
    CDeviceList list;
    CArchive archive(Fixture("catalogue-repeated-name.bin"));
    list.Serialize(archive);
    EXPECT_EQ(NamesOf(list), (std::vector<std::string>{"PANEL1", "JR4"}));
    CQnsData panel;
    list.GetDeviceData("PANEL1", panel);
    EXPECT_EQ(panel.GetModel(), "ZEB-128") << "the first record of the name wins";
}

TEST(CDeviceList, ATruncatedArchiveThrows)
{
    std::string bytes = Fixture("catalogue-two-devices.bin");
    // Dropping three bytes leaves the archive ending too early, so the load has to run out of
    // data.
    bytes.resize(bytes.size() - 3);
    CDeviceList list;
    CArchive archive(bytes);
    EXPECT_THROW(list.Serialize(archive), CArchiveException);
}

TEST(CDeviceList, NewDocumentFreesEverySlot)
{
    CDeviceList list;
    list.AddDevice(Device("A", "KOR-32"));
    list.OnNewDocument();
    EXPECT_EQ(list.GetUsedCount(), 0);
    EXPECT_EQ(list.FindIndexByName("A"), -1);
    EXPECT_FALSE(list.IsSlotUsed(0));
    EXPECT_EQ(list.AddDevice(Device("A", "KOR-32")), 1);
}

// The overview draws every device but the edit copies and sets its place
// then. A device added into a slot that a removal, a new document or a load
// freed has no place of its own until it is drawn: an edit copy, never drawn,
// must not keep the place of the slot's former device, where the overview
// may draw another device now and a click there would find the copy.
TEST(CDeviceList, ADeviceAddedIntoAFreedSlotHasNoPlaceUntilItIsDrawn)
{
    const DeviceRect drawn{125, 293, 189, 333};
    // The lambdas capture nothing, which lets them convert to plain function pointers. Each gets
    // the list as its argument.
    const std::pair<const char*, void (*)(CDeviceList&)> freeings[] = {
        {"removed",
         [](CDeviceList& list)
         {
             list.RemoveDevice("P1");
         }},
        {"new document",
         [](CDeviceList& list)
         {
             list.OnNewDocument();
         }},
        {"reset",
         [](CDeviceList& list)
         {
             list.ResetAll();
         }},
        {"another catalogue loaded",
         [](CDeviceList& list)
         {
             // Storing an empty list yields a valid catalogue without devices. Its bytes go into a
             // second archive because the first one is set to write.
             CDeviceList other;
             CArchive stored;
             other.Serialize(stored);
             CArchive loading(stored.Bytes());
             list.Serialize(loading);
         }},
    };
    for (const auto& [how, free] : freeings)
    {
        CDeviceList list;
        ASSERT_EQ(list.AddDevice(Device("P1", "KOR-32")), 1);
        list.SetDeviceRect("P1", drawn);
        free(list);
        ASSERT_EQ(list.AddDevice(Device("KOR32_Panel____$", "KOR-32")), 1) << how;
        // Without this check the test could pass for the wrong reason: a device placed in a fresh
        // slot would have no old rectangle to inherit.
        ASSERT_EQ(list.FindIndexByName("KOR32_Panel____$"), 0) << how << ": the freed slot is taken again";
        DeviceRect place;
        ASSERT_EQ(list.GetDeviceRect("KOR32_Panel____$", place), 1);
        // The probe point is (127, 295), just inside the former rectangle, which starts at (125,
        // 293).
        EXPECT_FALSE(place.Contains(drawn.left + 2, drawn.top + 2)) << how;
    }
}
