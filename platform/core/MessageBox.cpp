/*
 * Passes a message box to the installed responder, or without one works out the answer from the
 * type flags alone.
 */
#include "MessageBox.h"

#include <atomic>
#include <cstdio>

namespace
{

std::atomic<IMessageBoxResponder*> g_responder{nullptr};

} // namespace

int ShowMessageBox(const std::string& text, unsigned type, const std::string& caption)
{
    IMessageBoxResponder* responder = g_responder.load();
    if (responder != nullptr)
        return responder->Answer(MessageBoxCall{text, caption, type});
    std::fprintf(stderr, "%s\n", text.c_str());
    return DefaultButtonOf(type);
}

IMessageBoxResponder* SetMessageBoxResponder(IMessageBoxResponder* responder)
{
    return g_responder.exchange(responder);
}

int FirstButtonOf(unsigned type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    // MB_OK and MB_OKCANCEL both begin with OK, as does a type not listed here.
    default:
        return IDOK;
    }
}

int DefaultButtonOf(unsigned type)
{
    // MB_YESNO | MB_DEFBUTTON2 is 0x104: the 0x100 bit leads to the switch below, where the mask
    // leaves 4 and the answer is IDNO. Plain MB_YESNO gives IDYES.
    if ((type & MB_DEFBUTTON2) == 0)
        return FirstButtonOf(type);
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_ABORTRETRYIGNORE:
        return IDRETRY;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDNO;
    default:
        return IDOK;
    }
}
