#pragma once

#include <functional>

class CBufferMgr;
class CMembershipList;

// The membership sections of categories and bins: a "NEW" line with the id
// and up to 10 member keys, then "CONT" lines of up to 10 keys each.
class CJR4MembershipSections
{
public:
    static constexpr int kKeysPerLine = 10;

    // title: the second comment line; header: the section header; tags: the
    // column line naming the id and key columns.
    static void Write(CBufferMgr& buffer, const char* title, const char* header, const char* tags,
                      const CMembershipList& list);
    // Calls onMember(id, key) for every member key in text order; "CONT"
    // lines before the first "NEW" line have no id and are passed over.
    static void Read(CBufferMgr& buffer, const std::function<void(int id, int key)>& onMember);
};
