#pragma once
// The user defaults: one small key-value store per user. The program uses the QSettings-backed
// implementation; tests use SpeicherVorgaben. A value of another type than asked reads as absent.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace basis {

using Bytes = std::vector<std::uint8_t>;
using Textliste = std::vector<std::string>;
using Textkarte = std::map<std::string, std::string>;
// A dictionary whose entries keep their own type, so that a number stays a number.
using Eintragswert = std::variant<std::string, long long, double, bool>;
using Woerterbuch = std::map<std::string, Eintragswert>;
using Vorgabewert = std::variant<std::string, long long, double, bool, Bytes, Textliste, Textkarte, Woerterbuch>;

class Benutzervorgaben {
public:
    virtual ~Benutzervorgaben() = default;

    virtual std::optional<Vorgabewert> wert(const std::string& schluessel) const = 0;
    virtual void setzen(const std::string& schluessel, Vorgabewert wert) = 0;
    virtual void entfernen(const std::string& schluessel) = 0;

    std::optional<std::string> text(const std::string& schluessel) const { return als<std::string>(schluessel); }
    std::optional<long long> ganzzahl(const std::string& schluessel) const { return als<long long>(schluessel); }
    std::optional<double> zahl(const std::string& schluessel) const;
    std::optional<bool> wahrheitswert(const std::string& schluessel) const { return als<bool>(schluessel); }
    std::optional<Bytes> bytes(const std::string& schluessel) const { return als<Bytes>(schluessel); }
    std::optional<Textliste> textliste(const std::string& schluessel) const { return als<Textliste>(schluessel); }
    std::optional<Textkarte> textkarte(const std::string& schluessel) const { return als<Textkarte>(schluessel); }
    std::optional<Woerterbuch> woerterbuch(const std::string& schluessel) const { return als<Woerterbuch>(schluessel); }

private:
    template <typename T>
    std::optional<T> als(const std::string& schluessel) const {
        auto w = wert(schluessel);
        if (!w) return std::nullopt;
        if (auto* p = std::get_if<T>(&*w)) return *p;
        return std::nullopt;
    }
};

// In memory, for tests and as the fallback when nothing can be stored.
class SpeicherVorgaben : public Benutzervorgaben {
public:
    std::optional<Vorgabewert> wert(const std::string& schluessel) const override;
    void setzen(const std::string& schluessel, Vorgabewert wert) override;
    void entfernen(const std::string& schluessel) override;

private:
    mutable std::mutex schloss_;
    std::map<std::string, Vorgabewert> werte_;
};

}  // namespace basis
