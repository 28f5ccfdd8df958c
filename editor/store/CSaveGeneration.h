#pragma once

#include <functional>
#include <string>
#include <string_view>

// A File > Save of a document as one generation: its catalogue (the
// document file), its store and its working copy. The new document is first
// written beside the old one, then the store gets the save's own writes,
// and only then is the new document named as the record ("X.vrc.saving"):
// from then on the save is made, and an open finishes it: the working copy
// is made from the store and the document put in its place, each as one
// step, then the record goes. Until the record is there, the old document
// and its working copy are the saved state, whole, and the store holds
// unsaved work as after any abrupt end (a new document a kill left unnamed
// is a leftover the next open removes).
class CSaveGeneration
{
public:
    static constexpr const char* kRecordSuffix = ".saving";

    // `document` is the resolved path of the document file.
    explicit CSaveGeneration(std::string document);

    // Writes the new document beside the old one, not yet as the record, so
    // that a full disk stops the save before anything else is written;
    // false, with errno set, when it could not be written (nothing is left
    // beside the document then). Commit follows it.
    bool Write(std::string_view bytes);
    // Makes the written document the record: the save is made. False, with
    // errno set, when it could not be named so; nothing is left then.
    bool Commit();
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
    // The new document written and not yet the record.
    std::string written_;
};
