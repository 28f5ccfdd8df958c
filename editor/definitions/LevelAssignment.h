#pragma once

#include <array>
#include <string>
#include <vector>

// A panel's logical levels mapped to the system's physical levels, as the
// logical-to-physical dialog edits them: each logical level shows the name
// of its physical level (or nothing) and picks another by name.
class LevelAssignment
{
public:
    static constexpr int kLevels = 16;
    using Names = std::array<std::string, kLevels>;
    using Map = std::array<int, kLevels>;

    // rows: 16, or 8 for the short form (the other logical levels stay).
    LevelAssignment(const Names& physicalNames, int rows, const Map& assignment);

    int Rows() const { return rows_; }
    const Map& Assignment() const { return assignment_; }
    // What each row showed when the dialog opened.
    const std::string& Shown(int row) const { return shown_[static_cast<size_t>(row)]; }

    // An empty entry, then every named physical level of the rows' range.
    std::vector<std::string> Choices() const;
    // Row k takes physical level k; the texts to show.
    Names SetDefaults();
    // The name of the first row whose choice a later row repeats; empty
    // when there is none.
    std::string FindDuplicate(const Names& chosen) const;
    static std::string ErrorLine(const std::string& name);
    // The name inside an error line; empty when the line is no such error.
    static std::string NameInErrorLine(const std::string& line);
    // Changed rows take the physical level of the chosen name (the last of
    // that name), or none for an empty choice.
    void Apply(const Names& chosen);

private:
    Names names_;
    int rows_;
    Map assignment_;
    Names shown_;
};
