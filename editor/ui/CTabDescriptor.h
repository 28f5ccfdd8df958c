#pragma once

#include <string>

// One entry of the main tab list: the caption of its tab.
class CTabDescriptor
{
public:
    explicit CTabDescriptor(std::string caption) : caption_(std::move(caption)) {}

    const std::string& Caption() const { return caption_; }

private:
    std::string caption_;
};
