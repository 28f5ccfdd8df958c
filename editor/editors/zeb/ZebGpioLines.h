#pragma once

#include <array>
#include <string>

// The 16 lines of a GPIO unit as its grid shows them: a destination, a
// source and a revert flag per line. Each editor instance owns its lines.
// Lines count from 1; setters ignore others, At gives an empty line.
class ZebGpioLines
{
public:
    static constexpr int kLines = 16;

    struct Line
    {
        std::string destination;
        std::string source;
        bool revert = false;
    };

    void Clear() { lines_ = {}; }
    void SetDestination(int line, const std::string& name);
    void SetSource(int line, const std::string& name);
    void SetRevert(int line, bool revert);
    const Line& At(int line) const;

private:
    Line* Find(int line);

    std::array<Line, kLines> lines_{};
};
