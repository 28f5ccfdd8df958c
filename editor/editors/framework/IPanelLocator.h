#pragma once

#include <string>

// Finds a panel on the device network to learn its node id: the
// name-service list while the controller is on line, else the list of
// devices that answered the discovery broadcast. The program installs the
// live lists; tests install fixed ones; without one no panel is found.
class IPanelLocator
{
public:
    virtual ~IPanelLocator() = default;

    virtual bool FindNodeId(const std::string& name, const std::string& model, int type, int& nodeId) = 0;
};

// Installs a locator (nullptr removes it) and returns the previous one.
IPanelLocator* SetPanelLocator(IPanelLocator* locator);
IPanelLocator* ThePanelLocator();
