/*
 * Gives tests of the button attribute sheet a small panel to work on and answers the modal device
 * picker in their place. A test puts a key into the sheet with Show and calls PickNext before the
 * step that opens the picker, because the picker holds up the test until it is closed. The
 * callback first records what the picker displays and only then chooses, so both can be checked
 * afterwards.
 */
#pragma once

#include "CCfgControls.h"
#include "CCfgPanelQJ32.h"
#include "CFxnAccess.h"
#include "CMyPropertySheet.h"
#include "CSrcDstSelectDlg.h"
#include "DialogProbe.h"
#include "MessageBox.h"
#include "RecordingMessageTarget.h"

#include <QListWidget>

#include <gtest/gtest.h>

// The button attribute sheet over a panel with two source groups (CAM with
// "CAM   01" at index 1, VTR with "VTR   01" at 2) and a destination group
// (MON with "MON   03" at 3), and what the device pickers showed.
class QJPickerPageFixture : public ::testing::Test
{
protected:
    // The picker's state as it opened; group is the current entry of the group list and stays
    // empty when there is none.
    struct Shown
    {
        std::string caption;
        std::string currentLabel;
        std::string newLabel;
        std::string current;
        std::string group;
    };

    void SetUp() override
    {
        definitions.SetMode(1);
        // The definitions are parsed from text, so these tests need no definition file.
        definitions.Parse("[FUNCTION_DEF]\nFUNCTIONID=5\nFUNCTIONNAME=Fixed Router Source\nSUBFUNCTIONID=-1\n"
                          "[FUNCTION_DEF]\nFUNCTIONID=6\nFUNCTIONNAME=Fixed Router Destination\nSUBFUNCTIONID=-1\n"
                          "[FUNCTION_DEF]\nFUNCTIONID=7\nFUNCTIONNAME=Fixed Preset Destination\nSUBFUNCTIONID=-1\n"
                          "[FUNCTION_DEF]\nFUNCTIONID=33\nFUNCTIONNAME=Src/Dest Combo\nSUBFUNCTIONID=-1\n");
        sheet.SetDefinitions(&definitions);
        sheet.CreateChild(host);
        Add(panel.sources, 1, "CAM   01", 0);
        Add(panel.sources, 2, "VTR   01", 1);
        Add(panel.destinations, 3, "MON   03", 2);
        // The numbers match the group arguments above: 0 and 1 belong to the sources, 2 to the
        // destination.
        panel.groups2 = {{0, "CAM"}, {1, "VTR"}};
        panel.groups1 = {{2, "MON"}};
    }

    // The key is also the index into the table, so it must lie within the table's size.
    static void Add(QJDeviceTable& table, int key, const std::string& name, int group)
    {
        CSrcDestDevQJ& entry = table[static_cast<size_t>(key)];
        entry.key = key;
        entry.longName = name;
        entry.group = group;
        entry.kindWord = 1;
    }

    // Shows the key in the sheet with row 3.
    void Show(CCfgControls& key) { sheet.ShowAttributes(&key, &panel, 3, false); }

    // Picks the device of the group in the next picker (what it showed
    // goes to shown); an empty group cancels.
    void PickNext(const std::string& group, const std::string& device)
    {
        // The callback runs after this method has returned, so it keeps copies of both names.
        DialogProbe::WhenModalShown(
            [this, group, device](DialogProbe& picker)
            {
                shown = {picker.Dialog().windowTitle().toStdString(), picker.Text(CSrcDstSelectDlg::kCurrentLabel),
                         picker.Text(CSrcDstSelectDlg::kNewLabel), picker.Text(CSrcDstSelectDlg::kCurrentDevice),
                         Current(picker, CSrcDstSelectDlg::kGroups)};
                if (group.empty())
                {
                    picker.Click(IDCANCEL);
                    return;
                }
                // The group goes first, as the device is searched for in the list as it stands
                // after that choice.
                Select(picker, CSrcDstSelectDlg::kGroups, group);
                Select(picker, CSrcDstSelectDlg::kDevices, device);
                picker.Click(IDOK);
            });
    }

    static std::string Current(DialogProbe& picker, int list)
    {
        const QListWidgetItem* item = picker.Find<QListWidget>(list)->currentItem();
        return item != nullptr ? item->text().toStdString() : std::string();
    }

    // Takes the first item whose whole text matches; without one it returns null and leaves the
    // selection as it was.
    static QListWidgetItem* Select(DialogProbe& picker, int list, const std::string& text)
    {
        auto* widget = picker.Find<QListWidget>(list);
        const QList<QListWidgetItem*> items = widget->findItems(QString::fromStdString(text), Qt::MatchExactly);
        if (items.isEmpty())
            return nullptr;
        widget->setCurrentItem(items.front());
        return items.front();
    }

    QWidget host;
    RecordingMessageTarget dialog;
    CFxnAccess definitions;
    CCfgPanelQJ32 panel;
    // Is given the address of dialog, which is declared earlier and is therefore built before the
    // sheet and destroyed after it.
    CMyPropertySheet sheet{&dialog};
    Shown shown;
};
