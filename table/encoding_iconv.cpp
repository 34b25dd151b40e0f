// Code page 932 through iconv: glibc's gconv module CP932 on Linux, libiconv's
// CP932 on macOS.

#include "table/encodingbackend.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <utility>

namespace kanji::encodingbackend {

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

    // The whole of `in`, or nothing when iconv stops at a byte that it cannot
    // convert or at a sequence cut short by the end.
    std::optional<std::string> convert(std::string_view in)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char buffer[256];
        // iconv takes a non-const input pointer but never writes through it.
        char *inPtr = const_cast<char *>(in.data());
        size_t inLeft = in.size();
        while (inLeft > 0) {
            char *outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (rc == static_cast<size_t>(-1) && errno != E2BIG)
                return std::nullopt;
        }
        return out;
    }

private:
    iconv_t m_cd;
};

// One descriptor for each direction and thread, opened at its first use: the
// start-up load converts every built-in line there and back, and opening two
// descriptors for each took most of its time.
Converter &toCodePage932Converter()
{
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

Converter &fromCodePage932Converter()
{
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

} // namespace

bool available()
{
    for (const auto &[to, from] : { std::pair("CP932", "UTF-8"), std::pair("UTF-8", "CP932") }) {
        const iconv_t cd = iconv_open(to, from);
        if (cd == reinterpret_cast<iconv_t>(-1)) // NOLINT(performance-no-int-to-ptr)
            return false;
        iconv_close(cd);
    }
    return true;
}

std::optional<std::string> toCodePage932(std::string_view utf8)
{
    return toCodePage932Converter().convert(utf8);
}

std::optional<std::string> fromCodePage932(std::string_view codePage932)
{
    return fromCodePage932Converter().convert(codePage932);
}

} // namespace kanji::encodingbackend
