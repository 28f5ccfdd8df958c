/*
 * Passes the message to std::runtime_error and keeps the cause beside it.
 */
#include "CArchiveException.h"

CArchiveException::CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), cause_(cause) {}
