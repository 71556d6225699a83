#pragma once
// OpenMP reads OMP_THREAD_LIMIT once, when its library loads, before any code of ours runs; and
// Tesseract's OpenMP threads make a read on a loaded machine take seconds to minutes instead of a
// fraction of a second. So the program starts itself again once with the limit set.

namespace plattform::posix {

// When OMP_THREAD_LIMIT is not set: sets it to 1 and replaces the process by a new start of the
// same executable with the same arguments. Returns only when the limit was set already or the
// new start failed (the program then runs on without the limit).
void mitOmpGrenzeNeuStarten();

}  // namespace plattform::posix
