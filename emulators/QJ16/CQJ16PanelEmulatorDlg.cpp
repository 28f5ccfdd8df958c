/*
 * Describes the QJ16 panel as data for the shared dialog: 16 keys in one row and a block of two
 * rows of three. An entry's position in the key table is the index used inside the program, and it
 * differs from both the control id and the firmware key number. MakeVariant fills the key table
 * and its reverse map in one loop, so the two stay in step.
 */
#include "CQJ16PanelEmulatorDlg.h"

namespace
{

constexpr int kKeyCount = 22;
constexpr int kRowKeys = 16;
constexpr int kFirmwareKeyCount = 38;
constexpr int kBlockX[] = {778, 826, 874};
constexpr int kBlockY[] = {30, 70};

// Table entry 0 is control 1001, entry 1 is 1000, the others 1002 onward.
int ControlIdOfEntry(int entry)
{
    if (entry < 2)
        return 1001 - entry;
    return 1000 + entry;
}

// The row shows firmware keys 0 to 7 and 16 to 23; the block 32 to 37.
int FirmwareKeyOfEntry(int entry)
{
    if (entry < 8)
        return entry;
    // Entry 8 gives 16 and entry 15 gives 23; entry 16 gives 32 and entry 21 gives 37.
    return entry < kRowKeys ? entry + 8 : entry + 16;
}

KeyPlacement PlaceEntry(int entry)
{
    if (entry < kRowKeys)
        return {ControlIdOfEntry(entry), 7 + 48 * entry, 48, FirmwareKeyOfEntry(entry)};
    // Entry 20 is block position 4, so column 1 of the lower row: x 826, y 70, control 1020,
    // firmware key 36.
    int block = entry - kRowKeys;
    return {ControlIdOfEntry(entry), kBlockX[block % 3], kBlockY[block / 3], FirmwareKeyOfEntry(entry)};
}

PanelVariant MakeVariant()
{
    PanelVariant v;
    v.programName = "QJ16PanelEmulator";
    v.caption = "QJ16 Panel Emulator";
    v.aboutText = "QJ16PanelEmulator, Version 1.0";
    v.aboutMenuText = "&About QJ16PanelEmulator...";
    v.settingsFileName = "QJ16.ini";
    v.widthDu = 929;
    v.heightDu = 272;
    v.keyWidthDu = 45;
    v.keyHeightDu = 28;
    v.moduleType = 3;
    // Numbers 8 to 15 and 24 to 31 belong to no entry and keep -1.
    v.incomingKeyIndex.assign(kFirmwareKeyCount, -1);
    for (int entry = 0; entry < kKeyCount; ++entry)
    {
        v.keys.push_back(PlaceEntry(entry));
        v.incomingKeyIndex[size_t(FirmwareKeyOfEntry(entry))] = entry;
    }
    // Designated initializers must follow the order in which ControlIds declares its members.
    v.ids = {.connect = 1028,
             .address = 1030,
             .port = 1027,
             .log = 1023,
             .stop = 1024,
             .resume = 1025,
             .clear = 1026,
             .toggle = 1031,
             .groupBox = 1022,
             .portLabel = 0,
             .serverLabel = 0};
    v.groupBox = {176, 130, 599, 128};
    v.toggle = {7, 137, 24, 14};
    v.logButtonsWork = true;
    v.portEditTakesEffect = false;
    v.toggleBackground = 0x545454;
    return v;
}

} // namespace

const PanelVariant& CQJ16PanelEmulatorDlg::Variant()
{
    // The dialog keeps a reference to the variant, so the table must outlive it.
    static const PanelVariant variant = MakeVariant();
    return variant;
}
