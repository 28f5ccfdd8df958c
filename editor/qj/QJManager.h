#pragma once

#include "IdleThread.h"

// The QJ programming manager: it starts one worker per QJ programming request; built with the QJ panel configuration.
class QJManager : public IdleThread
{
};
