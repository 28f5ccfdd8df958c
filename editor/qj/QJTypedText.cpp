/*
 * Applies the separated-field rule with commas refused too; the yes/no form shows the message only
 * when there is one to show.
 */
#include "QJTypedText.h"

#include "MessageBox.h"
#include "SeparatedFieldText.h"

std::string QJTypedText::Refusal(const std::string& label, const std::string& text)
{
    return SeparatedFieldText::Refusal(label, text, SeparatedFieldText::Commas::refused);
}

bool QJTypedText::Taken(const std::string& label, const std::string& text)
{
    const std::string refusal = Refusal(label, text);
    if (!refusal.empty())
        ShowMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
    return refusal.empty();
}
