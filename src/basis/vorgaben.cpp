/*
 * Reads numbers from the defaults whichever numeric type they were stored as, and keeps an
 * in-memory store whose operations lock one mutex around one map.
 */
#include "basis/vorgaben.h"

namespace basis {

std::optional<double> Benutzervorgaben::zahl(const std::string& schluessel) const {
    auto w = wert(schluessel);
    if (!w) return std::nullopt;
    if (auto* d = std::get_if<double>(&*w)) return *d;
    // A stored integer 3 reads as 3.0, while text or a truth value reads as absent.
    if (auto* i = std::get_if<long long>(&*w)) return static_cast<double>(*i);
    return std::nullopt;
}

std::optional<Vorgabewert> SpeicherVorgaben::wert(const std::string& schluessel) const {
    std::lock_guard lock(schloss_);
    auto it = werte_.find(schluessel);
    if (it == werte_.end()) return std::nullopt;
    // The copy is made before the lock is released, so later changes cannot touch it.
    return it->second;
}

void SpeicherVorgaben::setzen(const std::string& schluessel, Vorgabewert wert) {
    std::lock_guard lock(schloss_);
    werte_[schluessel] = std::move(wert);
}

void SpeicherVorgaben::entfernen(const std::string& schluessel) {
    std::lock_guard lock(schloss_);
    werte_.erase(schluessel);
}

}  // namespace basis
