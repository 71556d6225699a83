#include "plattform/posix/nebenbei.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace plattform::posix {

void nebenbeiLaufen() {
    // Ten steps give a thread about a tenth of what a thread of normal priority gets on a busy core,
    // and all of an idle one.
    const auto faden = static_cast<id_t>(::syscall(SYS_gettid));
    errno = 0;
    const int jetzt = ::getpriority(PRIO_PROCESS, faden);
    if (errno != 0) return;
    ::setpriority(PRIO_PROCESS, faden, std::min(jetzt + 10, 19));
}

}  // namespace plattform::posix
