#include "DSFile.h"

#include "PathMapping.h"

bool DSFile::OpenFile(const std::string& path)
{
    Close();
    if (!file_.Open(ResolvePath(path)))
        return false;
    path_ = path;
    return true;
}

void DSFile::Close()
{
    file_.Close();
    path_.clear();
}
