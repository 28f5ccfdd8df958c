// Makes the sample installation that the run command opens the first time.
//
//     VarcSample <folder> <controller text>
//
// The document is <folder>/Sample.vrc; VARC_ROOT chooses the system root.

#include "CDefColorAccess.h"
#include "CSampleInstallation.h"
#include "ProgramFolder.h"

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

// The sample's panels take the factory colours as the editor's new panels
// do; without the file beside the program they have none, as there.
void InstallFactoryColours(CDefColorAccess& colours)
{
    const std::string path = ProgramFolder::Path() + "/" + CDefColorAccess::kFileName;
    if (colours.Load(path) == 0)
        std::cerr << "VarcSample: no factory colours in " << path << "\n";
    SetFactoryColourTable(&colours);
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
    CDefColorAccess colours;
    InstallFactoryColours(colours);
    const std::string controllerText = ReadText(argv[2]);
    if (controllerText.empty() || !CSampleInstallation::Make(argv[1], controllerText))
    {
        std::cerr << "VarcSample: the sample installation could not be made in " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
