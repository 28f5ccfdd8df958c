#pragma once

#include <string>

class CJR4Editor;
struct CustomStatus;
class CMembershipList;
class CDeviceLinkMap;
class CSrcDestDeviceList;
class TextFileWriter;

// Writes the controller's view of the installation, as other tools read
// it, into an open text file: the header block and the twenty-one sections
// of levels, expanders, ports, groups, links, categories, bins, colours,
// the physical tables, extended names and custom status.
class CSrcDestExportWriter
{
public:
    struct Header
    {
        std::string storeDirectory;
        std::string controllerName;
        std::string controllerAddress;
        std::string date;
        int revision = 1;
    };

    CSrcDestExportWriter(TextFileWriter& file, CJR4Editor& model) : file_(file), model_(model) {}

    void Write(const Header& header);

    // "0007" for 7: at least four digits with leading zeros.
    static std::string IndexText(int index);
    // The texts of slots 1 to count of a source's custom status, each pair
    // quoted or not; a slot not in use gives two empty texts.
    static std::string CustomStatusSlots(const CustomStatus& status, int count, bool quoted);

private:
    void WriteHeader(const Header& header);
    void Line(const std::string& text);
    void Rule(int length);
    void SectionStart(int ruleLength, const char* comment, const char* header);
    void SectionEnd();
    void WriteLevels();
    void WriteExpanders();
    void WriteAlternatePorts();
    void WriteGroups(int table);
    void WriteLinks(const char* comment, const char* header, const CDeviceLinkMap& links);
    void WriteCategories();
    void WriteMembers(const char* comment, const char* header, const char* tags, const char* dashes,
                      const CMembershipList& list, bool destinationCategories);
    void WriteBins(const char* header, const char* titles, const char* dashes, bool sources);
    void WriteColours();
    void WritePhysicalTable(const char* header, const CSrcDestDeviceList& list);
    void WriteNameExtensions(const char* comment, const char* header, const CSrcDestDeviceList& list);
    void WriteSourceCustomStatus();
    void WriteDestCustomStatus();

    TextFileWriter& file_;
    CJR4Editor& model_;
};
