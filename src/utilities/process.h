// Ending the process with a status once everything printed has been delivered.
#pragma once

namespace utilities {

/// Flushes standard output and standard error (C++ streams and C stdio alike), then ends
/// the process with `status`.
[[noreturn]] void exit(int status);

}  // namespace utilities
