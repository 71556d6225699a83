#pragma once
// The shell's actions are called from Qt's event loop (a menu item, a hot key, a timer, a message
// of another process) and reach library, recognition and file code that may throw. Each is
// installed wrapped: a failure ends in one line on standard error, and an action that answers
// answers as if nothing were there (false, empty).

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "basis/abgefangen.h"

namespace app {

template <typename Aktion>
auto abgesichert(std::string wo, Aktion aktion) {
    return [wo = std::move(wo), aktion = std::move(aktion)](auto&&... argumente) {
        using Ergebnis = std::invoke_result_t<const Aktion&, decltype(argumente)...>;
        return basis::abgefangen(
            wo, [&]() -> Ergebnis { return std::invoke(aktion, std::forward<decltype(argumente)>(argumente)...); },
            [] { return Ergebnis(); });
    };
}

}  // namespace app
