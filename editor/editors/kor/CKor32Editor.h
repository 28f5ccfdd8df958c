#pragma once

#include "CKorEditor.h"

#include <string>
#include <vector>

class CConfParse;
class QPainter;
class TextFileWriter;

// The editor of the KOR-32 panel: 32 freely assignable source keys, each
// selecting one source, and one default destination.
class CKor32Editor : public CKorEditor
{
public:
    static constexpr int kShowMask = 1935;

    CKor32Editor();

    std::string ModelText() const override { return "KOR-32"; }
    int EditorId() const override { return 1; }
    void BuildKeyLayout() override;
    void WriteConfigText(TextFileWriter& file, const std::string& deviceName) override;
    int ParseConfigSections(CConfParse& parse) override;
    // The terminator of a KOR-32 text: no empty line before it.
    static void WriteEndOfFile(TextFileWriter& file);

    // Face and mouse.
    void DrawPanel(QPainter& painter, const QRect& client) override;
    // The standard buttons and the key rectangles for a view's client area.
    void LayOutKeys(const ButtonRect& client);
    void DropNames(int x, int y, int kind, const std::vector<std::string>& names) override;
    void OnPanelRButtonDown(unsigned flags, int x, int y) override;

    void AssignSource(const std::string& name) override;
    void AssignDestination(const std::string& name) override;

    void SetDefaultDestination(const std::string& name);
    void ClearDefaultDestination() override;
    const std::string& DefaultDestination() const { return defaultDestination_; }

private:
    void AddKey(const char* label1, const char* label2, uint32_t fill, uint32_t text);
    void ReadPanelButtonSection(CConfParse& parser);
    void ReadDirectDestinationSection(CConfParse& parser);
    int KeyAt(int x, int y) const;
    std::string KeyPlace(int number) const override;
    void DrawKey(QPainter& painter, int key);

    std::string defaultDestination_;
};
