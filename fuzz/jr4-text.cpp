// The JR-4 controller text read into the model (CJR4Editor::ParseConfig),
// then written back out, which walks everything the reader stored. One
// model serves every input: reading a text resets it first, and the tables
// a reset keeps are emptied after each input.

#include "CBufferMgr.h"
#include "CJR4Editor.h"
#include "FuzzTarget.h"
#include "MessageBox.h"

#include <string>

namespace
{

// Messages the reader and writer show (repeated ids and the like) are
// answered as a user would with the box's first button, without output.
class FirstButtonResponder : public IMessageBoxResponder
{
public:
    int Answer(const MessageBoxCall& call) override { return FirstButtonOf(call.type); }
};

CJR4Editor& Model()
{
    static FirstButtonResponder responder;
    static CJR4Editor model;
    static const bool installed = SetMessageBoxResponder(&responder) == nullptr;
    (void)installed;
    return model;
}

// Reading a text resets the model but keeps the entries of its tie-line
// array and the slots of its device lists, as the editor does; a fresh model
// has none. One input's 16,000 tie lines or 3,000 devices would otherwise
// make every later input reset them all, so they go after each input.
void EmptyGrowingTables(CJR4Editor& model)
{
    model.TieLines().lines.clear();
    model.Sources().RemoveAll();
    model.Destinations().RemoveAll();
}

} // namespace

// The model and both transfer buffers keep their memory from one input to
// the next.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CBufferMgr text;
    static CBufferMgr written;
    CJR4Editor& model = Model();
    text.BeginTransfer(CBufferMgr::write);
    text.WriteString(std::string(reinterpret_cast<const char*>(data), size));
    text.EndTransfer(0);
    model.ParseConfig(text);

    written.BeginTransfer(CBufferMgr::write);
    model.WriteConfig(written);
    written.EndTransfer(0);
    EmptyGrowingTables(model);
    return 0;
}
