#pragma once

class CJR4Editor;

// What the bins and categories views need of the window that holds them:
// the working view's JR-4 model, the program's change flag of the lists
// and the way back to the main view. Whether the document is changed
// follows from the store, which the views write when their marks are
// saved.
class IDefinitionViewHost
{
public:
    virtual ~IDefinitionViewHost() = default;

    virtual CJR4Editor& JR4Editor() = 0;
    // The source/destination list changed since its last export.
    virtual void SetSourceDestChanged(bool changed) = 0;
    virtual void ReturnToMainView() = 0;
};
