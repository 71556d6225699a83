// A test program that links this starts itself again with OpenMP limited to one thread before
// any test runs, as the application does.
#include "plattform/omp_grenze.h"

namespace {

const bool neuGestartet = (plattform::mitOmpGrenzeNeuStarten(), false);

}  // namespace
