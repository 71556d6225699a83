#pragma once
// SIGTERM and SIGINT (a session that ends, `kill`, Ctrl+C in a terminal) end the program in the
// same orderly way as its own quit: the signal is only noted in the handler and acted on from the
// event loop.

#include <functional>

namespace plattform::posix {

// Installs the handlers once; `beiSignal` runs on the main thread for each signal that arrives.
// Needs a running QCoreApplication. False when the handlers could not be installed.
bool beendigungssignaleAbfangen(std::function<void()> beiSignal);

}  // namespace plattform::posix
