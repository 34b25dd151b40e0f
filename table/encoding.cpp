#include "table/encoding.h"

#include "table/utf8text.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <utility>

namespace kanji {

namespace {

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

private:
    iconv_t m_cd;
};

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

// One descriptor for each direction and thread, opened at its first use: the
// start-up load converts every built-in line there and back, and opening two
// descriptors for each took most of its time.
Converter &toShiftJisConverter()
{
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

Converter &fromShiftJisConverter()
{
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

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
    std::string shiftJis;
    std::string_view rest = utf8;
    if (toShiftJisConverter().convert(rest, shiftJis) != Converter::Stop::Done)
        return std::nullopt;
    if (fromShiftJis(shiftJis) != utf8)
        return std::nullopt;
    return shiftJis;
}

std::string fromShiftJis(std::string_view shiftJis)
{
    return convertLeniently(fromShiftJisConverter(), shiftJis, Utf8Replacement);
}

bool isShiftJisLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string comparableShiftJis(std::string_view shiftJis)
{
    std::string text(trimBlanks(shiftJis));
    for (size_t i = 0; i < text.size(); ++i) {
        if (isShiftJisLeadByte(static_cast<unsigned char>(text[i])))
            ++i;
        else
            text[i] = toAsciiLower(text[i]);
    }
    return text;
}

} // namespace kanji
