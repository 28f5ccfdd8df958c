#pragma once

#include <array>

// The TDM number of a signal from its physical place: slot, card type,
// connector and signal on the connector.
namespace TdmNumber
{
struct CardType
{
    int type;
    const char* text;
    int connectors;
    int signalsPerConnector;
    int gridRows;
    int gridColumns;
};

constexpr int kSlots = 16;
constexpr int kBncConnectors = 12;
constexpr int kEmbedded = 1;
constexpr std::array<CardType, 4> kCardTypes{{
    {1, "Embedded/Deembedded", 12, 16, 2, 8},
    {2, "3X MADI", 3, 64, 8, 8},
    {3, "AES", 12, 2, 1, 2},
    {4, "ANALOG", 12, 2, 1, 2},
}};

// Slot, connector and signal count from 1.
constexpr int Compute(int slot, int connector, int signal, int signalsPerConnector)
{
    return (slot - 1) * 256 + signal + (connector - 1) * signalsPerConnector - 1;
}

// The slot and connector (from 1) of a BNC number on an embedded card;
// 0 for a part out of range.
struct BncPlace
{
    int slot;
    int connector;
};
constexpr BncPlace FromBnc(int bnc)
{
    const int slot = bnc / kBncConnectors;
    const int connector = bnc % kBncConnectors;
    return {slot >= 0 && slot < kSlots ? slot + 1 : 0, connector >= 0 ? connector + 1 : 0};
}
} // namespace TdmNumber
