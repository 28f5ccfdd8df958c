#pragma once

#include "CVarcAppData.h"
#include "CVarcDoc.h"
#include "CWorkingView.h"
#include "EventPump.h"

#include <gtest/gtest.h>

#include <string>

// Double-clicks the panel's icon in the overview, once it is drawn: the
// panel's editor opens with its buttons.
inline void OpenFromOverview(CWorkingView& view, CVarcDoc& document, const std::string& name, const std::string& model)
{
    DeviceRect icon;
    ASSERT_TRUE(PumpUntil([&] { return document.dataStore.GetDeviceRect(name, icon) && icon.right > icon.left; }));
    view.OnLButtonDblClk(0, QPoint(icon.left + 2, icon.top + 2));
    ASSERT_EQ(TheAppData().currentView, model);
    ASSERT_NE(view.CurrentEditor(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return view.StandardButton(CStandardButtons::kOk).isVisible(); }));
}
