#pragma once

#include "CVarcConfigAPI.h"

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Writes the QJ configuration text of one stored panel, the text that
// zebqjConfig turns into the panel's flash files. One writer serves one
// file.
class CQJConfigurator
{
public:
    static constexpr int kNotWritten = -2;
    using Clock = std::function<std::time_t()>;

    CQJConfigurator();
    ~CQJConfigurator();

    // The clock that names the file and dates its title; the system clock
    // when none is given.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    // The read-out's load result (1 loaded, 0 not stored, -1 no data), or
    // kNotWritten when the text was refused or could not be written.
    int CreateConfigFile(const std::string& deviceName, const std::string& modelText, bool simulation);
    const std::string& GetFileName() const { return fileName_; }
    CVarcConfigAPI* ReadOut() const { return readOut_.get(); }

    // The text of a loaded read-out; false with the refusal in refusal when
    // a table exceeds what the reader takes.
    bool BuildText(CVarcConfigAPI& api, const std::string& deviceName, const std::tm& local, std::string& text,
                   std::string& refusal);
    // A file name from a device name: separators, "..", control and
    // reserved characters become "_".
    static std::string SafeFileName(const std::string& name);

private:
    std::string FilePath(const std::string& deviceName, const std::string& modelText, bool simulation,
                         const std::tm& local) const;
    bool WriteFile(const std::string& text) const;

    void Line(const std::string& line);
    void Banner(const std::string& deviceName, const std::tm& local);
    void ObjectStart(int type, const std::string& name, const std::string& description, const std::string& label,
                     int id, bool descriptionAfterLabel = false);
    void ObjectEnd();
    void Refuse(const std::string& table);

    void WritePanelMenus(CVarcConfigAPI& api);
    void WritePanelMenuList();
    void WriteLogicalPanels(CVarcConfigAPI& api);
    void WriteLogicalMenus(CVarcConfigAPI& api);
    void WriteLogicalMenuEntry(const CVarcConfigAPI::ControlEntry& entry);
    void WriteMapData(CVarcConfigAPI& api);
    void WriteDeviceTable(const CVarcConfigAPI::DeviceTable& table, int type, const char* lineFormat);
    void WriteLevels(CVarcConfigAPI& api);
    void WriteGroupNames(CVarcConfigAPI& api);
    void WriteMembers(const std::vector<CVarcConfigAPI::Members>& lists, int type, const char* label,
                      const char* description);
    void WriteColorTable(CVarcConfigAPI& api);
    void WriteSelectMenu(bool sources);

    Clock clock_;
    std::unique_ptr<CVarcConfigAPI> readOut_;
    std::string fileName_;
    std::string text_;
    std::string refusal_;
    int objectCount_ = 0;
    std::vector<int> panelMenuIds_;
    std::vector<int> mapDataIds_;
    std::vector<int> logicalPanelIds_;
    std::vector<int> logicalMenuIds_;
};
