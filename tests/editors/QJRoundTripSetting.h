#pragma once

#include "CCfgLayoutEditor.h"
#include "CQvlDataStore.h"
#include "CVarcApp.h"
#include "TestTempDir.h"

#include <map>
#include <memory>
#include <string>

// What the QJ panel dialog finds in the running program, made once for the
// test program: the definition files the program reads at start-up, the
// layout catalogue, the largest installation as the working view's model,
// and one data store per QJ model, so that rows of different models never
// open each other's panel.
class QJRoundTripSetting
{
public:
    static QJRoundTripSetting& Instance();
    ~QJRoundTripSetting();
    QJRoundTripSetting(const QJRoundTripSetting&) = delete;
    QJRoundTripSetting& operator=(const QJRoundTripSetting&) = delete;

    CQvlDataStore& Store(const std::string& modelText);
    const CCfgLayoutEditor& Catalogue() const { return catalogue_; }
    const CVarcApp& App() const { return app_; }

private:
    QJRoundTripSetting();

    TestTempDir folder_;
    CVarcApp app_;
    CCfgLayoutEditor catalogue_;
    std::map<std::string, std::unique_ptr<CQvlDataStore>> stores_;
};
