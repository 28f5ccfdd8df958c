#pragma once

#include <cstdint>
#include <string>

// The emulator's settings file beside its executable: the server address and
// port as texts. A missing file gives the built-in defaults; the first save
// creates the file as UTF-16LE and stores the fixed first-run values.
class CEmulatorSettings
{
public:
    static constexpr const char* kDefaultAddress = "192.168.4.12";
    static constexpr const char* kDefaultPort = "48963";
    static constexpr const char* kFirstRunAddress = "128.0.0.0";
    static constexpr size_t kReadBufferSize = 40;

    explicit CEmulatorSettings(std::string path);

    void Load();
    void Save(const std::string& address, const std::string& port) const;

    const std::string& Path() const { return path_; }
    const std::string& Address() const { return address_; }
    const std::string& Port() const { return port_; }

    // Leading decimal digits of the text, as its 16-bit port; 0 without any.
    static uint16_t PortNumber(const std::string& text);

private:
    std::string path_;
    std::string address_;
    std::string port_;
};
