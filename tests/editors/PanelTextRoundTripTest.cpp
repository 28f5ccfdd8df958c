#include "CDymEditor.h"
#include "CKor2Editor.h"
#include "CKor32Editor.h"
#include "CKor64Editor.h"
#include "CKorSD16.h"
#include "CKorSXEditor.h"
#include "CKorXYEditor.h"
#include "DymRoundTripPanel.h"
#include "FakeEditorStore.h"
#include "KorRoundTripFaces.h"
#include "KorRoundTripPanel.h"
#include "QJRoundTripPanel.h"
#include "ScriptedMessageBoxResponder.h"
#include "ZebRoundTripPanel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>

// Every panel model, filled on the largest installation as a user fills it
// with the choices of many seeds, is stored, opened in a new editor and
// stored again: the new editor shows what the first one showed and stores
// the same bytes.
namespace
{

using MakePanel = std::function<std::unique_ptr<RoundTripPanel>(FakeEditorStore&)>;

struct RoundTripModel
{
    const char* model;
    MakePanel make;
    int seeds;
    int firstSeed = 1;
};

void PrintTo(const RoundTripModel& row, std::ostream* out)
{
    *out << row.model;
}

// The model text with every character a test name may not hold as "_".
std::string RowName(const testing::TestParamInfo<RoundTripModel>& info)
{
    std::string name = info.param.model;
    for (char& c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) == 0)
            c = '_';
    return name;
}

// A few hundred seeds per model in the test command; a longer run asks for
// more with VARC_ROUND_TRIP_SEEDS (scripts/round-trips.sh).
int SeedsPerModel()
{
    constexpr int kTestCommandSeeds = 200;
    const char* asked = std::getenv("VARC_ROUND_TRIP_SEEDS");
    const int seeds = asked != nullptr ? std::atoi(asked) : 0;
    return seeds > 0 ? seeds : kTestCommandSeeds;
}

const int kSeeds = SeedsPerModel();
constexpr int kQJChains = 2;

// The first lines of two texts that differ, marked "-" for the first text
// and "+" for the second; empty when the texts are the same.
std::string LinesThatDiffer(const std::string& first, const std::string& second)
{
    if (first == second)
        return {};
    std::istringstream a(first);
    std::istringstream b(second);
    std::string differences;
    std::string lineA;
    std::string lineB;
    constexpr int kMostShown = 8;
    int shown = 0;
    for (int line = 1; (a.good() || b.good()) && shown < kMostShown; ++line)
    {
        lineA.clear();
        lineB.clear();
        std::getline(a, lineA);
        std::getline(b, lineB);
        if (lineA == lineB)
            continue;
        differences += "line " + std::to_string(line) + "\n-" + lineA + "\n+" + lineB + "\n";
        ++shown;
    }
    return differences;
}

template <class Editor>
MakePanel KorPanel(typename KorRoundTripPanel<Editor>::LayOut layOut)
{
    return [layOut](FakeEditorStore& store)
    {
        return std::make_unique<KorRoundTripPanel<Editor>>(store, layOut);
    };
}

MakePanel ZebPanel(const char* model, ZebRoundTripPanel::Carries carries = {})
{
    return [model, carries](FakeEditorStore& store)
    {
        ZebRoundTripPanel::Prepare();
        return std::make_unique<ZebRoundTripPanel>(store, model, carries);
    };
}

// The ZEB-48 and ZEB-32 records from 16 on are source slots.
constexpr int kFirstZebSourceSlot = 16;

MakePanel QJPanel(const char* model)
{
    return [model](FakeEditorStore&)
    {
        return std::make_unique<QJRoundTripPanel>(model);
    };
}

MakePanel DymPanel()
{
    return [](FakeEditorStore& store)
    {
        return std::make_unique<DymRoundTripPanel>(store);
    };
}

