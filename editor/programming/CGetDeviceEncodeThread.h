#pragma once

#include "IdleThread.h"

// The encoding-import thread: it reads the import requests; built with device programming.
class CGetDeviceEncodeThread : public IdleThread
{
};
