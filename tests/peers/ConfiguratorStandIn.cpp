// Stands in for the master-control configurators in tests: copies of it
// carry their names. Each run writes its argument vector, one element a
// line and argv[0] first, to the file named by VARC_CONFIGURATOR_RECORD; it
// writes a temporary file and renames it, so that a test waiting for the
// file reads it whole.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    const char* record = std::getenv("VARC_CONFIGURATOR_RECORD");
    if (record == nullptr)
        return 2;
    const std::string partial = std::string(record) + ".partial";
    {
        std::ofstream out(partial, std::ios::trunc);
        for (int index = 0; index < argc; ++index)
            out << argv[index] << '\n';
    }
    return std::rename(partial.c_str(), record) == 0 ? 0 : 1;
}
