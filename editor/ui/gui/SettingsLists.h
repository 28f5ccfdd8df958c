#pragma once

#include "SettingsEvent.h"

#include <span>
#include <string>
#include <vector>

class QListWidget;

// The lists the settings dialogs share: events as check boxes, and
// candidate addresses.
class SettingsLists
{
public:
    static constexpr int kMaxCandidates = 25;

    // One checkable row per event, checked when active.
    static void FillEvents(QListWidget& list, std::span<const SettingsEvent> events);
    static void ReadEvents(const QListWidget& list, std::span<SettingsEvent> events);
    // The candidates up to the first empty one, at most 25.
    static void FillCandidates(QListWidget& list, const std::vector<std::string>& candidates);
};
