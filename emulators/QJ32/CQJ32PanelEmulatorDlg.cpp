/*
 * Describes the QJ32 panel as data for the shared dialog. Table index and firmware key number are
 * the same here, so a key's number alone decides its control id and its place, and the map for
 * incoming records is the identity over 0 to 37.
 */
#include "CQJ32PanelEmulatorDlg.h"

namespace
{

constexpr int kKeyCount = 38;
constexpr int kRowKeys = 16;
constexpr int kRowY[] = {36, 74};
constexpr int kBlockX[] = {783, 830, 876};

// Two rows of 16 keys, then a block of two rows of three; key n is control
// 1000 + n.
KeyPlacement PlaceKey(int key)
{
    // Key 20 lands in column 4 of the second row: x 6 + 48 * 4 = 198, y 74.
    if (key < 2 * kRowKeys)
        return {1000 + key, 6 + 48 * (key % kRowKeys), kRowY[key / kRowKeys], key};
    // Key 35 is block position 3, the first key of the lower row: x 783, y 74.
    int block = key - 2 * kRowKeys;
    return {1000 + key, kBlockX[block % 3], kRowY[block / 3], key};
}

PanelVariant MakeVariant()
{
    PanelVariant v;
    v.programName = "QJ32PanelEmulator";
    v.caption = "QJ32 Panel Emulator";
    v.aboutText = "QJ32PanelEmulator, Version 1.2";
    v.aboutMenuText = "&About QJ32PanelEmulator...";
    v.settingsFileName = "QJ32.ini";
    v.widthDu = 929;
    v.heightDu = 301;
    v.keyWidthDu = 45;
    v.keyHeightDu = 28;
    v.moduleType = 3;
    for (int key = 0; key < kKeyCount; ++key)
    {
        v.keys.push_back(PlaceKey(key));
        // Appending in key order is what makes the position equal the firmware number.
        v.incomingKeyIndex.push_back(key);
    }
    v.ids = {.connect = 1040,
             .address = 1039,
             .port = 1038,
             .log = 1043,
             .stop = 1045,
             .resume = 1047,
             .clear = 1046,
             .toggle = 1041,
             .groupBox = 1042,
             .portLabel = 0,
             .serverLabel = 0};
    v.groupBox = {176, 160, 599, 128};
    v.toggle = {7, 167, 24, 14};
    v.logButtonsWork = true;
    v.uncheckConnectWhenConnectionEnds = false;
    v.toggleBackground = 0x545454;
    return v;
}

} // namespace

const PanelVariant& CQJ32PanelEmulatorDlg::Variant()
{
    // Built on the first call and kept until exit, because the dialog holds only a reference.
    static const PanelVariant variant = MakeVariant();
    return variant;
}
