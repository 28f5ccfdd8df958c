#pragma once

#include <string>
#include <utility>
#include <vector>

class CSalvoBuffer;

// One row of the salvo editor's take list; a row without a label is the
// blank row that closes a long list.
struct SalvoTake
{
    std::string label;
    std::string destination;
    std::string source;
    int mask = 0;
    std::string levelText;
};

// The salvo editor's take list without its widgets: listing one salvo or
// all of them, placing dropped or double-clicked names, copying, pasting,
// deleting, changing levels and storing the rows back into the salvos.
class SalvoTakes
{
public:
    static constexpr int kMaxTakes = 128;
    // More rows than this get a blank row after them in a one-salvo listing.
    static constexpr int kRowsBeforeBlank = 16;
    // Tree items as (text, key), the root (key -1) first.
    using Names = std::vector<std::pair<std::string, int>>;
    enum DropKind
    {
        kSources = 1,
        kDestinations = 2
    };

    SalvoTakes(CSalvoBuffer& salvos, const Names& sources, const Names& destinations, int allLevels);

    static std::string Label(int salvo);
    // The salvo a label names (its trailing number); -1 without one.
    static int SalvoOfLabel(const std::string& label);
    // "All" when the mask has every level, else "Customized".
    std::string LevelText(int mask) const;

    void ListSalvo(int salvo);
    void ListAllSalvos();
    // A blank row after a long list whose last row has a label.
    void AppendBlankRowIfLong();

    // Places dropped names; selected rows take them in turn, otherwise they
    // go into rows from startRow on. False after a refusal message.
    bool Drop(DropKind kind, const std::vector<std::string>& names, int startRow, const std::vector<int>& selected,
              const std::string& label, int mask);
    // A double-clicked destination goes into the row after insertRow; a
    // source into the next row that has a destination. insertRow follows.
    void PlaceDestination(const std::string& name, int& insertRow, const std::string& label, int mask);
    void PlaceSource(const std::string& name, int& insertRow, const std::string& label, int mask);

    void Copy(const std::vector<int>& selected);
    bool CanPaste() const { return pasteAvailable_; }
    void Paste(const std::string& label);
    void Delete(const std::vector<int>& selected);
    void SetMask(int row, int mask);

    // Rows stored: the target salvo (-1 for none) in the one-salvo view, or
    // every salvo in the all-salvos view. Gives the rows not stored.
    int Store(bool allSalvos, int target);

    std::vector<SalvoTake> rows;
    bool modified = false;

private:
    std::string NameOfKey(const Names& names, int key) const;
    static int KeyOfName(const Names& names, const std::string& name);
    SalvoTake TakeOfStep(int salvo, int step, bool exactAll) const;
    bool HasLabel(int row) const;
    void Place(int row, DropKind kind, const std::string& name, const std::string& label, int mask);
    bool StoreRow(const SalvoTake& take, int salvo, int step);
    int FreeStep(int salvo) const;
    int StoredRows() const;

    CSalvoBuffer& salvos_;
    const Names& sources_;
    const Names& destinations_;
    int allLevels_;
    std::vector<SalvoTake> clipboard_;
    bool pasteAvailable_ = false;
};
