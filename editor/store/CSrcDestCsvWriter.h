#pragma once

#include <string>

class CJR4Editor;
class CSrcDestDeviceList;
class TextFileWriter;

// Writes the controller's physical source and destination tables and their
// custom status as comma-separated lines for spreadsheets.
class CSrcDestCsvWriter
{
public:
    struct Header
    {
        std::string date;
        std::string controllerName;
        std::string controllerAddress;
        std::string port;
    };

    CSrcDestCsvWriter(TextFileWriter& file, const CJR4Editor& model) : file_(file), model_(model) {}

    void Write(const Header& header);

private:
    int LevelCount() const;
    void WriteTable(const CSrcDestDeviceList& list);
    void WriteSourceCustomStatus();
    void WriteDestCustomStatus();

    TextFileWriter& file_;
    const CJR4Editor& model_;
};
