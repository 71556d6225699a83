#pragma once
// Code that Qt calls (a thread-pool task, a queued call, a timer, a slot) must not let an
// exception out: one that leaves it ends the program. `abgefangen` runs such code and turns a
// failure into the outcome the caller names for it, plus one line on standard error.

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace basis {

// One diagnostic line on standard error.
void fehlerZeile(std::string_view zeile);

// Inside a catch block: what the exception in flight says about itself.
std::string ausnahmeGrund();

// The result of `aufgabe`; when it throws, the line and then `ersatz`'s result. `ersatz` is
// called with the reason when it takes one, otherwise with nothing.
template <typename Aufgabe, typename Ersatz>
std::invoke_result_t<Aufgabe&> abgefangen(std::string_view wo, Aufgabe&& aufgabe, Ersatz&& ersatz) {
    std::string grund;
    try {
        return std::invoke(aufgabe);
    } catch (...) {
        grund = ausnahmeGrund();
    }
    fehlerZeile(std::string(wo) + ": " + grund);
    if constexpr (std::is_invocable_v<Ersatz&, std::string_view>) {
        return std::invoke(ersatz, std::string_view(grund));
    } else {
        return std::invoke(ersatz);
    }
}

// For work whose only outcome is what it does: a failure leaves nothing but the line.
template <typename Aufgabe>
void abgefangen(std::string_view wo, Aufgabe&& aufgabe) {
    abgefangen(wo, std::forward<Aufgabe>(aufgabe), [] {});
}

}  // namespace basis
