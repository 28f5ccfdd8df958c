#pragma once

#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One configuration object of a QJ configuration text.
struct ConfObject
{
    int type;
    int id;
    std::vector<std::string> lines;
    std::string labels = "\"\", \"\", \"\"";
};

// A whole configuration text of the objects, as the editor writes it.
std::string ConfText(const std::vector<ConfObject>& objects);
// "SOURCE_LINE" or "CONFIG_LINE_DESTINATION" for one device.
std::string DeviceLine(bool source, int varcIndex, const std::string& name, uint32_t levels, int group);
// A working configuration: sources 10, destinations 11, levels 17, groups 16,
// the panel menu list 12 naming menu 100 (map 300, logical panel 200 with
// region 400 in its region 0).
std::vector<ConfObject> BaseObjects();

// Menu data built in-process, like the main loop does, from flash files that
// the real zebqjConfig programmed from a text in a fresh working folder.
class MenuDataTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Programs the text, loads it and builds the menu data for the panel
    // type: MenuDataInit's result, or 1 after the default menu when the
    // verification failed. The console is kept in output_.
    int Build(const std::string& text, uint32_t panelType = 1);
    int Build(const std::vector<ConfObject>& objects, uint32_t panelType = 1)
    {
        return Build(ConfText(objects), panelType);
    }
    // Like Build without a text: whatever flash files the folder holds.
    int BuildFromFolder(uint32_t panelType);

    const std::filesystem::path& Folder() const { return folder_.Path(); }

    int verifyBits_ = 0;
    std::string output_;

private:
    TestTempDir folder_;
    std::filesystem::path previous_;
    bool built_ = false;
};
