#pragma once

#include <functional>
#include <string>
#include <string_view>

// A File > Save of a document as one generation: its catalogue (the
// document file), its store and its working copy. The new document is first
// written beside the old one ("X.vrc.saving"); from then on the save is
// made, and an open finishes it: the working copy is made from the store and
// the document put in its place, each as one step, then the record goes.
// Until the record is there, the old document and its working copy are the
// saved state, whole, and the store holds unsaved work as after any abrupt
// end.
class CSaveGeneration
{
public:
    static constexpr const char* kRecordSuffix = ".saving";

    // `document` is the resolved path of the document file.
    explicit CSaveGeneration(std::string document);

    // Writes the record; false, with errno set, when it could not be made
    // (nothing is left beside the document then).
    bool Begin(std::string_view bytes);
    // Puts the recorded document in its place and removes the record; the
    // working copy must hold the new store by then. False, with errno set,
    // when the document could not be replaced: the record then stays for
    // the next open to finish.
    bool Finish();
    // The save did not reach its working copy: the record goes, and the old
    // document stays the saved one.
    void Abandon();

    // Finishes every save of a document of the folder (resolved, with or
    // without its separator) that a kill interrupted after its record was
    // made; `finishing` is told each such document (resolved) before it is
    // put in place. False, with errno set, when one could not be finished.
    static bool FinishInterrupted(const std::string& folder, const std::function<void(const std::string&)>& finishing);

private:
    std::string RecordPath() const { return document_ + kRecordSuffix; }

    std::string document_;
};
