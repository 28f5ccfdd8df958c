/*
 * Reads and writes the header fields and then the panels they count, turning older stored versions
 * into current panel objects.
 */
#include "CCfgQJ32PanelHdr.h"

#include "CArchive.h"
#include "CfgArchive.h"

#include <algorithm>

CCfgPanelQJ32* CCfgQJ32PanelHdr::Panel(int index) const
{
    if (index < 0 || index >= PanelCount())
        return nullptr;
    return panels_[static_cast<size_t>(index)].get();
}

void CCfgQJ32PanelHdr::Serialize(CArchive& archive)
{
    if (archive.IsLoading())
    {
        Load(archive);
        return;
    }
    version = kVersion;
    // The count may be lower than the number of panels held, and then only the first ones are
    // written; a higher one is cut so that the loop stays inside panels_.
    count = std::min(count, PanelCount());
    SerializeFields(archive);
    for (int index = 0; index < count; ++index)
        panels_[static_cast<size_t>(index)]->Serialize(archive);
}

std::unique_ptr<CCfgPanelQJ32> CCfgQJ32PanelHdr::NewPanel() const
{
    auto panel = std::make_unique<CCfgPanelQJ32>();
    panel->Initialise(numbers);
    return panel;
}

void CCfgQJ32PanelHdr::Load(CArchive& archive)
{
    SerializeFields(archive);
    if (version > kVersion || version < 1)
        CfgArchive::Refuse("CCfgPanelQJ32 version unsupported");
    for (int read = 0; read < count; ++read)
    {
        std::unique_ptr<CCfgPanelQJ32> panel = NewPanel();
        // Versions 1 and 2 both go through LoadVersion1; only version 3 uses Serialize.
        if (version == kVersion)
            panel->Serialize(archive);
        else
            panel->LoadVersion1(archive);
        panels_.push_back(std::move(panel));
    }
}
