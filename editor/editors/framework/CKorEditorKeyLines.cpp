// Reading names from a panel text through the rename journal, and the
// source key lines that several panels share.

#include "CConfNameFormatter.h"
#include "CConfParse.h"
#include "CGlobalSrcDstEdit.h"
#include "CKorEditor.h"
#include "CPanelLineReader.h"
#include "CSrcDestDeviceList.h"
#include "CVarcApp.h"
#include "Format.h"

#include <cstdio>

std::string CKorEditor::ApplyRenameJournal(const std::string& name, bool source, const std::string& place,
                                           bool noteChange) const
{
    const CGlobalSrcDstEdit* journal = RenameJournal();
    const std::string edited = journal == nullptr ? name
                               : source           ? journal->ApplySourceEdits(name, place)
                                                  : journal->ApplyDestinationEdits(name, place);
    if (noteChange && !CSrcDestDeviceList::IsSameTextName(name, edited))
        FlagDescriptionUpdate();
    return ListedName(edited, source);
}

// The texts give a name without the blanks the list pads it with ("CAMX"
// for "CAMX    "), and a name typed into the list is kept unpadded until
// the list is stored; the keys hold it as the list does, so that they
// compare equal to the device's name wherever the panel looks for it.
std::string CKorEditor::ListedName(const std::string& name, bool source) const
{
    if (name.empty())
        return name;
    const CSrcDestDeviceList& devices = source ? Model().Sources() : Model().Destinations();
    const CSrcDestDeviceDef* device =
        devices.GetDeviceByTrimmedName(name, CSrcDestDeviceList::TrimmedNameRule::kPanelText);
    return device != nullptr ? device->longName : name;
}

std::string CKorEditor::KeyPlace(int number) const
{
    const int key = keyList.FindButtonByKeyNumber(number);
    if (key < 0)
        return Format("key number %d", number);
    std::string label;
    for (std::string part : {keyList.GetButtonLabel1(key), keyList.GetButtonLabel2(key)})
    {
        CConfNameFormatter().Trim(part, CConfNameFormatter::trimBoth);
        if (!part.empty())
            label += (label.empty() ? "" : " ") + part;
    }
    return label.empty() ? Format("key %d", key + 1) : "key " + label;
}

void CKorEditor::FlagDescriptionUpdate() const
{
    constexpr int kChanged = 1;
    constexpr int kRenamedDevice = 3;
    if (CVarcApp* app = CVarcApp::Instance())
        app->UpdateDeviceDescription(editedDeviceName, kChanged, kRenamedDevice);
}

bool CKorEditor::FinishKeyLine(CPanelLineReader& reader, CButtonList& keys, int key)
{
    std::string fixFlag;
    if (!reader.FinishKeyLine(fileFormat, &fixFlag))
        return false;
    if (key != -1)
        keys.SetFixedAssignment(key, fixFlag == "Y" ? 1 : 0);
    return true;
}

void CKorEditor::ReadSourceKeyLines(CConfParse& parse, const std::function<int(const std::string&, int)>& apply)
{
    CPanelLineReader reader(parse);
    std::vector<std::string> fields;
    while (reader.NextKeyLine(fields))
    {
        int number = -1;
        const bool scanned = std::sscanf(fields[2].c_str(), "%d", &number) == 1;
        if (!scanned || number < 0 || fields[0].empty())
            return;
        // A source removed since the text was written only frees its key:
        // the keys on the lines after it keep theirs.
        const std::string name = ApplyRenameJournal(fields[0], true, KeyPlace(number));
        FinishKeyLine(reader, keyList, name.empty() ? -1 : apply(name, number));
    }
}
