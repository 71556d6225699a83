#include "plattform/posix/nebenbei.h"

#include <pthread.h>
#include <sched.h>

namespace plattform::posix {

void nebenbeiLaufen() {
    const sched_param parameter{};
    // Nothing to do when the system refuses: the work then runs as any other.
    (void)::pthread_setschedparam(::pthread_self(), SCHED_BATCH, &parameter);
}

}  // namespace plattform::posix
