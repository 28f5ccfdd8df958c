/*
 * Checks what a soft partition can offer from the installation: the bins of sources or
 * destinations, and the device names inside one bin. The function constant picks the source or the
 * destination side. The fixture's panel setup already adds the bin "cameras" with devices 1 and 7,
 * and the setup here adds an empty source bin and a destination bin.
 */
#include "QJSoftPartition.h"

#include "CCfgColorAttrb.h"
#include "QJPanelFixture.h"

namespace
{

using Item = QJAttributeLists::Item;

class QJSoftPartitionTest : public QJPanelFixture
{
protected:
    void SetUp() override
    {
        QJPanelFixture::SetUp();
        CreateFixturePanel();
        // Bin 4 gets no members, so it must be missing from the offered bins and list no names.
        BinSrcName empty{1, "empty", 4};
        installation.AddSourceBin(empty);
        BinDestName monitors{0, "monitors", 8};
        installation.AddDestBin(monitors);
        installation.DestBinMembers().AddMember(8, 3);
    }
};

TEST_F(QJSoftPartitionTest, BinsWithMembersAreOfferedByFunction)
{
    EXPECT_EQ(QJSoftPartition::Bins(installation, QJSoftPartition::kSources), (std::vector<Item>{{"cameras", 3}}));
    EXPECT_EQ(QJSoftPartition::Bins(installation, QJSoftPartition::kDestinations),
              (std::vector<Item>{{"monitors", 8}}));
}

TEST_F(QJSoftPartitionTest, MembersAreListedByTheirNamesInMemberOrder)
{
    // A member of -1 matches no device; it must be skipped, leaving the two real names in the
    // order they were added.
    installation.SourceBinMembers().AddMember(3, -1);
    EXPECT_EQ(QJSoftPartition::Members(installation, QJSoftPartition::kSources, 3),
              (std::vector<std::string>{"CAM1", "VTR7"}));
    EXPECT_EQ(QJSoftPartition::Members(installation, QJSoftPartition::kDestinations, 8),
              std::vector<std::string>{"MON3"});
    EXPECT_TRUE(QJSoftPartition::Members(installation, QJSoftPartition::kSources, 4).empty());
}

} // namespace
