#include "DSFile.h"

#include "PathMapping.h"

#include <cstring>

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

bool DSFile::WriteRecords(uint64_t base, size_t size, const std::vector<uint32_t>& indices,
                          const std::function<const uint8_t*(uint32_t)>& record)
{
    std::vector<uint8_t> run;
    bool written = true;
    for (size_t at = 0; at < indices.size();)
    {
        size_t end = at + 1;
        while (end < indices.size() && indices[end] == indices[end - 1] + 1)
            ++end;
        run.resize((end - at) * size);
        for (size_t k = at; k < end; ++k)
            std::memcpy(run.data() + (k - at) * size, record(indices[k]), size);
        written = file_.WriteAt(base + uint64_t(size) * indices[at], run.data(), run.size()) && written;
        at = end;
    }
    return written;
}
