#pragma once

#include <string>

class CBufferMgr;
class CJR4Editor;
class CSrcDestDeviceList;

// [SRC_NAME_EXTENSION] and [DST_NAME_EXTENSION] of the controller text:
// the alias and description of each device.
class CJR4NameExtensionSections
{
public:
    static void WriteSourceNameExtensions(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteDestNameExtensions(CJR4Editor& model, CBufferMgr& buffer);

    static void ReadSourceNameExtensions(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadDestNameExtensions(CJR4Editor& model, CBufferMgr& buffer);

    // The message that refuses a typed long name (alias) or description the
    // section could not give back whole, naming the character; empty when
    // both fit.
    static std::string Refusal(const std::string& alias, const std::string& description);

private:
    static void Write(CBufferMgr& buffer, const CSrcDestDeviceList& list, bool sources);
    static void Read(CBufferMgr& buffer, CSrcDestDeviceList& list);
};
