#include "CJR4LineReader.h"

#include "CBufferMgr.h"

#include <cstdio>

namespace {
constexpr int kEndOfData = 0xFF;
constexpr const char* kWhiteSpace = " \t\r\n";
}

CJR4LineReader::CJR4LineReader(CBufferMgr& buffer) : buffer(buffer) {}

bool CJR4LineReader::NextDataLine() {
    for (;;) {
        const int c = static_cast<unsigned char>(buffer.GetChar());
        if (c == kEndOfData) {
            endOfData = true;
            return false;
        }
        if (c == '\r' || c == '\n') {
            continue;
        }
        if (c == '#') {
            parser.SkipLineInBuffer(buffer);
            continue;
        }
        buffer.UngetChar(static_cast<char>(c));
        return c != '[';
    }
}

int CJR4LineReader::Field(std::string& field) { return parser.ReadFieldFromBuffer(buffer, field); }

int CJR4LineReader::FieldToBuffer(char* field, int size) {
    return parser.ReadFieldFromBufferToBuffer(buffer, field, size);
}

std::string CJR4LineReader::RestOfLine() {
    std::string line;
    parser.ReadLineFromBuffer(buffer, line);
    return line;
}

void CJR4LineReader::SkipRestOfLine() {
    std::string ignored;
    while (Field(ignored) == kField) {
    }
}

int CJR4LineReader::ParseInt(const std::string& text, int defaultValue) {
    int value = 0;
    return std::sscanf(text.c_str(), "%d", &value) == 1 ? value : defaultValue;
}

bool CJR4LineReader::IsNumber(const std::string& text) {
    int value = 0;
    return std::sscanf(text.c_str(), "%d", &value) == 1;
}

std::string CJR4LineReader::TrimLeft(const std::string& text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string CJR4LineReader::TrimRight(const std::string& text) {
    const auto last = text.find_last_not_of(kWhiteSpace);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string CJR4LineReader::Trim(const std::string& text) { return TrimLeft(TrimRight(text)); }
