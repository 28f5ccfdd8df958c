#pragma once

// How a plug-in copies a new representation into the host's buffer. Each
// library is linked with exactly one definition of PluginCopyModeOfLibrary.
enum class PluginCopyMode
{
    Text,  // up to the first zero byte, the rest zero-filled
    Bytes, // every byte unchanged (binary archives)
};

PluginCopyMode PluginCopyModeOfLibrary();
