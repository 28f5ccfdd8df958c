#pragma once

#include <functional>
#include <string>

// While a pass over the stored devices runs on this thread, nothing it asks
// of the controller changes under it: the controller's name, address and
// port are looked up once, at the pass's first need, and given to every
// later ask for the same document in the pass, instead of walking every
// stored object again for each panel. Outside a pass, and on other threads,
// each ask looks them up again.
class CControllerLinkMemo
{
public:
    struct Link
    {
        int found = 0;
        std::string address;
        int port = 0;
        std::string name;
    };
    using LookUp = std::function<Link()>;

    CControllerLinkMemo();
    ~CControllerLinkMemo();
    CControllerLinkMemo(const CControllerLinkMemo&) = delete;
    CControllerLinkMemo& operator=(const CControllerLinkMemo&) = delete;

    // The link of the owner (its document): kept by the pass of this thread
    // after the first look-up, else looked up now.
    static Link Of(const void* owner, const LookUp& lookUp);
};
