/*
 * Gives ZEB panel tests a small known installation, a store on disk and the helpers to drive a
 * panel and read its text. SetUp points the program folder and the editor store, both global, at
 * the test's own, and TearDown puts them back; a derived SetUp has to call this one before it adds
 * devices or makes editors. A test attaches an editor, paints it, then pairs Drag with DropOn to
 * release devices on a key. For stored text, Golden and GoldenFor prepare the expected file, while
 * Lines, Section and DataLines cut a text down to the part to compare.
 */
#pragma once

#include "CFxnAccess.h"
#include "CGlobalSrcDstEdit.h"
#include "CJR4Editor.h"
#include "CQvlDataStore.h"
#include "CQvlEditorStore.h"
#include "CVarcAppData.h"
#include "Format.h"
#include "ProgramFolder.h"
#include "ScriptedMessageBoxResponder.h"
#include "TestTempDir.h"
#include "VarcBuildPaths.h"
#include "ZebTemplateLoads.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>
#include <algorithm>
#include <cstdlib>

// A data store in a temporary folder, the panel function definitions, and
// an installation: sources CAM 1, CAM 2 (group CAM), VTR 12 (VTR) and
// SAT|FEED (no group); destinations MON 1, MON 2 (MON) and REC 10 (REC).
class ZebPanelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramFolder::Override(varc_build::kBinDir);
        ASSERT_GE(store.OpenStore(folder.Path().string() + "/", "varcdatastore", 0), 0);
        // The former store is kept for TearDown, because editorStore dies with the test and must
        // not stay installed.
        previousStore_ = SetEditorStore(&editorStore);
        ASSERT_NE(functions.Load(std::string(varc_build::kSourceDir) + "/data/VarcFunctionDef.txt"), 0);
        AddGroup(1, "CAM", "CM", 3);
        AddGroup(2, "VTR", "VT", 2);
        AddGroup(3, "MON", "MN", 3);
        AddGroup(4, "REC", "RC", 2);
        AddDevice(installation.Sources(), 0, "CAM    1", "CM 1", 1, {10, 11});
        AddDevice(installation.Sources(), 1, "CAM    2", "CM 2", 1, {12});
        // The keys leave gaps and the -1 leaves the second level of this device unset, so tests
        // also meet lists that are not dense.
        AddDevice(installation.Sources(), 5, "VTR   12", "VT12", 2, {20, -1, 21});
        AddDevice(installation.Sources(), 7, "SAT|FEED", "SATF", -1, {30});
        AddDevice(installation.Destinations(), 0, "MON    1", "MN 1", 3, {100});
        AddDevice(installation.Destinations(), 2, "MON    2", "MN 2", 3, {101, 102});
        AddDevice(installation.Destinations(), 4, "REC   10", "RC10", 4, {110});
        ZebTemplateLoads::Reset();
        // The drag state is shared by the whole process, so a drop left pending by an earlier test
        // would reach this one.
        TheAppData().dropPending = 0;
    }
    void TearDown() override
    {
        SetEditorStore(previousStore_);
        ProgramFolder::Override("");
    }

    // Registers the group twice under the same id, once with its long name and once with its short
    // one; the short form takes 2 as its extension whatever the caller passes for the long one.
    void AddGroup(int id, const std::string& name8, const std::string& name4, int extension)
    {
        GroupName group{id, name8, extension};
        installation.AddGroup(group);
        GroupName group4{id, name4, 2};
        installation.AddGroup4(group4);
    }

    static void AddDevice(CSrcDestDeviceList& list, int key, const std::string& name8, const std::string& name4,
                          int group, std::initializer_list<int> levels)
    {
        CSrcDestDeviceDef device;
        device.key = key;
        device.inUse = 1;
        device.longName = name8;
        device.shortName = name4;
        device.group = group;
        device.shortGroup = group;
        // Unnamed levels stay at -1: {12} sets the first level and leaves the rest unset. The copy
        // checks no bound, so the list must not be longer than the levels array.
        device.levels.fill(-1);
        std::copy(levels.begin(), levels.end(), device.levels.begin());
        list.AddDevice(device);
    }

    // An editor on the installation and the test's functions.
    template <class Editor>
    void Attach(Editor& editor)
    {
        editor.SetModel(&installation);
        editor.SetFunctionDefinitions(&functions);
    }

    // The stored panel refreshed by a fresh editor of the model after the
    // sources and destinations named were deleted: what the message after
    // the Save is told, one "<device> at <place>" per place the panel held
    // it at.
    template <class Editor>
    std::vector<std::string> PlacesOfRemovals(const std::string& panel, const std::string& model,
                                              const std::vector<std::string>& sources,
                                              const std::vector<std::string>& destinations)
    {
        CGlobalSrcDstEdit journal;
        // Enters the removed sources first and the removed destinations after them, each name as
        // an entry of its own.
        for (const auto& [kind, names] : {std::pair{CGlobalSrcDstEdit::kSourceRemoved, sources},
                                          std::pair{CGlobalSrcDstEdit::kDestinationRemoved, destinations}})
            for (const std::string& name : names)
            {
                edit_message removal;
                removal.kind = kind;
                removal.oldName = name;
                journal.AddEntry(removal);
            }
        // Comes after the entries and before the refresh, so that the removals are noted for this
        // panel by the time the editor runs over it.
        journal.NoteRemovalsOf(panel);
        Editor refresh;
        Attach(refresh);
        refresh.RefreshStoredDevice(panel, journal, installation, model);
        std::vector<std::string> places;
        for (const CGlobalSrcDstEdit::Removal& noted : journal.NotedRemovals())
            if (!noted.place.empty())
                places.push_back(noted.name + " at " + noted.place);
        return places;
    }

    // The face drawn offscreen on the view's grey.
    template <class Editor>
    static QImage Paint(Editor& editor, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(212, 208, 200));
        QPainter painter(&image);
        editor.DrawPanel(painter, QRect(0, 0, width, height));
        return image;
    }
    static void SaveScreenshot(const QImage& image, const char* name)
    {
        // Writes a picture only when the environment variable is set, so ordinary runs leave no
        // files. Qt picks the image format from the suffix of the name.
        if (const char* folder = std::getenv("VARC_SCREENSHOT_DIR"))
        {
            image.save(QString::fromUtf8(folder) + "/" + name);
        }
    }
    // A drag from a tree, released on a key's upper or lower half.
    static void Drag(int kind, std::vector<std::string> names)
    {
        CVarcAppData& drag = TheAppData();
        // The drop stays pending until DropOn clears it, so each DropOn needs a Drag of its own
        // before it. The parent texts are not set here; a test that drags functions must fill them
        // itself.
        drag.dropPending = 1;
        drag.dragKind = kind;
        drag.draggedTexts = std::move(names);
        drag.lastDraggedText = drag.draggedTexts.empty() ? "" : drag.draggedTexts.back();
    }
    template <class Editor>
    static void DropOn(Editor& editor, int index, bool upper = true)
    {
        // Uses the key's current rectangle, so the panel must have been laid out, normally by
        // Paint, before the drop.
        const ButtonRect point = Centre(editor.keyList.GetButtonRect(index), upper);
        editor.OnPanelLButtonUp(0, point.left, point.top);
        TheAppData().dropPending = 0;
    }
    // Returns a point, not an area: x is in left, y in top, and the other two are 0. A key from
    // (10, 20) to (50, 40) gives (30, 21) for the upper half and (30, 39) for the lower.
    static ButtonRect Centre(const ButtonRect& rect, bool upper)
    {
        return {(rect.left + rect.right) / 2, upper ? rect.top + 1 : rect.bottom - 1, 0, 0};
    }

    // A hand-built text of tests/fixtures/zeb with today's date, as every
    // writer stamps it, and the panel's node id in the store.
    std::string GoldenFor(const std::string& name, const std::string& panel)
    {
        std::string text = Golden(name);
        const std::string node = "@NODE";
        const std::size_t at = text.find(node);
        // Replaces the first mark only; a text without one is returned as Golden made it.
        if (at != std::string::npos)
        {
            text.replace(at, node.size(), "@" + std::to_string(store.GetDeviceId(panel)));
        }
        return text;
    }

    static std::string Golden(const std::string& name)
    {
        // Binary mode keeps the \r\n line ends, which Lines and byte comparisons depend on. A file
        // that cannot be opened gives an empty text, so the comparison in the test is what fails.
        std::ifstream file(std::string(varc_build::kFixturesDir) + "/zeb/" + name, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The leading line break ties the marker to the start of a line, and the replacement has
        // to put that break back.
        const std::string marker = "\nFILE_DATE:     @MM/DD/YYYY";
        const std::size_t at = text.find(marker);
        if (at != std::string::npos)
        {
            text.replace(at, marker.size(), "\nFILE_DATE:     @" + Today());
        }
        return text;
    }

    static std::string Today()
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_mon counts from 0 and tm_year from 1900, so 0 and 100 print as month 01 and year
        // 2000.
        return Format("%02d/%02d/%4d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
    }

    // Only lines ended by \r\n count, and what follows the last one is dropped: "a\r\n\r\nb" gives
    // "a" and an empty line.
    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start))
        {
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    // The lines of one section, from its header to the next empty line.
    static std::vector<std::string> Section(const std::string& text, const std::string& header)
    {
        std::vector<std::string> lines = Lines(text);
        auto first = std::find(lines.begin(), lines.end(), header);
        auto last = std::find(first, lines.end(), "");
        // The closing empty line is not included. A header that matches no whole line gives an
        // empty section, since both searches then stop at the end.
        return {first, last};
    }

    // Skips the header at index 0 and the lines that start with '#'. An empty section gives no
    // data, as the loop never starts.
    static std::vector<std::string> DataLines(const std::vector<std::string>& section)
    {
        std::vector<std::string> data;
        for (std::size_t line = 1; line < section.size(); ++line)
        {
            if (section[line].empty() || section[line][0] != '#')
                data.push_back(section[line]);
        }
        return data;
    }

    // The order matters: editorStore is built on store, and members are destroyed in reverse, so
    // the store goes before the folder that holds its files.
    TestTempDir folder;
    CQvlDataStore store;
    CQvlEditorStore editorStore{store};
    CJR4Editor installation;
    CFxnAccess functions;
    ScriptedMessageBoxResponder messages;

private:
    IEditorStore* previousStore_ = nullptr;
};
