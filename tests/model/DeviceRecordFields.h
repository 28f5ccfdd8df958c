/*
 * Turns a device record, together with its tally and machine control parts, into one line of
 * labelled values for use in test comparisons.
 */
#pragma once

#include "CSrcDestDeviceDef.h"

#include <string>

// Every member of a device record as one text, so that two records compare
// whole and a difference shows which member it is.
inline std::string AllFieldsOf(const CSrcDestDeviceDef& device)
{
    // A member added to the record has to be added here too; otherwise two records could differ in
    // it and still give equal texts.
    std::string text = "key=" + std::to_string(device.key) + " inUse=" + std::to_string(device.inUse) +
                       " group=" + std::to_string(device.group) + "/" + std::to_string(device.shortGroup) + " levels=";
    // Levels are written in order, so the position of a differing number tells which level it is.
    for (int level : device.levels)
        text += std::to_string(level) + ",";
    text += " names=" + device.shortName + "|" + device.longName + "|" + device.GetLookupName();
    text += " options=" + std::to_string(device.optionA) + "," + std::to_string(device.optionB) + "," +
            std::to_string(device.optionC) + "," + std::to_string(device.optionD) + "," +
            std::to_string(device.optionE) + " sync=" + std::to_string(device.sync);
    const CDeviceTallyDef& tally = device.tally;
    text += " tally=" + std::to_string(tally.number1) + tally.text1 + "," + std::to_string(tally.number2) +
            tally.text2 + "," + std::to_string(tally.number3) + tally.text3;
    const CMachineControlDefs& control = device.machineControl;
    text += " control=" + control.textA + "|" + std::to_string(control.wordAfterTextA) + "|" + control.textB + "|" +
            control.textC + "|";
    // Words are numbered from 1 up to and including kWordCount. Counting from 0 would add a
    // meaningless -1 and stopping one short would hide the last word.
    for (int number = 1; number <= CMachineControlDefs::kWordCount; ++number)
        text += std::to_string(control.GetWord(number)) + ",";
    text += " category=" + device.category + " link=" + std::to_string(device.linkA) + "," +
            std::to_string(device.linkB) + "," + device.linkText + " texts=" + device.extraText + "|" +
            device.description + " state=" + std::to_string(device.state);
    return text;
}
