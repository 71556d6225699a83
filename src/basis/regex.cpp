/*
 * Wraps ICU's regular expressions for UTF-8 callers. The constructor compiles the pattern once;
 * each search then builds its own matcher, and since the compiled pattern is only read, searches
 * share no changing state. Searches run directly on the caller's bytes and return views into them,
 * so a result must not outlive the searched text. Replacing is the exception: it goes through
 * UTF-16 copies and returns a new string.
 */
#include "basis/regex.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <stdexcept>

namespace basis {

struct Regex::Muster {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

// A matcher over UTF-8 text through UText, so that ICU reports byte offsets directly.
class Lauf {
public:
    Lauf(const icu::RegexPattern& pattern, std::string_view text) : text_(text) {
        UErrorCode status = U_ZERO_ERROR;
        // The UText refers to the caller's bytes without copying them.
        ut_.reset(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
        // ICU calls do nothing once `status` holds an error, so the one check below covers both
        // steps.
        matcher_.reset(pattern.matcher(status));
        if (U_FAILURE(status) || !matcher_) throw std::runtime_error("regex matcher");
        matcher_->reset(ut_.get());
    }

    icu::RegexMatcher& m() { return *matcher_; }

    Treffer treffer() {
        Treffer t;
        t.text = text_;
        UErrorCode status = U_ZERO_ERROR;
        int32_t n = matcher_->groupCount();
        t.gruppen.resize(static_cast<std::size_t>(n) + 1);
        for (int32_t g = 0; g <= n; ++g) {
            // A group that took no part starts at -1 and keeps its default `kein`. With (a)|(b) on
            // "b", group 1 stays unfound and group 2 is 0 to 1.
            int64_t a = matcher_->start64(g, status);
            int64_t b = matcher_->end64(g, status);
            if (U_SUCCESS(status) && a >= 0) t.gruppen[static_cast<std::size_t>(g)] = {static_cast<std::size_t>(a), static_cast<std::size_t>(b)};
            // A leftover error would make the calls for all later groups fail too.
            status = U_ZERO_ERROR;
        }
        return t;
    }

private:
    struct UTextSchliessen {
        void operator()(UText* ut) const { utext_close(ut); }
    };

    std::string_view text_;
    // Declared before the matcher, which reads it until the matcher is gone.
    std::unique_ptr<UText, UTextSchliessen> ut_;
    std::unique_ptr<icu::RegexMatcher> matcher_;
};

}  // namespace

// A group that matched the empty string and one that took no part both give an empty view; `hat`
// tells them apart.
std::string_view Treffer::gruppe(std::size_t nummer) const {
    auto b = bereich(nummer);
    return b.gefunden() ? text.substr(b.von, b.bis - b.von) : std::string_view{};
}

Regex::Regex(std::string_view muster, std::uint32_t flags) : muster_(std::make_unique<Muster>()) {
    // ICU's flag bits differ from the class's own, so each one is translated singly.
    uint32_t icuFlags = 0;
    if (flags & ohneGrossKlein) icuFlags |= UREGEX_CASE_INSENSITIVE;
    if (flags & mehrzeilig) icuFlags |= UREGEX_MULTILINE;
    if (flags & punktAlles) icuFlags |= UREGEX_DOTALL;
    if (flags & kommentare) icuFlags |= UREGEX_COMMENTS;
    UErrorCode status = U_ZERO_ERROR;
    UParseError fehler;
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(muster.data(), static_cast<int32_t>(muster.size())));
    muster_->pattern.reset(icu::RegexPattern::compile(u, icuFlags, fehler, status));
    if (U_FAILURE(status) || !muster_->pattern) {
        throw std::invalid_argument("Ungültiges Suchmuster: " + std::string(muster) + " (" + u_errorName(status) + ")");
    }
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<Treffer> Regex::suchen(std::string_view text, std::size_t ab) const {
    // An offset equal to the size is allowed: a pattern such as $ can still match at the very end.
    if (ab > text.size()) return std::nullopt;
    Lauf lauf(*muster_->pattern, text);
    UErrorCode status = U_ZERO_ERROR;
    // An error during matching, such as an exhausted backtracking stack, counts as no match.
    if (!lauf.m().find(static_cast<int64_t>(ab), status) || U_FAILURE(status)) return std::nullopt;
    return lauf.treffer();
}

std::optional<Treffer> Regex::amAnfang(std::string_view text, std::size_t ab) const {
    if (ab > text.size()) return std::nullopt;
    Lauf lauf(*muster_->pattern, text);
    UErrorCode status = U_ZERO_ERROR;
    lauf.m().region(static_cast<int64_t>(ab), static_cast<int64_t>(text.size()), status);
    // The region starts at `ab`, yet look-behind and \b may still look at the text before it.
    lauf.m().useTransparentBounds(true);
    // Without this, ^ would match at `ab` as if the text began there.
    lauf.m().useAnchoringBounds(false);
    if (!lauf.m().lookingAt(status) || U_FAILURE(status)) return std::nullopt;
    return lauf.treffer();
}

std::vector<Treffer> Regex::alle(std::string_view text) const {
    std::vector<Treffer> out;
    // One matcher serves the whole loop, since each find() goes on where the last match ended.
    // After an empty match ICU moves ahead by itself, so the loop ends for patterns such as x*
    // too.
    Lauf lauf(*muster_->pattern, text);
    while (lauf.m().find()) out.push_back(lauf.treffer());
    return out;
}

// matches() demands that the match cover the whole text, where `suchen` is content with a part.
bool Regex::passtGanz(std::string_view text) const {
    Lauf lauf(*muster_->pattern, text);
    UErrorCode status = U_ZERO_ERROR;
    return lauf.m().matches(status) && U_SUCCESS(status);
}

std::string Regex::ersetzen(std::string_view text, std::string_view ersatz) const {
    auto u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    auto r = icu::UnicodeString::fromUTF8(icu::StringPiece(ersatz.data(), static_cast<int32_t>(ersatz.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> m(muster_->pattern->matcher(u, status));
    // Any error, for instance a replacement naming a group the pattern lacks, gives back the text
    // unchanged, so callers cannot tell it from a text without matches.
    if (U_FAILURE(status)) return std::string(text);
    auto ergebnis = m->replaceAll(r, status);
    if (U_FAILURE(status)) return std::string(text);
    std::string out;
    ergebnis.toUTF8String(out);
    return out;
}

int Regex::gruppenNummer(std::string_view name) const {
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = muster_->pattern->groupNumberFromName(name.data(), static_cast<int32_t>(name.size()), status);
    return U_FAILURE(status) ? -1 : n;
}

std::string Regex::maskieren(std::string_view literal) {
    std::string out;
    out.reserve(literal.size() + 8);
    for (char c : literal) {
        if (std::string_view("\\^$.|?*+()[]{}-/#&~ ").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string Regex::ersatzMaskieren(std::string_view literal) {
    std::string out;
    for (char c : literal) {
        // In a replacement only these two are special to ICU: "5$" becomes "5\$".
        if (c == '$' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace basis
