#pragma once

#include <functional>
#include <string>

// The program's help: HTML pages in the folder "HTML" beside the program,
// shown from their first page by the desktop's web browser. F1, the help
// commands and the About box's link all open that one page.
class HelpPages
{
public:
    static constexpr const char* kFirstPage = "HTML/index.html";
    // Shows a local page; false when nothing could show it.
    using Opener = std::function<bool(const std::string& path)>;

    // The first page's path on this computer.
    static std::string FirstPage();
    // Opens the first page; a page that is missing, or that nothing could
    // show, is told with the path looked for.
    static void Open(const Opener& opener = OpenInBrowser);
    static bool OpenInBrowser(const std::string& path);
};
