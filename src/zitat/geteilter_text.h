#pragma once
// An immutable text whose copies share one buffer. Every record of a citation chain carries the
// chain's whole text; with a plain string a chain of n provisions would hold n copies of it, and
// the memory of a long chain would grow with the square of its length.

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace zitat {

class GeteilterText {
public:
    GeteilterText() = default;
    GeteilterText(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}  // NOLINT
    GeteilterText(std::string_view text) : GeteilterText(std::string(text)) {}                          // NOLINT
    GeteilterText(const char* text) : GeteilterText(std::string(text)) {}                               // NOLINT

    const std::string& str() const { return text_ ? *text_ : leer(); }
    operator const std::string&() const { return str(); }  // NOLINT: reads like the string it holds
    operator std::string_view() const { return str(); }    // NOLINT
    bool empty() const { return str().empty(); }
    std::size_t size() const { return str().size(); }

    bool operator==(const GeteilterText& anderer) const { return str() == anderer.str(); }
    bool operator==(const std::string& text) const { return str() == text; }
    bool operator==(std::string_view text) const { return str() == text; }
    bool operator==(const char* text) const { return str() == text; }

private:
    static const std::string& leer() {
        static const std::string nichts;
        return nichts;
    }
    std::shared_ptr<const std::string> text_;
};

inline std::ostream& operator<<(std::ostream& aus, const GeteilterText& text) { return aus << text.str(); }

}  // namespace zitat
