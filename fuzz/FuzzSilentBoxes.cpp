/*
 * Installs one responder on the first call; being static, it stays alive for boxes shown after the
 * call returns.
 */
#include "FuzzSilentBoxes.h"

#include "MessageBox.h"

namespace
{

class FirstButtonResponder : public IMessageBoxResponder
{
public:
    int Answer(const MessageBoxCall& call) override { return FirstButtonOf(call.type); }
};

} // namespace

void FuzzAnswerBoxesSilently()
{
    static FirstButtonResponder responder;
    static const bool installed = SetMessageBoxResponder(&responder) == nullptr;
    (void)installed;
}
