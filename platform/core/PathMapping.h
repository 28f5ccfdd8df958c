#pragma once

#include <string>

// The system names files with Windows path texts. These
// functions turn such a text into a path of this machine:
// - a drive path "X:\a\b" becomes <root>/x/a/b, where <root> is the system
//   root ($VARC_ROOT, else ~/.local/share/varc); a path that starts with a
//   single "\" lies on drive c; "." and ".." are applied and never climb
//   above the drive's folder;
// - an absolute POSIX path stays as it is;
// - any other path is relative to the working folder.
// "\" and "/" both separate folders.

// The system root without a trailing "/" ("/" itself stays "/").
std::string SystemRoot();

// The path of this machine for a path text; the case of the names is kept.
std::string MapPath(const std::string& path);

// MapPath, then each name that does not exist as given is replaced by a
// name in the same folder that differs only in ASCII case, when there is
// one. A name without such a match is kept as given, so new files and
// folders are created with the name the caller chose.
std::string ResolvePath(const std::string& path);

// The file or folder that a path text names on this machine, for the
// messages that show it to the user: ResolvePath, made absolute. The user
// looks for "c:\qvl\temp" where it lies on disk (<root>/c/qvl/temp), not
// on a drive this machine does not have.
std::string PathOnThisComputer(const std::string& path);
