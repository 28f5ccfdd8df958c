#pragma once

#include "CPaneVisibility.h"

#include <functional>

class QWidget;

// Makes the tree view a docking pane of the main window hosts.
using PaneViewCreator = std::function<QWidget*(QWidget& bar)>;

// The tree view of each of the eight panes: the one place where a pane's
// own tree class is wired in. Panes without one host a plain tree.
PaneViewCreator MainFramePaneView(CPaneVisibility::Pane pane);
