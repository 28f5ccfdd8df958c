/*
 * Holds an editable table of attribute colours, either the installation's defaults or, in panel
 * mode, one panel's overrides of them. Fill copies the stored colours into rows, Choose and
 * SetDefaults change only those rows, and Commit writes them back if something was modified. In
 * panel mode the index -1 stands for the installation's colour.
 */
#include "QJAttributeColours.h"

#include "CCfgPanelQJ32.h"
#include "CJR4Editor.h"
#include "CVarcApp.h"
#include "QJColourLookup.h"

#include <algorithm>

QJAttributeColours::QJAttributeColours(CJR4Editor* installation, CCfgPanelQJ32* panel,
                                       std::vector<CFxnAccess::ColorDefinition> colours,
                                       std::vector<CCfgColorAttrb> factory)
    : installation_(installation), panel_(panel), colours_(std::move(colours)), factory_(std::move(factory))
{
}

QJAttributeColours QJAttributeColours::WithProgramColours(CJR4Editor* installation, CCfgPanelQJ32* panel)
{
    const CVarcApp* app = CVarcApp::Instance();
    // Without the application object both tables are empty, so RowCount stays 0.
    if (app == nullptr)
        return QJAttributeColours(installation, panel, {}, {});
    return QJAttributeColours(installation, panel, app->qjFunctionDefs.Colors(), app->qjDefaultColors.Definitions());
}

int QJAttributeColours::RowCount() const
{
    return static_cast<int>(std::min(rows_.size(), factory_.size()));
}

std::vector<CFxnAccess::ColorDefinition> QJAttributeColours::Choices() const
{
    std::vector<CFxnAccess::ColorDefinition> choices;
    // The definition numbered -1 is offered in panel mode only, where a row can fall back to the
    // installation's colour.
    for (const CFxnAccess::ColorDefinition& colour : colours_)
        if (PanelMode() || colour.number != -1)
            choices.push_back(colour);
    return choices;
}

void QJAttributeColours::Fill()
{
    // Filling again discards choices that were not committed.
    modified_ = false;
    rows_.clear();
    if (installation_ != nullptr)
        for (const CCfgColorAttrb& colour : installation_->DefaultColours())
            rows_.push_back({colour, true, true});
    for (Row& row : rows_)
        if (PanelMode())
            ApplyOverride(row);
}

// A panel without a record for the attribute keeps both defaults; one that
// differs overrides the colours it gives.
void QJAttributeColours::ApplyOverride(Row& row) const
{
    const std::vector<CCfgColorAttrb>& overrides = panel_->ColorAttribs();
    const auto found = std::find_if(overrides.begin(), overrides.end(),
                                    [&](const CCfgColorAttrb& colour) { return colour.id == row.attribute.id; });
    CCfgColorAttrb& attribute = row.attribute;
    if (found == overrides.end())
    {
        // Both flags are still true from Fill, so the row shows as default on both sides.
        attribute.colourOn = attribute.colourOff = -1;
        return;
    }
    // A record equal to the installation's colours is still an explicit choice, so it is not shown
    // as default.
    if (found->colourOn == attribute.colourOn && found->colourOff == attribute.colourOff)
    {
        row.onDefault = row.offDefault = false;
        return;
    }
    // Each side is judged by itself. With 5 and 3 installed and a record of -1 and 7, the on
    // colour becomes -1 and stays default, while the off colour becomes 7 and does not.
    if (found->colourOn != attribute.colourOn)
    {
        attribute.colourOn = found->colourOn;
        row.onDefault = found->colourOn == -1;
    }
    if (found->colourOff != attribute.colourOff)
    {
        attribute.colourOff = found->colourOff;
        row.offDefault = found->colourOff == -1;
    }
}

QJAttributeColours::Shown QJAttributeColours::ShownColour(int row, bool on) const
{
    const Row& shown = RowAt(row);
    int index = on ? shown.attribute.colourOn : shown.attribute.colourOff;
    // The row holds no colour of its own here, so the installed one supplies the value to show; in
    // panel mode the name is replaced by the default name below.
    if (index == -1 && installation_ != nullptr)
        if (const CCfgColorAttrb* installed = installation_->FindColourAttr(shown.attribute.id))
            index = on ? installed->colourOn : installed->colourOff;
    const CFxnAccess::ColorDefinition* definition = Definition(index);
    Shown colour{definition != nullptr ? definition->name : std::string(),
                 definition != nullptr ? definition->value : 0};
    if (PanelMode() && (on ? shown.onDefault : shown.offDefault))
        colour.name = kDefaultName;
    return colour;
}

void QJAttributeColours::Choose(int row, bool on, const std::string& name)
{
    // The at call throws std::out_of_range for a row outside the table, a negative one included.
    Row& chosen = rows_.at(static_cast<std::size_t>(row));
    const int index = QJColourLookup(colours_).FindColorIndex(name);
    if (on)
    {
        if (index == chosen.attribute.colourOn)
            return;
        chosen.attribute.colourOn = index;
        chosen.onDefault = index == -1;
    }
    else
    {
        chosen.attribute.colourOff = index;
        chosen.offDefault = index == -1;
    }
    modified_ = true;
}

void QJAttributeColours::SetDefaults()
{
    rows_.clear();
    if (PanelMode())
    {
        // Each colour is copied, so setting it to -1 leaves the installation's own record alone.
        // Committing these rows leaves the panel without records.
        if (installation_ != nullptr)
            for (CCfgColorAttrb colour : installation_->DefaultColours())
            {
                colour.colourOn = colour.colourOff = -1;
                rows_.push_back({colour, true, true});
            }
    }
    else
    {
        // Rows keep the positions of the factory table; a position whose id is negative keeps an
        // empty row.
        rows_.resize(factory_.size());
        for (std::size_t position = 0; position < factory_.size(); ++position)
            if (factory_[position].id >= 0)
                rows_[position].attribute = factory_[position];
    }
    modified_ = true;
}

bool QJAttributeColours::Commit()
{
    if (!modified_)
        return false;
    if (PanelMode())
    {
        // Old records are cleared first, because a row back at default on both sides is not
        // written and its earlier record would otherwise remain. Fill later reads the absent
        // record as default.
        panel_->ClearColorAttribs();
        for (const Row& row : rows_)
            if (row.attribute.colourOn != -1 || row.attribute.colourOff != -1)
                panel_->SetColorAttrib(row.attribute);
    }
    else if (installation_ != nullptr)
    {
        installation_->ClearDefaultColours();
        for (const Row& row : rows_)
            installation_->SetDefaultColour(row.attribute);
        // Runs after all rows are set, so that the complete table is stored at once.
        installation_->StoreController();
    }
    modified_ = false;
    return true;
}

const CFxnAccess::ColorDefinition* QJAttributeColours::Definition(int index) const
{
    // Returns before the search because the table itself can hold a definition numbered -1, which
    // must not count as a real colour.
    if (index == -1)
        return nullptr;
    for (const CFxnAccess::ColorDefinition& colour : colours_)
        if (colour.number == index)
            return &colour;
    return nullptr;
}
