#pragma once

#include "CBufferMgr.h"
#include "CJR4Editor.h"
#include "CVarcAppData.h"
#include "IFactoryColourTable.h"
#include "TestFiles.h"
#include "VarcBuildPaths.h"

#include <string>

namespace jr4test
{

inline std::string Fixture(const std::string& name)
{
    return ReadWholeFile(std::string(varc_build::kFixturesDir) + "/model/jr4/" + name);
}

inline std::string WriteText(CJR4Editor& model)
{
    CBufferMgr buffer;
    buffer.BeginTransfer(CBufferMgr::write);
    model.WriteConfig(buffer);
    buffer.EndTransfer(0);
    buffer.BeginTransfer(CBufferMgr::read);
    const int count = buffer.GetByteCount();
    std::string text(buffer.GetContiguousCopy(), static_cast<size_t>(count));
    buffer.EndTransfer(1);
    return text;
}

inline void ParseText(CJR4Editor& model, const std::string& text)
{
    CBufferMgr buffer;
    buffer.BeginTransfer(CBufferMgr::write);
    buffer.WriteString(text);
    buffer.EndTransfer(0);
    model.ParseConfig(buffer);
}

// The lines of one section: its header up to the first empty line.
inline std::string SectionOf(const std::string& text, const std::string& header)
{
    const size_t start = text.find(header);
    return start == std::string::npos ? std::string() : text.substr(start, text.find("\n\n", start) - start);
}

// The expander table is the program's: a test that changes it puts the
// saved table back when this object goes.
class SavedExpanderTable
{
public:
    SavedExpanderTable() : saved_(TheAppData().expanderControllers) {}
    ~SavedExpanderTable() { TheAppData().expanderControllers = saved_; }
    SavedExpanderTable(const SavedExpanderTable&) = delete;
    SavedExpanderTable& operator=(const SavedExpanderTable&) = delete;

private:
    std::array<CVarcAppData::ExpanderController, CVarcAppData::kExpanderControllerCount> saved_;
};

// Two factory colours, installed while the object lives.
class FixedColourTable : public IFactoryColourTable
{
public:
    FixedColourTable() : previous_(SetFactoryColourTable(this)) {}
    ~FixedColourTable() override { SetFactoryColourTable(previous_); }
    FixedColourTable(const FixedColourTable&) = delete;
    FixedColourTable& operator=(const FixedColourTable&) = delete;

    std::vector<CCfgColorAttrb> FactoryColours() const override
    {
        return {{0, "Tally", 255, 0}, {-1, "Hidden", 1, 1}, {3, "Lock", 65280, 16}};
    }

private:
    const IFactoryColourTable* previous_;
};

} // namespace jr4test
