// The soft partitions of the QJ panel dialog: their keys are filled from one
// bin of the controller's sources or destinations and light in the chosen
// on and off colours, chosen with the controls that stand in the buttons
// grid's place.
#include "CZEBQJDlg.h"

#include "CCfgPartition.h"
#include "CCfgQJ32Editor.h"
#include "CJR4LineReader.h"
#include "CMyPropertySheet.h"
#include "QJSoftPartition.h"
#include "Win1252.h"

#include <QComboBox>
#include <QListWidget>

namespace
{

void Fill(QComboBox& combo, const std::vector<QJAttributeLists::Item>& items)
{
    combo.clear();
    for (const QJAttributeLists::Item& item : items)
        combo.addItem(FromWin1252(item.text), item.data);
}

} // namespace

void CZEBQJDlg::ConnectSoftControls()
{
    connect(Control<QComboBox>(kSoftFunction), &QComboBox::activated, this, [this] { OnSoftFunctionChosen(); });
    connect(Control<QComboBox>(kSoftBin), &QComboBox::activated, this, [this] { OnSoftBinChosen(); });
    connect(Control<QComboBox>(kSoftOnColour), &QComboBox::activated, this, [this] { OnSoftColourChosen(true); });
    connect(Control<QComboBox>(kSoftOffColour), &QComboBox::activated, this, [this] { OnSoftColourChosen(false); });
}

// The pickers offer the panel colours by name, as the attribute sheet's do.
void CZEBQJDlg::FillColorCombos()
{
    for (const int id : {kSoftOnColour, kSoftOffColour})
    {
        auto* picker = Control<QComboBox>(id);
        picker->clear();
        for (const CFxnAccess::ColorDefinition& colour : buttonSheet_->ColourDefinitions())
            picker->addItem(FromWin1252(colour.name), colour.value);
    }
}

// The partition keeps the colour's value, -1 for a name that is no colour.
void CZEBQJDlg::OnSoftColourChosen(bool on)
{
    const auto* picker = Control<QComboBox>(on ? kSoftOnColour : kSoftOffColour);
    if (picker->currentIndex() < 0 || currentPartition_ == nullptr)
        return;
    const int value = buttonSheet_->FindColorValue(CJR4LineReader::TrimRight(ToWin1252(picker->currentText())));
    (on ? currentPartition_->colour1 : currentPartition_->colour2) = value;
}

void CZEBQJDlg::ShowSoftColours()
{
    buttonSheet_->SelectColorPair(*Control<QComboBox>(kSoftOnColour), *Control<QComboBox>(kSoftOffColour),
                                  buttonSheet_->FindColorIndexOfValue(currentPartition_->colour1),
                                  buttonSheet_->FindColorIndexOfValue(currentPartition_->colour2));
}

void CZEBQJDlg::OnSoftFunctionChosen()
{
    const auto* function = Control<QComboBox>(kSoftFunction);
    if (currentPartition_ != nullptr && function->currentIndex() >= 0)
        currentPartition_->word9 = function->currentData().toInt();
    Control<QListWidget>(kSoftMembers)->clear();
    FillSoftBins();
}

void CZEBQJDlg::FillSoftBins()
{
    const CJR4Editor* controller = model_->Installation();
    const int function = Control<QComboBox>(kSoftFunction)->currentData().toInt();
    Fill(*Control<QComboBox>(kSoftBin),
         controller != nullptr ? QJSoftPartition::Bins(*controller, function) : std::vector<QJAttributeLists::Item>{});
}

// The partition's bin, or none, is shown with its members.
void CZEBQJDlg::ShowSoftBin()
{
    FillSoftBins();
    auto* bins = Control<QComboBox>(kSoftBin);
    bins->setCurrentIndex(currentPartition_->word10 == -1 ? -1 : bins->findData(currentPartition_->word10));
    OnSoftBinChosen();
}

void CZEBQJDlg::OnSoftBinChosen()
{
    auto* members = Control<QListWidget>(kSoftMembers);
    members->clear();
    const auto* bins = Control<QComboBox>(kSoftBin);
    const CJR4Editor* controller = model_->Installation();
    if (bins->currentIndex() < 0 || currentPartition_ == nullptr || controller == nullptr)
        return;
    currentPartition_->word10 = bins->currentData().toInt();
    const int function = Control<QComboBox>(kSoftFunction)->currentData().toInt();
    for (const std::string& name : QJSoftPartition::Members(*controller, function, currentPartition_->word10))
        members->addItem(FromWin1252(name));
}
