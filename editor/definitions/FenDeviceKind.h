#pragma once

// The two kinds of master-control device: the external configurator has one
// program for each.
enum class FenDeviceKind
{
    Chassis,
    Panel,
};
