#pragma once

#include "CJR4Editor.h"
#include "MaximalControllerModel.h"

#include <string>
#include <vector>

// The largest installation, built once for the test program, with the
// names of its sources and destinations as the trees offer them.
class RoundTripInstallation
{
public:
    static RoundTripInstallation& Instance()
    {
        static RoundTripInstallation installation;
        return installation;
    }

    CJR4Editor model;
    std::vector<std::string> sourceNames;
    std::vector<std::string> destinationNames;

private:
    RoundTripInstallation()
    {
        bench_model::BuildMaximalModel(model);
        sourceNames = NamesOf(model.Sources());
        destinationNames = NamesOf(model.Destinations());
    }

    static std::vector<std::string> NamesOf(const CSrcDestDeviceList& devices)
    {
        std::vector<std::string> names;
        for (int key = devices.GetNextUsedKey(-1); key != -1; key = devices.GetNextUsedKey(key))
            names.push_back(devices.GetName8ByKey(key));
        return names;
    }
};
