#pragma once

#include <optional>
#include <string>

// Base of what the device manager and its controller connections report to
// the application: a kind and two texts. A text set empty stays unset, and
// an unset text reads as null.
class DevMgrCBMsg
{
public:
    enum Kind
    {
        kGeneralStatus = 1,
        kDownloadUpdate = 4
    };

    virtual ~DevMgrCBMsg() = default;
    DevMgrCBMsg(const DevMgrCBMsg&) = delete;
    DevMgrCBMsg& operator=(const DevMgrCBMsg&) = delete;

    int GetKind() const { return kind_; }
    const char* GetFirstText() const { return TextOf(firstText_); }
    void SetFirstText(const char* text) { firstText_ = Stored(text); }
    // The second text.
    const char* GetText() const { return TextOf(text_); }
    void SetText(const char* text) { text_ = Stored(text); }

protected:
    explicit DevMgrCBMsg(int kind) : kind_(kind) {}
    static std::optional<std::string> Stored(const char* text);
    static const char* TextOf(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

private:
    int kind_;
    std::optional<std::string> firstText_;
    std::optional<std::string> text_;
};
