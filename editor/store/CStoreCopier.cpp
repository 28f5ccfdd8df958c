/*
 * Copies named objects between two separately opened stores, whose connections stay open for the
 * life of the copier. Copy takes each name through a lookup in the source, then Decide for
 * permission, then CopyObject for the transfer. The yesToAll flag of Copy is handed to Decide by
 * reference, so one answer in the dialog can govern the names after it.
 */
#include "CStoreCopier.h"

#include "CVarcEditor.h"
#include "CopyObjPromptArgs.h"
#include "DialogService.h"
#include "HostAllocator.h"
#include "MessageBox.h"

namespace
{

constexpr const char* kDatabase = "varcdatastore";
constexpr const char* kDestinationOwner = "DEST";
constexpr int kOwnerMode = 0;
constexpr int kAskEachMode = 1;

} // namespace

CStoreCopier::CStoreCopier(const std::string& sourceDirectory, const std::string& destinationDirectory)
{
    source_.SetRoot(sourceDirectory);
    destination_.SetRoot(destinationDirectory);
    sourceId_ = source_.OpenConnection("SOURCE");
    destinationId_ = destination_.OpenConnection("DEST");
    source_.OpenDatabase(sourceId_, kDatabase);
    destination_.OpenDatabase(destinationId_, kDatabase);
}

CStoreCopier::~CStoreCopier()
{
    source_.CloseDatabase(sourceId_);
    destination_.CloseDatabase(destinationId_);
    source_.CloseConnection(sourceId_);
    destination_.CloseConnection(destinationId_);
}

int CStoreCopier::Copy(const std::vector<std::string>& deviceNames, int mode)
{
    // Only mode 1 starts with questions; another value copies without asking.
    bool yesToAll = mode != kAskEachMode;
    int failures = 0;
    for (const std::string& name : deviceNames)
    {
        DSObjectRef source;
        // A name that the source lacks is passed over and does not count as a failure.
        if (!source_.FindObject(sourceId_, name, source))
            continue;
        const Choice choice = Decide(name, yesToAll);
        if (choice == Choice::stop)
            break;
        if (choice == Choice::copy && !CopyObject(source, name))
            ++failures;
    }
    return failures;
}

CStoreCopier::Choice CStoreCopier::Decide(const std::string& name, bool& yesToAll)
{
    DSObjectRef existing;
    if (!destination_.FindObject(destinationId_, name, existing))
        return Choice::copy;
    // Tested before yesToAll, so that not even a yes to all replaces an existing store key.
    if (CVarcEditor::IsStoreKey(name))
        return Choice::skip;
    if (yesToAll)
        return Choice::copy;
    CopyObjPromptArgs args{name};
    const int answer = RunDialog(args);
    yesToAll = answer == CopyObjPromptArgs::kYesToAll;
    // Ends the whole run, not just this name; objects copied before it stay copied.
    if (answer == CopyObjPromptArgs::kNoToAll)
        return Choice::stop;
    return answer == IDYES || yesToAll ? Choice::copy : Choice::skip;
}

bool CStoreCopier::CreateInDestination(const DSObjectRef& source, DSObjectRef& created)
{
    if (destination_.FindObject(destinationId_, source.name, created))
        return true;
    created.kind = source.kind;
    created.name = source.name;
    created.type = source.type;
    return destination_.AddObject(destinationId_, kOwnerMode, kDestinationOwner, created);
}

bool CStoreCopier::CopyObject(const DSObjectRef& source, const std::string& name)
{
    DSObjectRef target;
    uint8_t* data = nullptr;
    uint32_t length = 0;
    // Reading comes first, so that a failed read leaves no new object without data in the
    // destination.
    if (!source_.ReadObjectData(sourceId_, source.handle, data, length))
        return false;
    bool copied = CreateInDestination(source, target);
    if (copied)
    {
        destination_.AcquireOwnership(destinationId_, target.handle, kDestinationOwner);
        copied = destination_.DSUpdateObj(destinationId_, kOwnerMode, kDestinationOwner, target.handle, data,
                                          static_cast<int32_t>(length), name);
        // Reached after a failed update too, and the buffer below is freed whether or not the copy
        // succeeded.
        destination_.ReleaseOwnership(destinationId_, target.handle, kDestinationOwner, true);
    }
    HostFree(data);
    return copied;
}
