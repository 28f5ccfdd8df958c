/*
 * Stands in for the editor around a device list, so that a test can run the list alone and then
 * read what the list asked for. Commands and renames go into one list of texts in the order of
 * arrival, which lets a test check their sequence as well. What the list asks back is answered
 * from fields that the test sets beforehand.
 */
#pragma once

#include "IDeviceListHost.h"

#include <map>
#include <string>
#include <vector>

// Host editor of a device list in tests: records the commands and renames
// that reach it and answers pending attribute look-ups from a table.
class RecordingDeviceListHost : public IDeviceListHost
{
public:
    bool AutoNumbering() const override { return autoNumbering; }
    // Kept apart from calls, so noted indexes do not disturb a comparison of the commands.
    void NoteIndexInTable(int index) override { notedIndexes.push_back(index); }
    void DestinationRenamed(const std::string& oldName, const std::string& newName) override
    {
        calls.push_back("renamed " + oldName + " " + newName);
    }
    void DestinationIndexChanged(const std::string& name8, int newIndex) override
    {
        calls.push_back("index " + name8 + " " + std::to_string(newIndex));
    }
    bool FindPendingAttributeCodes(const std::string& name8, std::array<int, 16>& codes) const override
    {
        const auto found = pendingAttributes.find(name8);
        // On a miss the caller's codes stay untouched.
        if (found == pendingAttributes.end())
            return false;
        codes = found->second;
        return true;
    }
    void EditDevice() override { calls.push_back("edit"); }
    // Only the editor id is recorded here, as in AddDevice and Replicate; the text argument is
    // dropped, so a test cannot check it through calls.
    void DeleteDevice(int editorId, const std::string&) override
    {
        calls.push_back("delete " + std::to_string(editorId));
    }
    void AddDevice(int editorId, const std::string&) override { calls.push_back("add " + std::to_string(editorId)); }
    void Replicate(int editorId, const std::string&) override
    {
        calls.push_back("replicate " + std::to_string(editorId));
    }

    bool autoNumbering = false;
    std::vector<int> notedIndexes;
    std::vector<std::string> calls;
    // Keyed by the 8-character name, which must match exactly, blanks included.
    std::map<std::string, std::array<int, 16>> pendingAttributes;
};
