#pragma once

#include <string>

// Message-box flags and results with the Windows numbers, so that code
// and stored behaviour translate one to one.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
// Not a Windows flag: a Yes/No box whose Yes keeps the user's work (as
// "Edit session for X still active. Save?" does) answers Yes when it is
// closed without a button, as a stop closes it; other Yes/No boxes answer
// No then.
constexpr unsigned MB_YESKEEPSWORK = 0x80000000;
constexpr unsigned MB_TYPEMASK = 0xF;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxCall
{
    std::string text;
    std::string caption;
    unsigned type;
};

// Answers message boxes: the GUI shows them, tests answer from a script.
class IMessageBoxResponder
{
public:
    virtual ~IMessageBoxResponder() = default;
    virtual int Answer(const MessageBoxCall& call) = 0;
};

// Safe to call from any thread. Without a responder (an unattended run)
// the text goes to stderr and the box's default button is the answer, the
// one Enter would press.
int ShowMessageBox(const std::string& text, unsigned type = MB_OK, const std::string& caption = "");

// Installs a responder (nullptr removes it) and returns the previous one.
IMessageBoxResponder* SetMessageBoxResponder(IMessageBoxResponder* responder);

// The id of the first button of a box of this type.
int FirstButtonOf(unsigned type);
// The id of the default button of a box of this type: the second one with
// MB_DEFBUTTON2, else the first.
int DefaultButtonOf(unsigned type);
