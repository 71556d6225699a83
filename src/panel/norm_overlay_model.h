#pragma once
// Everything the result panel shows: the results or a message, the actions the panel and the
// lookup install, and the per-entry view state (unfolded paragraphs, chosen version). Each
// property has its own change signal. Values with equality stay silent when assigned what they
// already hold; the entry list and the actions signal on every assignment, since their
// contents cannot be compared.

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "library/rechtskreis.h"
#include "panel/norm_entry.h"

namespace panel {

class NormOverlayModel : public QObject {
    Q_OBJECT
public:
    using Aktion = std::function<void()>;
    using Merken = std::function<void(const library::Rechtskreis&, const std::string& kuerzel)>;
    using Oeffnen = std::function<void(const NormEntry&, const std::string& quelle)>;
    using Folgen = std::function<void(const std::string& url, const NormEntry&, const std::string& quelle)>;

    explicit NormOverlayModel(QObject* eltern = nullptr);

    const std::vector<NormEntry>& entries() const { return entries_; }
    const std::optional<std::string>& message() const { return message_; }
    const std::optional<std::string>& hinweis() const { return hinweis_; }
    bool nachschlagenAnbieten() const { return nachschlagenAnbieten_; }
    const Aktion& wiederholen() const { return wiederholen_; }
    bool needsScroll() const { return needsScroll_; }
    double grundDeckkraft() const { return grundDeckkraft_; }
    const Aktion& melden() const { return melden_; }
    const Merken& merke() const { return merke_; }
    const Oeffnen& oeffneImGesetz() const { return oeffneImGesetz_; }
    const Aktion& manuellNachschlagen() const { return manuellNachschlagen_; }
    const Folgen& folgeVerweis() const { return folgeVerweis_; }
    const Aktion& festhalten() const { return festhalten_; }
    bool festgehalten() const { return festgehalten_; }
    const std::set<std::string>& aufgeklappt() const { return aufgeklappt_; }
    const std::map<std::string, std::int64_t>& gewaehlteFassung() const { return gewaehlteFassung_; }
    const Aktion& hoeheGeaendert() const { return hoeheGeaendert_; }
    const std::optional<std::string>& stand() const { return stand_; }
    bool standAufgehoben() const { return standAufgehoben_; }
    bool normWeggefallen() const { return normWeggefallen_; }
    const std::optional<std::string>& kennzeichnung() const { return kennzeichnung_; }

    void setEntries(std::vector<NormEntry> wert);
    void setMessage(std::optional<std::string> wert);
    void setHinweis(std::optional<std::string> wert);
    void setNachschlagenAnbieten(bool wert);
    void setWiederholen(Aktion wert);
    void setNeedsScroll(bool wert);
    void setGrundDeckkraft(double wert);
    void setMelden(Aktion wert);
    void setMerke(Merken wert);
    void setOeffneImGesetz(Oeffnen wert);
    void setManuellNachschlagen(Aktion wert);
    void setFolgeVerweis(Folgen wert);
    void setFesthalten(Aktion wert);
    void setFestgehalten(bool wert);
    void setAufgeklappt(std::set<std::string> wert);
    void setGewaehlteFassung(std::map<std::string, std::int64_t> wert);
    void setHoeheGeaendert(Aktion wert);
    void setStand(std::optional<std::string> wert);
    void setStandAufgehoben(bool wert);
    void setNormWeggefallen(bool wert);
    void setKennzeichnung(std::optional<std::string> wert);

    // Folds or unfolds the other paragraphs of an entry, then lets the panel re-fit.
    void eintragUmklappen(const std::string& id);
    // Stores the index unchecked (the entry view falls back to the first version), then lets
    // the panel re-fit.
    void fassungWaehlen(const std::string& id, std::int64_t index);
    // The stored version index of an entry, 0 when none is stored.
    std::int64_t gewaehlt(const std::string& id) const;

signals:
    void entriesChanged();
    void messageChanged();
    void hinweisChanged();
    void nachschlagenAnbietenChanged();
    void wiederholenChanged();
    void needsScrollChanged();
    void grundDeckkraftChanged();
    void meldenChanged();
    void merkeChanged();
    void oeffneImGesetzChanged();
    void manuellNachschlagenChanged();
    void folgeVerweisChanged();
    void festhaltenChanged();
    void festgehaltenChanged();
    void aufgeklapptChanged();
    void gewaehlteFassungChanged();
    void hoeheGeaendertChanged();
    void standChanged();
    void standAufgehobenChanged();
    void normWeggefallenChanged();
    void kennzeichnungChanged();

private:
    template <typename T, typename Signal>
    void wennAnders(T& feld, T wert, Signal signal) {
        if (feld == wert) return;
        feld = std::move(wert);
        emit(this->*signal)();
    }
    template <typename T, typename Signal>
    void immer(T& feld, T wert, Signal signal) {
        feld = std::move(wert);
        emit(this->*signal)();
    }
    void hoeheMelden() const;

    std::vector<NormEntry> entries_;
    std::optional<std::string> message_;
    std::optional<std::string> hinweis_;
    bool nachschlagenAnbieten_ = false;
    Aktion wiederholen_;
    bool needsScroll_ = false;
    double grundDeckkraft_ = 0.9;
    Aktion melden_;
    Merken merke_;
    Oeffnen oeffneImGesetz_;
    Aktion manuellNachschlagen_;
    Folgen folgeVerweis_;
    Aktion festhalten_;
    bool festgehalten_ = false;
    std::set<std::string> aufgeklappt_;
    std::map<std::string, std::int64_t> gewaehlteFassung_;
    Aktion hoeheGeaendert_;
    std::optional<std::string> stand_;
    bool standAufgehoben_ = false;
    bool normWeggefallen_ = false;
    std::optional<std::string> kennzeichnung_;
};

}  // namespace panel
