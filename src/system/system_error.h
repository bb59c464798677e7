// The system's words for a failure, for the error line.
#ifndef ENDOHEDRAL_SYSTEM_ERROR_H
#define ENDOHEDRAL_SYSTEM_ERROR_H

// The system's reason for a failure that left error in errno: strerror's text,
// or on Windows the system's own message for an error that no errno names
// exactly (a file in use, say). Valid until the next call.
const char* failureReason(int error);

#endif
