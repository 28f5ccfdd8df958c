#pragma once

class CBufferMgr;
class CChassisTableDef;

// The [ROUTER_CHASSIS_TABLE] section: the chassis table's text. It is not
// part of the controller text but the text of its own store object.
class CJR4ChassisSection
{
public:
    static constexpr const char* kHeader = "[ROUTER_CHASSIS_TABLE]";
    // The store object that holds the hardware profile.
    static constexpr const char* kProfileObjectName = "JR4HWProfile";

    // The comment block, the header, the records and two empty lines.
    static void Write(const CChassisTableDef& table, CBufferMgr& buffer);
    // The profile as the chassis dialog stores it: the section without its
    // two empty lines, then "[JR4_END]" and one empty line.
    static void WriteProfileText(const CChassisTableDef& table, CBufferMgr& buffer);
    // Empties the table and reads the records of one section.
    static void Read(CChassisTableDef& table, CBufferMgr& buffer);

private:
    static void WriteHeaderAndRecords(const CChassisTableDef& table, CBufferMgr& buffer);
};
