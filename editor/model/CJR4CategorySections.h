/*
 * Converts the category tables between the model and the controller text through static methods
 * that keep no state of their own.
 */
#pragma once

class CBufferMgr;
class CJR4Editor;

// [CATEGORY_NAMES_TABLE], [SRC_CATEGORY_EXTENSION] and
// [DST_CATEGORY_EXTENSION] of the controller text.
class CJR4CategorySections
{
public:
    static void WriteCategoryNames(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteSourceCategoryMembers(CJR4Editor& model, CBufferMgr& buffer);
    static void WriteDestCategoryMembers(CJR4Editor& model, CBufferMgr& buffer);

    // Call this before the two member readers, and load the devices first as well: they look up
    // both by number.
    static void ReadCategoryNames(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadSourceCategoryMembers(CJR4Editor& model, CBufferMgr& buffer);
    static void ReadDestCategoryMembers(CJR4Editor& model, CBufferMgr& buffer);

private:
    static void ReadMembers(CJR4Editor& model, CBufferMgr& buffer, bool sources);
};
