/*
 * Checks the static tables of the three variants without opening a dialog: each key's firmware
 * number must lead back to that key's index, and control ids must not clash.
 */
#include "CQJ16PanelEmulatorDlg.h"
#include "CQJ32PanelEmulatorDlg.h"
#include "CQJ80PanelEmulatorDlg.h"

#include <gtest/gtest.h>

#include <set>

// A key's click number and the incoming key table must agree, so that a
// record for the number a key sends changes that same key.
TEST(PanelVariant, ClickNumbersAndIncomingKeyTablesAgreeAndControlIdsAreUnique)
{
    for (const PanelVariant* variant :
         {&CQJ80PanelEmulatorDlg::Variant(), &CQJ32PanelEmulatorDlg::Variant(), &CQJ16PanelEmulatorDlg::Variant()})
    {
        std::set<int> ids = {variant->ids.connect, variant->ids.address, variant->ids.port,
                             variant->ids.log,     variant->ids.stop,    variant->ids.resume,
                             variant->ids.clear,   variant->ids.toggle,  variant->ids.groupBox};
        size_t controls = ids.size();
        for (size_t i = 0; i < variant->keys.size(); ++i)
        {
            const KeyPlacement& key = variant->keys[i];
            // Stops here on a number outside the table, because the next line uses it as an index.
            ASSERT_LT(size_t(key.firmwareKey), variant->incomingKeyIndex.size()) << variant->programName;
            EXPECT_EQ(variant->incomingKeyIndex[size_t(key.firmwareKey)], int(i)) << variant->programName << " " << i;
            ids.insert(key.controlId);
        }
        // The set keeps a repeated id once, so a clashing key id leaves the total short.
        EXPECT_EQ(ids.size(), controls + variant->keys.size()) << variant->programName;
        // Negative entries pass: they mark numbers without a key.
        for (int index : variant->incomingKeyIndex)
            EXPECT_LT(index, int(variant->keys.size())) << variant->programName;
    }
}
