/*
 * Carries SIGTERM and SIGINT from the signal handler into Qt's event loop through a pipe. The
 * handler writes one byte, a socket notifier on the read end wakes the main thread, and the
 * callback runs there, free of a handler's limits. The pipe and notifier are set up before the
 * handlers, which need the write end.
 */
#include "plattform/posix/beendigungssignale.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace plattform::posix {

namespace {

// Written by the handler, read on the main thread. A handler may only call async-signal-safe
// functions; write() is one.
int signalRohr[2] = {-1, -1};

void signalNotieren(int nummer) {
    const unsigned char byte = static_cast<unsigned char>(nummer);
    [[maybe_unused]] const auto geschrieben = ::write(signalRohr[1], &byte, 1);
}

}  // namespace

bool beendigungssignaleAbfangen(std::function<void()> beiSignal) {
    if (signalRohr[0] >= 0 || !QCoreApplication::instance()) return false;
    if (::pipe2(signalRohr, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    auto* melder = new QSocketNotifier(signalRohr[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(melder, &QSocketNotifier::activated, melder, [beiSignal = std::move(beiSignal)] {
        unsigned char puffer[16];
        // Empties the pipe, so signals that pile up before the loop gets here lead to one call.
        // The non-blocking read end is what ends this loop.
        while (::read(signalRohr[0], puffer, sizeof puffer) > 0) {
        }
        beiSignal();
    });
    struct sigaction aktion {};
    aktion.sa_handler = signalNotieren;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &aktion, nullptr) == 0 && ::sigaction(SIGINT, &aktion, nullptr) == 0;
}

}  // namespace plattform::posix
