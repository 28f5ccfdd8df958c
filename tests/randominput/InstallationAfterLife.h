#pragma once

#include <filesystem>
#include <string>

// The installation's folder after an editor's life, held against the rule
// of a document's life: no lock left, no file half written, the store and
// its working copy whole generations (each opens as a store), and the kept
// work as the ending leaves it: after a stop, kept work (a whole document)
// when the document was changed, and only with a change in it; after a
// close, none of the document's, and no working copy unless another
// document of the folder keeps work in it.
class InstallationAfterLife
{
public:
    enum class Ending
    {
        // The start ended without the main window.
        kNoStart,
        kClosed,
        kStopped,
    };
    // How the editor last told its document: "<path> changed 0|1", "(new)"
    // for a new installation.
    struct Told
    {
        std::string document;
        bool changed = false;
        static Told Of(const std::string& line);
    };

    // The folder, the root in which a stop keeps a new installation, and a
    // folder of the run's own to read stores in.
    InstallationAfterLife(std::filesystem::path folder, std::filesystem::path root, std::filesystem::path scratch);

    // Before a life: what the rule compares the kept work with.
    void Begin();
    // What breaks the rule after the life; empty when it holds.
    std::string Broken(Ending ending, const Told& told) const;

private:
    std::string Leftovers() const;
    std::string Unwhole() const;
    std::string KeptWork(Ending ending, const Told& told) const;
    std::string KeptDocument(const Told& told) const;
    bool AnyKeptDocument() const;
    int KeptNewInstallations() const;

    std::filesystem::path folder_;
    std::filesystem::path root_;
    std::filesystem::path scratch_;
    int keptNewBefore_ = 0;
};
