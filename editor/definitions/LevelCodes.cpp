/*
 * Translates between the codes stored for a level and the texts a user picks: source options,
 * signal attributes and copy entries. An attribute's code is its position in one of three tables,
 * with the video codes moved up by ten. Audio and data codes overlap, so AttributeText needs the
 * signal type, while AttributeCode manages with the text because no text occurs in two tables.
 * Unknown input gives an empty text or kNone, except that CopySourceOf gives 0.
 */
#include "LevelCodes.h"

#include "DefinitionText.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace
{

using DefinitionText::Trimmed;

// Positions are the codes, so reordering or inserting entries changes what existing codes mean.
// This holds for the data and video tables too.
constexpr std::array<const char*, 10> kAudio = {"Normal",      "Swap",         "Mix",       "Mono Left",  "Mono Right",
                                                "Invert Left", "Invert Right", "Mute Left", "Mute Right", "Mute"};
constexpr std::array<const char*, 8> kData = {"Tributary NonStd", "Controller NonStd", "Auto Dest NonStd",
                                              "Auto Src NonStd",  "Tributary Std",     "Controller Std",
                                              "Auto Dest Std",    "Auto Src Std"};
constexpr std::array<const char*, 4> kVideo = {"Rate 143", "Rate 177", "Rate 270", "Rate 360"};
// Video codes follow the ten audio codes 0..9, so "Rate 143" is 10 and "Rate 360" is 13.
constexpr int kFirstVideoCode = 10;

bool IsAudio(const std::string& type)
{
    return type == "Analog Audio Left" || type == "Analog Audio Right" || type == "AES Audio";
}

bool IsData(const std::string& type)
{
    return type == "Data (Auto-disconnect)" || type == "Data (Manual-disconnect)";
}

bool IsVideo(const std::string& type)
{
    return type == "Digital Video";
}

template <size_t N>
int IndexOf(const std::array<const char*, N>& texts, const std::string& text)
{
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
}

// The text must contain a "#". Blanks after it are skipped, and a missing number reads as 0.
int NumberAfterHash(const std::string& text)
{
    const auto hash = text.find('#');
    return std::atoi(text.c_str() + hash + 1);
}

} // namespace

// At most nine digits pass, so the value fits a 32-bit int; signs and blanks are refused.
bool LevelCodes::IsNumber(const std::string& text)
{
    return !text.empty() && text.size() < 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string LevelCodes::SourceOptionFromCell(const std::string& cell)
{
    if (cell == "DISC")
        return kDisconnectText;
    if (cell == "TIE")
        return kTielineText;
    // Must be tested before "SALVO", which it contains: otherwise "SALVOSV3" would pass as a plain
    // salvo with "SV3" as its number.
    if (const auto at = cell.find("SALVOSV"); at != std::string::npos)
        return kSalvoSaveText + cell.substr(at + 7);
    if (const auto at = cell.find("SALVO"); at != std::string::npos)
        return kSalvoText + cell.substr(at + 5);
    return std::string();
}

int LevelCodes::SourceValueFromOption(const std::string& option)
{
    if (option == kDisconnectText)
        return kDisconnect;
    if (option == kTielineText)
        return kTieline;
    if (option == kRemoveText)
        return kRemoveSource;
    const auto hash = option.find('#');
    if (hash == std::string::npos)
        return kNone;
    // The whole text before the "#" is compared, so "Salvo" does not also catch "Salvo Save".
    // "Salvo Save #3" gives kSalvoSaveBase + 3.
    const std::string kind = Trimmed(option.substr(0, hash), CConfNameFormatter::trimBoth);
    if (kind == "Salvo")
        return kSalvoBase + NumberAfterHash(option);
    if (kind == "Salvo Save")
        return kSalvoSaveBase + NumberAfterHash(option);
    return kNone;
}

std::vector<std::string> LevelCodes::SourceOptionChoices()
{
    std::vector<std::string> choices{kRemoveText, kDisconnectText, kTielineText};
    for (const char* prefix : {kSalvoText, kSalvoSaveText})
        for (int number = 0; number < kSalvoCount; ++number)
            choices.push_back(prefix + std::to_string(number));
    return choices;
}

std::string LevelCodes::AttributeText(int code, const std::string& signalType)
{
    if (IsAudio(signalType) && code >= 0 && code < static_cast<int>(kAudio.size()))
        return kAudio[static_cast<size_t>(code)];
    if (IsData(signalType) && code >= 0 && code < static_cast<int>(kData.size()))
        return kData[static_cast<size_t>(code)];
    // Code 12 becomes position 2, "Rate 270"; codes below 10 turn negative and are refused.
    const int video = code - kFirstVideoCode;
    if (IsVideo(signalType) && video >= 0 && video < static_cast<int>(kVideo.size()))
        return kVideo[static_cast<size_t>(video)];
    return std::string();
}

int LevelCodes::AttributeCode(const std::string& text)
{
    if (const int audio = IndexOf(kAudio, text); audio >= 0)
        return audio;
    if (const int data = IndexOf(kData, text); data >= 0)
        return data;
    if (const int video = IndexOf(kVideo, text); video >= 0)
        return video + kFirstVideoCode;
    return kNone;
}

std::vector<std::string> LevelCodes::AttributeChoices(const std::string& signalType)
{
    if (IsAudio(signalType))
        return {kAudio.begin(), kAudio.end()};
    if (IsVideo(signalType))
        return {kVideo.begin(), kVideo.end()};
    // The Std texts, codes 4 to 7, are listed before the NonStd ones, so a position in this list
    // is not the code; AttributeCode finds it from the text.
    if (IsData(signalType))
        return {kData[4], kData[5], kData[6], kData[7], kData[0], kData[1], kData[2], kData[3]};
    return {};
}

// Row 3 and level "Video" give "3-Copy Video", from which CopySourceOf reads 3 again.
std::string LevelCodes::CopyEntry(int row, const std::string& levelName)
{
    return std::to_string(row) + "-Copy " + levelName;
}

bool LevelCodes::IsCopyEntry(const std::string& text)
{
    // The search starts at the second character, since a row number comes first; a text that
    // merely begins with "Copy" does not count for that.
    return text.size() > 1 && text.find("Copy", 1) != std::string::npos;
}

int LevelCodes::CopySourceOf(const std::string& text)
{
    // Needs the dash as well, unlike IsCopyEntry; 0 stands for no copy source.
    const auto dash = text.find("-Copy");
    return dash == std::string::npos ? 0 : std::atoi(text.substr(0, dash).c_str());
}
