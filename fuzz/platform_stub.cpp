// The fuzz targets read from byte sources of their own: standard input, which the record
// stream refers to, never gives anything here.
#include "platform/platform.hpp"

namespace platform {

ReadResult read(int, char*, int) { return {0, true}; }
bool is_character_device(int) { return false; }

}  // namespace platform
