/*
 * Describes the QJ80 panel as data for the shared dialog: four rows of 20 keys, with table index
 * and firmware key number the same. Only the control ids are irregular, so they have a function of
 * their own.
 */
#include "CQJ80PanelEmulatorDlg.h"

namespace
{

constexpr int kKeyCount = 80;
constexpr int kKeysPerRow = 20;
constexpr int kRowY[] = {37, 73, 118, 155};

// Keys 0 and 1 carry ids 1001 and 1120; the rest run row by row.
int ControlIdOfKey(int key)
{
    if (key == 0)
        return 1001;
    if (key == 1)
        return 1120;
    if (key < 20)
        return 1000 + key;
    // Key 25 gives 1045, key 45 gives 1085 and key 79 gives 1119. The gap between 1019 and 1040
    // holds the ids of the lower area, so the two sets don't collide.
    if (key < 40)
        return 1040 + key - 20;
    if (key < 60)
        return 1080 + key - 40;
    return 1100 + key - 60;
}

PanelVariant MakeVariant()
{
    PanelVariant v;
    v.programName = "QJ80PanelEmulator";
    v.caption = "QJ80 Panel Emulator";
    v.aboutText = "QJ80PanelEmulator, Version 1.2";
    v.aboutMenuText = "&About QJ80PanelEmulator...";
    v.settingsFileName = "QJ80.ini";
    v.widthDu = 932;
    v.heightDu = 332;
    v.keyWidthDu = 44;
    v.keyHeightDu = 29;
    v.moduleType = 6;
    for (int key = 0; key < kKeyCount; ++key)
    {
        int column = key % kKeysPerRow;
        // Key 47 is column 7 of row 2: x 6 + 46 * 7 = 328, y 118.
        v.keys.push_back({ControlIdOfKey(key), 6 + 46 * column, kRowY[key / kKeysPerRow], key});
        v.incomingKeyIndex.push_back(key);
    }
    v.ids = {.connect = 1029,
             .address = 1027,
             .port = 1028,
             .log = 1023,
             .stop = 1024,
             .resume = 1025,
             .clear = 1026,
             .toggle = 1020,
             .groupBox = 1022,
             .portLabel = 1031,
             .serverLabel = 1032};
    v.groupBox = {176, 189, 599, 128};
    v.toggle = {7, 196, 24, 14};
    v.captionStyleFromLineOne = true;
    v.logButtonsWork = false;
    v.labelsUseLabelFont = true;
    return v;
}

} // namespace

const PanelVariant& CQJ80PanelEmulatorDlg::Variant()
{
    // Built on the first call and kept until exit, because the dialog holds only a reference.
    static const PanelVariant variant = MakeVariant();
    return variant;
}
