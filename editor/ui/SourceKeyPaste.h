#pragma once

class CButtonList;
class CVarcEditor;

// What Paste Sources does to two opened panels: the target's source keys
// (function group 1) are cleared, the copied panel's source keys are put
// in their places, and for all but the ZEB-64 family the target takes the
// copied panel's source names and the AUX assignments of the keys from 16
// up to the names' count.
class SourceKeyPaste
{
public:
    static constexpr int kSourceGroup = 1;
    static constexpr int kFirstAuxKey = 16;

    static void Paste(const CVarcEditor& source, CVarcEditor& target, bool overwriteEveryKey);

    static void ClearSourceKeys(CButtonList& keys);
    // Copies each source key of the copied panel; without overwriteEveryKey
    // only onto a key without function.
    static void CopySourceKeys(const CButtonList& from, CButtonList& to, bool overwriteEveryKey);
    static void CopyAuxAssignments(const CButtonList& from, CButtonList& to, int count);

private:
    static int TakeSourceNames(const CVarcEditor& source, CVarcEditor& target);
};
