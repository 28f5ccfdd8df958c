#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The record that starts an import: the device manager writes it into the
// local encode socket when a controller transfer that left a file for the
// editor has completed, and the encoding-import thread reads it. 792 bytes
// in host byte order: three text lengths, code, transfer id and kind as
// 32-bit numbers, then device name, model and local folder in 255-byte
// fields, zero-terminated, and 3 spare bytes.
struct ImportRecord
{
    static constexpr size_t kSize = 792;
    static constexpr size_t kTextField = 255;
    static constexpr int kEncodingImport = 999;
    static constexpr int kControllerImport = 900;
    static constexpr int kHwProfileImport = 555;
    // Kinds the status rows carry for a controller's and a panel's file.
    static constexpr int kControllerFileKind = 8;
    static constexpr int kPanelFileKind = 9;

    std::string deviceName;
    std::string model;
    std::string localFolder;
    int32_t code = 0;
    int32_t transferId = 0;
    int32_t kind = 0;

    // Texts longer than 254 bytes are cut.
    std::array<uint8_t, kSize> ToBytes() const;
    // Null for a record whose code is unknown or whose lengths disagree with
    // its texts.
    static std::optional<ImportRecord> FromBytes(const uint8_t* bytes);
};
