#pragma once
// Work that nobody waits for yet lets the threads that wake for the user run first.

namespace plattform::posix {

// Puts the calling thread into the scheduler's batch class: it keeps its share of the processor,
// so that whoever must wait for its work after all (a read, the program's end, which cannot break
// off an engine's start) waits no longer than before, but a thread that wakes up, such as the
// event loop's, takes the processor from it at once.
void nebenbeiLaufen();

}  // namespace plattform::posix
