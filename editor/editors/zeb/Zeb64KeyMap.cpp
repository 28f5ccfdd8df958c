/*
 * Converts between panel key numbers, list indexes and user positions by splitting each into
 * module, row and column and putting these together in the other order. Key number 201, for
 * example, is list index 33 and position 17, which the user sees as 18. The key number is the
 * common form: conversions between list and position go through it.
 */
#include "Zeb64KeyMap.h"

namespace
{
constexpr int kRowKeys = 8;
constexpr int kPairKeys = 32;
constexpr int kBandKeys = 64;
constexpr int kModulesPerBand = 4;
constexpr int kKeyNumbersPerModule = 100;

bool IsListIndex(int listIndex)
{
    return listIndex >= 0 && listIndex < Zeb64KeyMap::kMaxKeys;
}

// The list index of a position inside the twelve modules.
int ListIndexOfPosition(int position)
{
    // Inverts KeyNumberToPosition; position 17 gives module 2, row 0, column 1, so key number 201.
    const int band = position / kBandKeys;
    const int inBand = position % kBandKeys;
    const int row = inBand / kPairKeys;
    const int module = band * kModulesPerBand + (inBand % kPairKeys) / kRowKeys;
    return Zeb64KeyMap::ListIndexOfKeyNumber(module * kKeyNumbersPerModule + row * kRowKeys + position % kRowKeys);
}
} // namespace

int Zeb64KeyMap::ListIndexOfKeyNumber(int keyNumber)
{
    const int module = keyNumber / kKeyNumbersPerModule;
    const int key = keyNumber % kKeyNumbersPerModule;
    // Negative numbers need their own test: -5 / 100 is 0 and -5 % 100 is -5, which pass the other
    // two.
    if (keyNumber < 0 || module >= kMaxModules || key >= kModuleKeys)
    {
        return -1;
    }
    // The block is the run of eight inside a pair: upper rows are 0 and 1, lower rows 2 and 3, the
    // odd module second.
    const int block = (key / kRowKeys) * 2 + module % 2;
    return (module / 2) * kPairKeys + block * kRowKeys + key % kRowKeys;
}

int Zeb64KeyMap::KeyNumberOfListIndex(int listIndex)
{
    if (!IsListIndex(listIndex))
    {
        return -1;
    }
    const int block = (listIndex % kPairKeys) / kRowKeys;
    const int module = (listIndex / kPairKeys) * 2 + block % 2;
    return module * kKeyNumbersPerModule + (block / 2) * kRowKeys + listIndex % kRowKeys;
}

int Zeb64KeyMap::KeyNumberToPosition(int keyNumber)
{
    const int module = keyNumber / kKeyNumbersPerModule;
    const int key = keyNumber % kKeyNumbersPerModule;
    if (keyNumber < 0 || module >= kMaxModules)
    {
        return keyNumber;
    }
    return kBandKeys * (module / kModulesPerBand) + kPairKeys * (key / kRowKeys) +
           kRowKeys * (module % kModulesPerBand) + key % kRowKeys;
}

int Zeb64KeyMap::GetKeyDisplayNumber(int listIndex)
{
    if (!IsListIndex(listIndex))
    {
        return listIndex + 1;
    }
    return KeyNumberToPosition(KeyNumberOfListIndex(listIndex)) + 1;
}

int Zeb64KeyMap::PositionSuccessor(int listIndex)
{
    if (!IsListIndex(listIndex))
    {
        return listIndex + 1;
    }
    // The display number counts from 1, so it already equals the next position counted from 0.
    // List index 15 gives 16, the first key of module 2, at list index 32.
    const int next = GetKeyDisplayNumber(listIndex);
    return next < kMaxKeys ? ListIndexOfPosition(next) : listIndex + 1;
}

int Zeb64KeyMap::ModuleOfListIndex(int listIndex)
{
    return IsListIndex(listIndex) ? KeyNumberOfListIndex(listIndex) / kKeyNumbersPerModule : -1;
}
