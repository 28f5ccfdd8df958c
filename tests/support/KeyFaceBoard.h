#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What the keys of a panel show, as the text records zebqj sends over the
// front-panel bus draw them: per key and layer (1 the face, 2 the image the
// key flashes to) the text of each line by its vertical position.
class KeyFaceBoard
{
public:
    static constexpr int kFace = 1;
    static constexpr int kFlash = 2;

    void Apply(const std::string& record);
    // The key a text record draws on; -1 for any other record.
    static int KeyOf(const std::string& record);
    // Every record of a frame body.
    void ApplyBody(const std::string& body);

    // The top line without trailing blanks.
    std::string Top(int key, int layer = kFace) const;
    // Every line, top to bottom, without trailing blanks.
    std::vector<std::string> Lines(int key, int layer = kFace) const;
    bool Shows(int key, const std::string& text, int layer = kFace) const;
    // The top lines of the keys first to end - 1 exactly as sent, one after
    // another: where a front-panel message spreads over the keys.
    std::string Row(int first, int end) const;

private:
    struct Line
    {
        int key;
        int layer;
        int y;
        bool clear;
        std::string text;
    };
    static bool Parse(const std::string& record, Line& line);
    const std::map<int, std::string>* LinesOf(int key, int layer) const;

    std::map<std::pair<int, int>, std::map<int, std::string>> lines_;
};
