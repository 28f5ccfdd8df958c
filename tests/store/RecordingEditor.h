#pragma once

#include "CQvlDataStore.h"
#include "CVarcEditor.h"

#include <sstream>
#include <string>
#include <vector>

// An editor for the editor factory that remembers what it was asked to do.
// Refreshes of stored entries log the bare name; every other call logs a
// line like "open P1 KOR-32". It keeps a stored text as
// "customer;format;system;date;revision;node|body" (a text without "|" is
// all body) and writes what it opened back with " rewritten" appended to
// the body, through the program's data store.
class RecordingEditor : public CVarcEditor
{
public:
    explicit RecordingEditor(std::vector<std::string>& calls, const bool* refuseStores = nullptr)
        : calls_(calls), refuseStores_(refuseStores)
    {
    }

    int RefreshStoredEntry(const std::string& deviceName) override
    {
        calls_.push_back(deviceName);
        return 1;
    }

    int OpenDevice(const std::string& name, const std::string& model, int, int, int) override
    {
        calls_.push_back("open " + name + " " + model);
        std::string text;
        if (CQvlDataStore::TheDataStore()->ReadDeviceData(name, text) != 1 || text.empty())
            return 0;
        Parse(text);
        return 1;
    }

    int StoreNewDevice(const std::string& name, const std::string& model) override
    {
        calls_.push_back("store-new " + name + " " + model);
        CQvlDataStore& store = *CQvlDataStore::TheDataStore();
        if (Refused() || (store.FindDevice(name) < 0 && store.AddDevice(name, model) == 0))
            return 0;
        return store.WriteDeviceData(name, Text()) == 1 ? 1 : 0;
    }

    int StoreDevice(const std::string& name) override
    {
        calls_.push_back("store " + name);
        if (Refused())
            return 0;
        return CQvlDataStore::TheDataStore()->WriteDeviceData(name, Text()) == 1 ? 1 : 0;
    }

    void RefreshEditSession(const std::string& copyName, CGlobalSrcDstEdit&, const std::string& model) override
    {
        calls_.push_back("refresh-session " + copyName + " " + model);
    }

    void RefreshStoredDevice(const std::string& name, CGlobalSrcDstEdit&, CJR4Editor&,
                             const std::string& model) override
    {
        calls_.push_back("refresh-stored " + name + " " + model);
    }

    std::string body;

private:
    bool Refused() const { return refuseStores_ != nullptr && *refuseStores_; }

    void Parse(const std::string& text)
    {
        const std::size_t bar = text.find('|');
        body = bar == std::string::npos ? text : text.substr(bar + 1);
        if (bar == std::string::npos)
            return;
        std::istringstream fields(text.substr(0, bar));
        std::string node;
        for (std::string* field : {&customerName, &fileFormat, &systemName, &fileDate, &fileRevision, &node})
            std::getline(fields, *field, ';');
        lomaNodeId = node.empty() ? 0 : std::stoi(node);
    }

    std::string Text() const
    {
        return customerName + ";" + fileFormat + ";" + systemName + ";" + fileDate + ";" + fileRevision + ";" +
               std::to_string(lomaNodeId) + "|" + body + " rewritten";
    }

    std::vector<std::string>& calls_;
    const bool* refuseStores_;
};
