/*
 * Looks up one constant table in two directions: from an errno value to the Windows result code
 * reported for it, and from a result code to the name and message of a log text. Both searches
 * scan from the top and stop at the first match, so the order of the rows counts where two rows
 * share an errno value. Nothing is kept between calls.
 */
#include "WsaErrors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

struct ErrorName
{
    int code;
    const char* name;
    int errnoValue; // 0 when no system error corresponds
};

constexpr ErrorName kNames[] = {
    {6, "WSA_INVALID_HANDLE", EBADF},
    {8, "WSA_NOT_ENOUGH_MEMORY", ENOMEM},
    {87, "WSA_INVALID_PARAMETER", EINVAL},
    {995, "WSA_OPERATION_ABORTED", ECANCELED},
    {996, "WSA_IO_INCOMPLETE", 0},
    {997, "WSA_IO_PENDING", 0},
    {10004, "WSAEINTR", EINTR},
    {10009, "WSAEBADF", EBADF},
    {10013, "WSAEACCES", EACCES},
    {10014, "WSAEFAULT", EFAULT},
    {10022, "WSAEINVAL", EINVAL},
    {10024, "WSAEMFILE", EMFILE},
    {10035, "WSAEWOULDBLOCK", EWOULDBLOCK},
    {10036, "WSAEINPROGRESS", EINPROGRESS},
    {10037, "WSAEALREADY", EALREADY},
    {10038, "WSAENOTSOCK", ENOTSOCK},
    {10039, "WSAEDESTADDRREQ", EDESTADDRREQ},
    {10040, "WSAEMSGSIZE", EMSGSIZE},
    {10041, "WSAEPROTOTYPE", EPROTOTYPE},
    {10042, "WSAENOPROTOOPT", ENOPROTOOPT},
    {10043, "WSAEPROTONOSUPPORT", EPROTONOSUPPORT},
    {10044, "WSAESOCKTNOSUPPORT", ESOCKTNOSUPPORT},
    {10045, "WSAEOPNOTSUPP", EOPNOTSUPP},
    {10046, "WSAEPFNOSUPPORT", EPFNOSUPPORT},
    {10047, "WSAEAFNOSUPPORT", EAFNOSUPPORT},
    {10048, "WSAEADDRINUSE", EADDRINUSE},
    {10049, "WSAEADDRNOTAVAIL", EADDRNOTAVAIL},
    {10050, "WSAENETDOWN", ENETDOWN},
    {10051, "WSAENETUNREACH", ENETUNREACH},
    {10052, "WSAENETRESET", ENETRESET},
    {10053, "WSAECONNABORTED", ECONNABORTED},
    {10054, "WSAECONNRESET", ECONNRESET},
    {10055, "WSAENOBUFS", ENOBUFS},
    {10056, "WSAEISCONN", EISCONN},
    {10057, "WSAENOTCONN", ENOTCONN},
    {10058, "WSAESHUTDOWN", ESHUTDOWN},
    {10059, "WSAETOOMANYREFS", ETOOMANYREFS},
    {10060, "WSAETIMEDOUT", ETIMEDOUT},
    {10061, "WSAECONNREFUSED", ECONNREFUSED},
    {10062, "WSAELOOP", ELOOP},
    {10063, "WSAENAMETOOLONG", ENAMETOOLONG},
    {10064, "WSAEHOSTDOWN", EHOSTDOWN},
    {10065, "WSAEHOSTUNREACH", EHOSTUNREACH},
    {10066, "WSAENOTEMPTY", ENOTEMPTY},
    {10067, "WSAEPROCLIM", 0},
    {10068, "WSAEUSERS", EUSERS},
    {10069, "WSAEDQUOT", EDQUOT},
    {10070, "WSAESTALE", ESTALE},
    {10071, "WSAEREMOTE", EREMOTE},
    {10091, "WSASYSNOTREADY", 0},
    {10092, "WSAVERNOTSUPPORTED", 0},
    {10093, "WSANOTINITIALISED", 0},
    {10101, "WSAEDISCON", 0},
    {10102, "WSAENOMORE", 0},
    {10103, "WSAECANCELLED", 0},
    {10104, "WSAEINVALIDPROCTABLE", 0},
    {10105, "WSAEINVALIDPROVIDER", 0},
    {10106, "WSAEPROVIDERFAILEDINIT", 0},
    {10107, "WSASYSCALLFAILURE", 0},
    {10108, "WSASERVICE_NOT_FOUND", 0},
    {10109, "WSATYPE_NOT_FOUND", 0},
    {10110, "WSA_E_NO_MORE", 0},
    {10111, "WSA_E_CANCELLED", 0},
    {10112, "WSAEREFUSED", 0},
    {11001, "WSAHOST_NOT_FOUND", 0},
    {11002, "WSATRY_AGAIN", 0},
    {11003, "WSANO_RECOVERY", 0},
    {11004, "WSANO_DATA", 0},
};

// The result points into the static table, so it stays valid for the whole run; null means that no
// row has the code.
const ErrorName* FindCode(int code)
{
    for (const ErrorName& entry : kNames)
    {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace

namespace WsaErrors
{

int FromErrno(int errnoValue)
{
    // EPIPE has no row and would otherwise come back as a raw errno value; it is reported as a
    // reset connection, the same code as ECONNRESET.
    if (errnoValue == EPIPE)
        return 10054;
    for (const ErrorName& entry : kNames)
    {
        // The limit passes over the general codes at the top: EBADF gives 10009 instead of 6, and
        // EINVAL 10022 instead of 87. ENOMEM and ECANCELED stand only in rows below 10000, so they
        // are returned unchanged.
        if (entry.code >= 10000 && entry.errnoValue == errnoValue)
            return entry.code;
    }
    return errnoValue;
}

std::string GetWsaErrorText(int code)
{
    const ErrorName* entry = FindCode(code);
    char name[32];
    if (entry != nullptr)
        std::snprintf(name, sizeof name, "%s", entry->name);
    else
        std::snprintf(name, sizeof name, "Code %u", unsigned(code));
    std::string text = name;
    // A row with 0 has a name but no system message to borrow, so 997 gives "WSA_IO_PENDING:
    // Windows has no explanation for this error".
    if (entry != nullptr && entry->errnoValue != 0)
        text += std::string(": ") + std::strerror(entry->errnoValue);
    else
        text += ": Windows has no explanation for this error";
    // The text starts with a name or "Code", so a last visible character is always found.
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(0, end + 1);
}

} // namespace WsaErrors
