#include "encoding.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <utility>

namespace {

constexpr char32_t ReplacementCharacter = U'\uFFFD';

// One iconv conversion descriptor, closed on scope exit.
class Converter
{
public:
    Converter(const char *to, const char *from)
        : m_cd(iconv_open(to, from))
    {
        // (iconv_t)-1 is how iconv_open reports failure.
        if (m_cd == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    enum class Stop { Done, InvalidInput };

    // Converts as much of `in` as is valid, appending to `out`; `in` is advanced
    // past what was converted. Stops at the first byte that cannot be converted.
    Stop convert(std::string_view &in, std::string &out)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[256];
        // iconv takes a non-const input pointer but never writes through it.
        char *inPtr = const_cast<char *>(in.data());
        size_t inLeft = in.size();
        Stop stop = Stop::Done;
        while (inLeft > 0) {
            char *outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
                stop = Stop::InvalidInput;
                break;
            }
        }
        in.remove_prefix(in.size() - inLeft);
        return stop;
    }

    // How many bytes of `in` make its first character: iconv is given room for
    // exactly `outputUnit` bytes, one character of the target encoding.
    size_t firstCharacterLength(std::string_view in, size_t outputUnit)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[8];
        char *inPtr = const_cast<char *>(in.data());
        size_t inLeft = in.size();
        char *outPtr = buffer;
        size_t outLeft = outputUnit;
        iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
        return in.size() - inLeft;
    }

private:
    iconv_t m_cd;
};

std::u32string bytesToCodePoints(const std::string &utf32)
{
    std::u32string result;
    result.reserve(utf32.size() / 4);
    for (size_t i = 0; i + 4 <= utf32.size(); i += 4) {
        char32_t c = 0;
        for (size_t b = 0; b < 4; ++b)
            c |= static_cast<char32_t>(static_cast<unsigned char>(utf32[i + b])) << (8 * b);
        result.push_back(c);
    }
    return result;
}

// Converts with `converter`, replacing each byte that starts no valid sequence
// by `replacement` and going on after it.
std::string convertLeniently(
    Converter &converter, std::string_view in, std::string_view replacement)
{
    std::string out;
    while (!in.empty()) {
        if (converter.convert(in, out) == Converter::Stop::InvalidInput) {
            out.append(replacement);
            in.remove_prefix(1);
        }
    }
    return out;
}

constexpr std::string_view Utf8Replacement = "\xEF\xBF\xBD";
constexpr std::string_view Utf32LeReplacement { "\xFD\xFF\x00\x00", 4 };

} // namespace

bool shiftJisConversionAvailable()
{
    for (const auto &[to, from] : { std::pair("CP932", "UTF-8"), std::pair("UTF-8", "CP932") }) {
        const iconv_t cd = iconv_open(to, from);
        if (cd == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
            return false;
        iconv_close(cd);
    }
    return true;
}

std::optional<std::string> toShiftJis(std::string_view utf8)
{
    Converter converter("CP932", "UTF-8");
    std::string shiftJis;
    std::string_view rest = utf8;
    if (converter.convert(rest, shiftJis) != Converter::Stop::Done)
        return std::nullopt;
    if (fromShiftJis(shiftJis) != utf8)
        return std::nullopt;
    return shiftJis;
}

std::string fromShiftJis(std::string_view shiftJis)
{
    Converter converter("UTF-8", "CP932");
    return convertLeniently(converter, shiftJis, Utf8Replacement);
}

std::u32string toCodePoints(std::string_view utf8)
{
    Converter converter("UTF-32LE", "UTF-8");
    return bytesToCodePoints(convertLeniently(converter, utf8, Utf32LeReplacement));
}

std::string fromCodePoints(std::u32string_view codePoints)
{
    std::string utf32;
    utf32.reserve(codePoints.size() * 4);
    for (char32_t c : codePoints) {
        const bool scalar = c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
        if (!scalar)
            c = ReplacementCharacter;
        for (int b = 0; b < 4; ++b)
            utf32.push_back(static_cast<char>((c >> (8 * b)) & 0xFF));
    }
    Converter converter("UTF-8", "UTF-32LE");
    return convertLeniently(converter, utf32, Utf8Replacement);
}

std::vector<std::string> splitCharacters(std::string_view utf8, std::size_t maxCount)
{
    Converter converter("UTF-32LE", "UTF-8");
    std::vector<std::string> characters;
    while (!utf8.empty() && characters.size() < maxCount) {
        size_t used = converter.firstCharacterLength(utf8, 4);
        if (used == 0)
            used = 1; // a byte that starts no valid sequence stands alone
        characters.emplace_back(utf8.substr(0, used));
        utf8.remove_prefix(used);
    }
    return characters;
}
