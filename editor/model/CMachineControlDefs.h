#pragma once

#include <array>
#include <string>

// Machine-control settings of one source or destination. Words are
// numbered 1-33 as the definition editors use them: words 11 and 13-20 are
// relay numbers in the document's relayTableA, words 24-32 relay numbers
// in relayTableB (-1 none); the others are options.
class CMachineControlDefs
{
public:
    static constexpr int kWordCount = 33;
    // The text every reset puts into texts A, B and C: the one byte 0xFF.
    static const std::string kUnsetText;

    CMachineControlDefs();
    virtual ~CMachineControlDefs() = default;
    CMachineControlDefs(const CMachineControlDefs&) = default;
    CMachineControlDefs& operator=(const CMachineControlDefs&) = default;
    CMachineControlDefs(CMachineControlDefs&&) noexcept = default;
    CMachineControlDefs& operator=(CMachineControlDefs&&) noexcept = default;

    // Frees every relay this definition names in the document's relay
    // tables and sets those words to -1.
    void ReleaseRelays();
    // Frees the relays, then sets every word to -1 but word 21 (0) and the
    // three texts to kUnsetText.
    void Reset();
    // Every word and text as a new definition has them; the relays it named
    // stay taken, as when a definition is dropped.
    void SetResetValues();

    // Word by its number 1-33; -1 for another number.
    int GetWord(int number) const;
    // Stores a word by its number 1-33; another number changes nothing.
    void SetWord(int number, int value);

    std::string textA;
    int wordAfterTextA = -1;
    std::string textB;
    std::string textC;

private:
    void SetResetWords();

    // Every constructor sets them: a zero fill first costs more than the rest.
    std::array<int, kWordCount> words_;
};
