#pragma once

#include "CZebKeyPictureEditor.h"
#include "CZebUmdSectionList.h"

#include <string>

class CConfParse;
class QPainter;
class TextFileWriter;
struct UmdSectionArgs;

// The editor of the ZEB-UMD under-monitor display controller: a line of 20
// character cells with LED bars and a line of 20 tally cells, each divided
// into sections showing a constant label or an assigned destination's
// name. Sections are set up by dropping destinations, by the destination
// tree and through the section dialog. Each instance has its own cells.
class CZebUmdEditor : public CZebKeyPictureEditor
{
public:
    static constexpr int kShowMask = 1519;
    static constexpr int kEditorId = 38;

    CZebUmdEditor();
    ~CZebUmdEditor() override;

    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& name) override;
    int WriteConfigFile(const std::string& path, const std::string& name) override;

    void DrawPanel(QPainter& painter, const QRect& client) override;
    void OnPanelLButtonUp(unsigned flags, int x, int y) override;
    void AssignDestination(const std::string& name) override;
    void AssignFunction(const std::string&, const std::string&) override {}
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;
    // Flips the blink phase on a fixed count of calls, repainting the
    // flashing sections when it changes.
    void StepBlinkPhase() override;
    // The section dialog for the section under the point.
    void EditSectionAt(int x, int y);

    CZebUmdSectionList& Display() { return display_; }
    CZebUmdSectionList& Tally() { return tally_; }
    int LastDropSection() const { return lastDropSection_; }
    int BlinkPhase() const { return blinkPhase_; }

protected:
    int EditorIdOf(const std::string&) const override { return kEditorId; }
    bool KnowsSection(const std::string& header) const override;
    void ReadSection(const std::string& header, CConfParse& parse) override;

private:
    // Text.
    void WriteSourceSection(TextFileWriter& text);
    void WriteDisplaySection(TextFileWriter& text);
    void WriteEntry(TextFileWriter& text, const CZebUmdSection& section);
    void ReadDisplaySection(CConfParse& parse);
    void ReadContentLine(const std::vector<std::string>& fields, int& content);
    void ReadFlagsLine(const std::vector<std::string>& fields, int& flags);
    void ReadTallyLine(const std::vector<std::string>& fields);
    // Face.
    void DrawCells(QPainter& painter, CZebUmdSectionList& list) const;
    void DrawBoxes(QPainter& painter, const CZebUmdSectionList& list, const ButtonRect& band, int left,
                   int cellWidth) const;
    void RepaintSection(CZebUmdSectionList& list, int index) const;
    // Assignment.
    bool PutDestination(int index, const std::string& name);
    void FillArgs(const CZebUmdSection& section, bool tally, UmdSectionArgs& args) const;
    void ApplyArgs(CZebUmdSectionList& list, int index, bool tally, const UmdSectionArgs& args);

    int lastDropSection_ = -1;
    CZebUmdSectionList tally_;
    CZebUmdSectionList display_;
    int blinkPhase_ = 1;
    int blinkCounter_ = -4;
    // Bands of the last paint: top area, display labels, tally cells and
    // tally labels.
    ButtonRect topArea_;
    ButtonRect displayLabels_;
    ButtonRect tallyCells_;
    ButtonRect tallyLabels_;
};
