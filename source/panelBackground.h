#ifndef PANEL_BACKGROUND_H
#define PANEL_BACKGROUND_H

/* Every background processor and the operations the panel engine calls
 * on them. */

#include "panelBackgroundAudioShuffle.h"
#include "panelBackgroundDestinationMisc.h"
#include "panelBackgroundDestinationPreset.h"
#include "panelBackgroundLevels.h"
#include "panelBackgroundLockProtect.h"
#include "panelBackgroundNetworkConfiguration.h"
#include "panelBackgroundPanelLock.h"
#include "panelBackgroundSelectMenus.h"
#include "panelBackgroundSourceDestinationCombo.h"
#include "panelBackgroundSystemSalvo.h"
#include "panelBackgroundSystemStatus.h"

#endif
