// Makes the sample installation that the run command opens the first time.
//
//     VarcSample <folder> <controller text>
//
// The document is <folder>/Sample.vrc; VARC_ROOT chooses the system root.

#include "CSampleInstallation.h"

#include <QCoreApplication>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace
{

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
    {
        std::cerr << "usage: VarcSample <folder> <controller text>\n";
        return 2;
    }
    const std::string controllerText = ReadText(argv[2]);
    if (controllerText.empty() || !CSampleInstallation::Make(argv[1], controllerText))
    {
        std::cerr << "VarcSample: the sample installation could not be made in " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