const RoundTripModel kModels[] = {
    {"KOR-32", KorPanel<CKor32Editor>(&KeysOnly<CKor32Editor>), kSeeds},
    {"KOR-64/8", KorPanel<CKor64Editor>(&KeysOnly<CKor64Editor>), kSeeds},
    {"KOR-SD16", KorPanel<CKorSD16>(&SeventyKeyFace), kSeeds},
    {"ZEB-1", ZebPanel("ZEB-1"), kSeeds},
    {"ZEB-2", ZebPanel("ZEB-2"), kSeeds},
    {"ZEB-XY", ZebPanel("ZEB-XY"), kSeeds},
    {"ZEB-MX", ZebPanel("ZEB-MX"), kSeeds},
    {"ZEB-SX", ZebPanel("ZEB-SX"), kSeeds},
    {"ZEB-36", ZebPanel("ZEB-36"), kSeeds},
    {"ZEB-36-2", ZebPanel("ZEB-36-2"), kSeeds},
    {"ZEB-72", ZebPanel("ZEB-72"), kSeeds},
    {"ZEB-72-2", ZebPanel("ZEB-72-2"), kSeeds},
    {"ZEB-64", ZebPanel("ZEB-64"), kSeeds},
    {"ZEB-128", ZebPanel("ZEB-128"), kSeeds},
    {"ZEB-192", ZebPanel("ZEB-192"), kSeeds},
    {"ZEB-48", ZebPanel("ZEB-48", {true, kFirstZebSourceSlot}), kSeeds},
    {"ZEB-32", ZebPanel("ZEB-32", {false, kFirstZebSourceSlot}), kSeeds},
    {"ZEBDTA", ZebPanel("ZEBDTA"), kSeeds},
    {"ZEBDTB", ZebPanel("ZEBDTB"), kSeeds},
    {"ZEBMMA", ZebPanel("ZEBMMA"), kSeeds},
    {"ZEBMMB", ZebPanel("ZEBMMB"), kSeeds},
    {"ZEB-GPIO", ZebPanel("ZEB-GPIO"), kSeeds},
    {"ZEB-UMD", ZebPanel("ZEB-UMD"), kSeeds},
    {"ZEB-QJ32", QJPanel("ZEB-QJ32"), kSeeds},
    {"ZEB-QJ80", QJPanel("ZEB-QJ80"), kSeeds},
    {"ZEB-QJ16", QJPanel("ZEB-QJ16"), kSeeds},
    {"KOR-XY/16", KorPanel<CKorXYEditor>([](CKorXYEditor& e, const ButtonRect& c) { return SeventyKeyFace(e, c); }),
     kSeeds},
    {"KOR-MX/16", KorPanel<CKorMXEditor>(&KeypadFace), kSeeds},
    {"KOR-SX/16", KorPanel<CKorSXEditor>(&KeypadFace), kSeeds},
    {"KOR-2", KorPanel<CKor2Editor>(&Kor2Face), kSeeds},
    {"DYM-16160", DymPanel(), kSeeds},
    {"DYM-1602", DymPanel(), kSeeds},
    {"DYM-260", DymPanel(), kSeeds},
    {"DYM-1610", DymPanel(), kSeeds},
    {"DYM-1600", DymPanel(), kSeeds},
    {"DYMD", DymPanel(), kSeeds},
    {"BE-4", DymPanel(), kSeeds},
    {"DYM-1910", DymPanel(), kSeeds},
    {"DYM-40", DymPanel(), kSeeds},
    {"DYM-1605", DymPanel(), kSeeds},
    {"DYM-30", DymPanel(), kSeeds},
};

// The row of a model; each runs as a suite of its own, so that the rows
// run side by side.
RoundTripModel Row(const std::string& model)
{
    for (const RoundTripModel& row : kModels)
        if (model == row.model)
            return row;
    throw std::invalid_argument(model);
}

