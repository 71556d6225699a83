#pragma once
// Work that nobody waits for yet gives the processor to what the user waits for.

namespace plattform::posix {

// Lowers the calling thread's priority (its own nice value, not the process's) for the rest of its
// life: an unprivileged thread cannot raise it again, so run it on a thread of its own.
void nebenbeiLaufen();

}  // namespace plattform::posix
