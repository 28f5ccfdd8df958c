/*
 * Builds one shared setting on first use, points the editors' static providers at it, and opens a
 * data store per model text when that text is first asked for.
 */
#include "QJRoundTripSetting.h"

#include "CCfgQJ32Editor.h"
#include "ProgramFolder.h"
#include "RoundTripInstallation.h"
#include "VarcBuildPaths.h"

#include <filesystem>
#include <stdexcept>

QJRoundTripSetting& QJRoundTripSetting::Instance()
{
    static QJRoundTripSetting setting;
    return setting;
}

QJRoundTripSetting::QJRoundTripSetting()
{
    ProgramFolder::Override(varc_build::kBinDir);
    if (!app_.LoadDefinitionFiles())
        throw std::runtime_error("the definition files cannot be read");
    catalogue_.BuildCatalogue();
    CCfgQJ32Editor::SetInstallationProvider([] { return &RoundTripInstallation::Instance().model; });
    CCfgQJ32Editor::SetCatalogueProvider([this] { return &catalogue_; });
}

QJRoundTripSetting::~QJRoundTripSetting()
{
    // The catalogue provider captures this object, so both providers are cleared before its
    // members go.
    CCfgQJ32Editor::SetInstallationProvider(nullptr);
    CCfgQJ32Editor::SetCatalogueProvider(nullptr);
}

CQvlDataStore& QJRoundTripSetting::Store(const std::string& modelText)
{
    std::unique_ptr<CQvlDataStore>& store = stores_[modelText];
    if (store == nullptr)
    {
        // The lookup above has already inserted the empty entry, so the size counts it: the first
        // model gets folder 1, the second folder 2.
        const std::filesystem::path place = folder_.Path() / std::to_string(stores_.size());
        std::filesystem::create_directories(place);
        store = std::make_unique<CQvlDataStore>();
        if (store->OpenStore(place.string() + "/", "varcdatastore", 0) < 0)
            throw std::runtime_error("the data store cannot be opened in " + place.string());
    }
    return *store;
}
