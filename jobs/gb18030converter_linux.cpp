#include "gb18030converter.h"

#include "usageerror.h"

#include <iconv.h>

#include <cerrno>

namespace kestrova::cli {

bool Gb18030Converter::Available()
{
    const iconv_t converter = iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_close(converter);
    return true;
}

Gb18030Converter::~Gb18030Converter()
{
    if (m_converter != nullptr)
        iconv_close(static_cast<iconv_t>(m_converter));
}

Gb18030Converter::Result Gb18030Converter::convert(std::string_view bytes, std::string& out)
{
    if (m_converter == nullptr) {
        const iconv_t converter = iconv_open("UTF-8", "GB18030");
        if (converter == reinterpret_cast<iconv_t>(-1))
            throw UsageError("the table is not UTF-8, and GB18030 cannot be read on this system");
        m_converter = converter;
    }
    // Four bytes of GB18030 never make more than four of UTF-8.
    const std::size_t start = out.size();
    out.resize(start + bytes.size() * 2 + 16);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* to = out.data() + start;
    std::size_t toLeft = out.size() - start;
    const std::size_t done = iconv(static_cast<iconv_t>(m_converter), &in, &inLeft, &to, &toLeft);
    const int error = done == static_cast<std::size_t>(-1) ? errno : 0;
    out.resize(out.size() - toLeft);
    return {bytes.size() - inLeft, error == EILSEQ};
}

}  // namespace kestrova::cli