// Part `chain` of `chains` equal chains of the model's seeds, each from an
// empty panel. A QJ panel stores two device tables of thousands of entries
// with every seed; its seeds run as chains of their own, side by side.
RoundTripModel Chain(const std::string& model, int chain, int chains)
{
    RoundTripModel row = Row(model);
    row.seeds /= chains;
    row.firstSeed = 1 + chain * row.seeds;
    return row;
}

class PanelTextRoundTrip : public ::testing::TestWithParam<RoundTripModel>
{
protected:
    static constexpr const char* kDevice = "RT PANEL";

    // A new device of the model with an empty stored text.
    void CatalogueEmptyPanel()
    {
        const std::string model = GetParam().model;
        store.Catalogue(kDevice, FakeEditorStore::Record{model, 4, 1});
        store.Put(kDevice, "", CVarcEditor::ModelToPluginName(model));
    }

    FakeEditorStore store;
    ScriptedMessageBoxResponder messages;
};

} // namespace

// Each seed edits further the panel the seed before stored and a new editor
// opened, as a user edits a stored panel again; the chain's first seed
// starts empty. Stores are compared from the second on where the first
// holds ids that a read gives up.
TEST_P(PanelTextRoundTrip, WhatAUserFilledReadsBackAndIsStoredAgainByteForByte)
{
    const RoundTripModel& row = GetParam();
    CatalogueEmptyPanel();
    std::unique_ptr<RoundTripPanel> panel = row.make(store);
    panel->Open(kDevice);
    const int lastSeed = row.firstSeed + row.seeds - 1;
    for (int seed = row.firstSeed; seed <= lastSeed; ++seed)
    {
        SCOPED_TRACE(testing::Message() << row.model << " seed " << seed);
        RoundTripChoices choices(static_cast<unsigned>(seed), RoundTripInstallation::Instance());
        panel->Fill(choices);
        const std::string text = panel->Store();
        std::unique_ptr<RoundTripPanel> reopened = row.make(store);
        reopened->Open(kDevice);
        ASSERT_EQ(LinesThatDiffer(panel->State(), reopened->State()), "");
        const std::string again = reopened->Store();
        if ((seed > row.firstSeed || panel->FirstStoreReadsBackAlike()) && text != again)
        {
            ASSERT_EQ(LinesThatDiffer(panel->Lines(text), panel->Lines(again)), "");
        }
        panel = std::move(reopened);
    }
}

INSTANTIATE_TEST_SUITE_P(Kor32, PanelTextRoundTrip, ::testing::Values(Row("KOR-32")), RowName);
INSTANTIATE_TEST_SUITE_P(Kor64, PanelTextRoundTrip, ::testing::Values(Row("KOR-64/8")), RowName);
INSTANTIATE_TEST_SUITE_P(KorSD16, PanelTextRoundTrip, ::testing::Values(Row("KOR-SD16")), RowName);
INSTANTIATE_TEST_SUITE_P(ZebKeypad, PanelTextRoundTrip,
                         ::testing::Values(Row("ZEB-1"), Row("ZEB-2"), Row("ZEB-XY"), Row("ZEB-MX"), Row("ZEB-SX")),
                         RowName);
INSTANTIATE_TEST_SUITE_P(ZebKeyLine, PanelTextRoundTrip,
                         ::testing::Values(Row("ZEB-36"), Row("ZEB-36-2"), Row("ZEB-72"), Row("ZEB-72-2")), RowName);
INSTANTIATE_TEST_SUITE_P(ZebTemplate, PanelTextRoundTrip,
                         ::testing::Values(Row("ZEB-64"), Row("ZEB-128"), Row("ZEB-192")), RowName);
INSTANTIATE_TEST_SUITE_P(ZebSourceSlot, PanelTextRoundTrip, ::testing::Values(Row("ZEB-48"), Row("ZEB-32")), RowName);
INSTANTIATE_TEST_SUITE_P(ZebGrid, PanelTextRoundTrip,
                         ::testing::Values(Row("ZEBDTA"), Row("ZEBDTB"), Row("ZEBMMA"), Row("ZEBMMB")), RowName);
