#include <cstdlib>

// A test never starts a real NFS server unless it asks for one: the editor's
// own server would serve this machine's network. Set before main, so that
// every editor a test starts, in the test program or as a program, inherits
// it; a caller's own setting stands.
namespace
{

const bool kNfsServerOff = setenv("VARC_NFS_SERVER", "off", 0) == 0;

} // namespace
