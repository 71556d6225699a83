#pragma once
// Seeing that someone waits for a file lock (flock), from the kernel's list of locks: a test can
// then let the holder go knowing the waiter is already blocked on the file.

#include <filesystem>

namespace testhilfe {

// Whether a thread or process is blocked waiting for a flock on the file.
bool wartetAufSperre(const std::filesystem::path& datei);

// Waits until one is, up to a minute, for tests without an event loop; false when none came.
bool bisJemandAufSperreWartet(const std::filesystem::path& datei);

}  // namespace testhilfe
