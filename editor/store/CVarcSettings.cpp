/*
 * Constructs the settings with their defaults on the first call.
 */
#include "CVarcSettings.h"

CVarcSettings& TheSettings()
{
    static CVarcSettings settings;
    return settings;
}