INSTANTIATE_TEST_SUITE_P(ZebDisplay, PanelTextRoundTrip, ::testing::Values(Row("ZEB-GPIO"), Row("ZEB-UMD")), RowName);
INSTANTIATE_TEST_SUITE_P(QJ32Chain1, PanelTextRoundTrip, ::testing::Values(Chain("ZEB-QJ32", 0, kQJChains)), RowName);
INSTANTIATE_TEST_SUITE_P(QJ32Chain2, PanelTextRoundTrip, ::testing::Values(Chain("ZEB-QJ32", 1, kQJChains)), RowName);
INSTANTIATE_TEST_SUITE_P(QJ80Chain1, PanelTextRoundTrip, ::testing::Values(Chain("ZEB-QJ80", 0, kQJChains)), RowName);
INSTANTIATE_TEST_SUITE_P(QJ80Chain2, PanelTextRoundTrip, ::testing::Values(Chain("ZEB-QJ80", 1, kQJChains)), RowName);
INSTANTIATE_TEST_SUITE_P(QJ16Chain1, PanelTextRoundTrip, ::testing::Values(Chain("ZEB-QJ16", 0, kQJChains)), RowName);
INSTANTIATE_TEST_SUITE_P(QJ16Chain2, PanelTextRoundTrip, ::testing::Values(Chain("ZEB-QJ16", 1, kQJChains)), RowName);
INSTANTIATE_TEST_SUITE_P(KorXY, PanelTextRoundTrip, ::testing::Values(Row("KOR-XY/16")), RowName);
INSTANTIATE_TEST_SUITE_P(KorMX, PanelTextRoundTrip, ::testing::Values(Row("KOR-MX/16")), RowName);
INSTANTIATE_TEST_SUITE_P(KorSX, PanelTextRoundTrip, ::testing::Values(Row("KOR-SX/16")), RowName);
INSTANTIATE_TEST_SUITE_P(Kor2, PanelTextRoundTrip, ::testing::Values(Row("KOR-2")), RowName);
INSTANTIATE_TEST_SUITE_P(Dym16160, PanelTextRoundTrip, ::testing::Values(Row("DYM-16160")), RowName);
INSTANTIATE_TEST_SUITE_P(Dym1602, PanelTextRoundTrip, ::testing::Values(Row("DYM-1602")), RowName);
INSTANTIATE_TEST_SUITE_P(Dym260, PanelTextRoundTrip, ::testing::Values(Row("DYM-260")), RowName);
INSTANTIATE_TEST_SUITE_P(Dym1610, PanelTextRoundTrip, ::testing::Values(Row("DYM-1610")), RowName);
INSTANTIATE_TEST_SUITE_P(Dym1600, PanelTextRoundTrip, ::testing::Values(Row("DYM-1600")), RowName);
INSTANTIATE_TEST_SUITE_P(DymD, PanelTextRoundTrip, ::testing::Values(Row("DYMD")), RowName);
INSTANTIATE_TEST_SUITE_P(Be4, PanelTextRoundTrip, ::testing::Values(Row("BE-4")), RowName);
INSTANTIATE_TEST_SUITE_P(Dym1910, PanelTextRoundTrip, ::testing::Values(Row("DYM-1910")), RowName);
INSTANTIATE_TEST_SUITE_P(Dym40, PanelTextRoundTrip, ::testing::Values(Row("DYM-40")), RowName);
INSTANTIATE_TEST_SUITE_P(Dym1605, PanelTextRoundTrip, ::testing::Values(Row("DYM-1605")), RowName);
INSTANTIATE_TEST_SUITE_P(Dym30, PanelTextRoundTrip, ::testing::Values(Row("DYM-30")), RowName);
