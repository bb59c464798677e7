// Room for the longest path the program forms or shows.
#ifndef ENDOHEDRAL_PATH_SIZE_H
#define ENDOHEDRAL_PATH_SIZE_H

#include <cstddef>

// Linux's PATH_MAX; on Windows the program's paths are this long at most too.
constexpr std::size_t kPathSize = 4096;

#endif
