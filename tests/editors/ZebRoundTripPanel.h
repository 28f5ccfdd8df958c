#pragma once

#include "CEditorFactory.h"
#include "CFxnAccess.h"
#include "CZebKeyPictureEditor.h"
#include "FakeEditorStore.h"
#include "RoundTripChoices.h"
#include "RoundTripInstallation.h"
#include "RoundTripPanel.h"
#include "VarcBuildPaths.h"
#include "ZebEditorRegistry.h"
#include "ZebPanelFiller.h"

#include <QGuiApplication>

#include <memory>
#include <sstream>
#include <stdexcept>

// A ZEB panel of any model in the round trip, made by its model text as
// the program makes it, its face drawn to place the keys, and filled by
// the ZEB filler: drops, picks and right clicks.
class ZebRoundTripPanel : public RoundTripPanel
{
public:
    // What the model's text carries beyond every key's group, function
    // number and devices.
    struct Carries
    {
        // The default destination (the ZEB-32 text has none: its first
        // key's destination stands for it).
        bool defaultDestination = true;
        // Records from here on are source slots: only their source is
        // the user's (-1 none).
        int firstSourceSlot = -1;
    };

    ZebRoundTripPanel(FakeEditorStore& store, std::string model, Carries carries)
        : store_(store), model_(std::move(model)), carries_(carries)
    {
    }

    void Open(const std::string& device) override
    {
        std::unique_ptr<CVarcEditor> made = CEditorFactory::Create(model_);
        editor_.reset(dynamic_cast<CZebKeyPictureEditor*>(made.get()));
        if (editor_ == nullptr)
            throw std::invalid_argument(model_);
        made.release();
        editor_->SetFunctionDefinitions(&Functions());
        editor_->modelText = model_;
        editor_->OpenDeviceWithModel(device, CVarcEditor::kReadStoredEntry, false,
                                     &RoundTripInstallation::Instance().model);
    }

    void Fill(RoundTripChoices& choices) override { Filler().Fill(*editor_, choices, kSteps); }

    std::string Store() override
    {
        editor_->StoreDevice(editor_->EditedDeviceName());
        return store_.Text(editor_->EditedDeviceName());
    }

    std::string State() const override
    {
        std::ostringstream state;
        if (carries_.defaultDestination)
            state << "default destination " << editor_->defaultDestination.assignment1 << '\n';
        const CButtonList& keys = editor_->keyList;
        const int count = keys.GetButtonCount();
        for (int index = 0; index < count; ++index)
            state << "record " << index << ": " << KeyState(keys, index) << '\n';
        return state.str();
    }

    // The models' editors, made by model text, and a GUI application for
    // the faces' text.
    static void Prepare()
    {
        static int argc = 1;
        static char name[] = "editors_tests";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr)
        {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static QGuiApplication application(argc, argv);
        }
        ZebEditorRegistry::RegisterAll();
    }

private:
    static constexpr int kSteps = 30;
    static constexpr int kKeypadGroup = 6;

    static const CFxnAccess& Functions()
    {
        static CFxnAccess functions;
        static const bool loaded =
            functions.Load(std::string(varc_build::kSourceDir) + "/data/VarcFunctionDef.txt") != 0;
        if (!loaded)
            throw std::runtime_error("no function definitions");
        return functions;
    }

    static const ZebPanelFiller& Filler()
    {
        static const ZebPanelFiller filler(Functions());
        return filler;
    }

    std::string KeyState(const CButtonList& keys, int index) const
    {
        std::ostringstream state;
        if (carries_.firstSourceSlot >= 0 && index >= carries_.firstSourceSlot)
        {
            state << "source " << keys.GetAltAssignment(index);
            return state.str();
        }
        const int group = keys.GetFunctionGroup(index);
        // A pair key's function number is not its own: the text's third
        // field names its first device.
        const bool pair = group == 13 || group == 17;
        state << "group " << group << " number " << (pair ? 0 : keys.GetFunctionNumber(index)) << " devices "
              << keys.GetAssignment1(index) << ',' << keys.GetAssignment2(index);
        if (group == kKeypadGroup)
            state << " keypad [" << keys.GetButtonText(index, 1) << '|' << keys.GetButtonText(index, 2) << ']';
        return state.str();
    }

    FakeEditorStore& store_;
    std::string model_;
    Carries carries_;
    std::unique_ptr<CZebKeyPictureEditor> editor_;
};
