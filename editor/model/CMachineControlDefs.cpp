/*
 * Keeps a device's machine-control words and texts and ties the relay words to the document's two
 * relay tables. Reset frees the relays before it overwrites the words, since the words are what
 * names the relays to free. The constructor and SetResetValues change this object alone and leave
 * the relay tables as they are.
 */
#include "CMachineControlDefs.h"

#include "CVarcDocData.h"

#include <cstddef>

namespace
{
constexpr int kTableARelayWords[] = {11, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr int kFirstTableBRelayWord = 24;
constexpr int kLastTableBRelayWord = 32;
constexpr int kWordKeptAtZero = 21;

bool IsWordNumber(int number)
{
    return number >= 1 && number <= CMachineControlDefs::kWordCount;
}

std::size_t SlotOf(int number)
{
    return static_cast<std::size_t>(number - 1);
}
} // namespace

const std::string CMachineControlDefs::kUnsetText(1, '\xFF');

// Made once for every device record: the texts are made as copies rather
// than assigned over empty ones.
CMachineControlDefs::CMachineControlDefs() : textA(kUnsetText), textB(kUnsetText), textC(kUnsetText)
{
    SetResetWords();
}

void CMachineControlDefs::ReleaseRelays()
{
    CVarcDocData& document = TheDocData();
    for (int number = kFirstTableBRelayWord; number <= kLastTableBRelayWord; ++number)
    {
        // A word without a relay holds -1, which SetRelayActive turns down as outside 1-21, so
        // unset words need no test here.
        document.relayTableB.SetRelayActive(GetWord(number), 0);
        SetWord(number, -1);
    }
    for (int number : kTableARelayWords)
    {
        document.relayTableA.SetRelayActive(GetWord(number), 0);
        SetWord(number, -1);
    }
}

void CMachineControlDefs::Reset()
{
    ReleaseRelays();
    SetResetValues();
}

int CMachineControlDefs::GetWord(int number) const
{
    return IsWordNumber(number) ? words_[SlotOf(number)] : -1;
}

void CMachineControlDefs::SetWord(int number, int value)
{
    if (IsWordNumber(number))
        words_[SlotOf(number)] = value;
}

void CMachineControlDefs::SetResetWords()
{
    words_.fill(-1);
    // Has to follow the fill, which sets word 21 to -1 like the others.
    SetWord(kWordKeptAtZero, 0);
    wordAfterTextA = -1;
}

void CMachineControlDefs::SetResetValues()
{
    SetResetWords();
    textA = kUnsetText;
    textB = kUnsetText;
    textC = kUnsetText;
}
