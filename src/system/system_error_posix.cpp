// The reason for a failure on POSIX systems: strerror's.
#include <cstring>

#include "system_error.h"

const char* failureReason(int error) { return std::strerror(error); }
