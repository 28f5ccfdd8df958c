#pragma once

#include <string>

class CBufferMgr;
class CJR4Editor;

// [SALVO_BUFFERS], [SERIAL_PORTS], [SYSLOG_NAME] and [SNMP_CONF] of the
// controller text.
class CJR4SettingSections
{
public:
    static void WriteSalvoBuffers(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteSerialPorts(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteSyslogName(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteSnmpConf(CJR4Editor& model, CBufferMgr& buffer);

    static void ReadSalvoBuffers(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadSerialPorts(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadSyslogName(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadSnmpConf(CJR4Editor& model, CBufferMgr& buffer);

    // The words of an SNMP line after its keyword, joined by single blanks.
    static std::string SnmpValueFromLine(const std::string& line);
};
