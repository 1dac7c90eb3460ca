// UTF-8 to Latin-1 for sample texts written in the tools' sources.
#include "common/latin1.h"

// The lead byte decides how many bytes are consumed. Only two-byte sequences with leads below
// 0xC4, which cover code points up to 0xFF, are decoded. Longer sequences become one '?' each, and
// bytes below 0xC0 are copied unchanged. For "é" (C3 A9): (0x03 << 6) | 0x29 = 0xE9.
std::string latin1FromUtf8(const std::string& tUtf8) {
    std::string tOut;
    for (std::size_t i = 0; i < tUtf8.size();) {
        const unsigned char c = static_cast<unsigned char>(tUtf8[i]);
        int iLength = 1;
        if (c >= 0xF0) iLength = 4;
        else if (c >= 0xE0) iLength = 3;
        else if (c >= 0xC0) iLength = 2;
        if (iLength == 1) tOut += static_cast<char>(c);
        else if (iLength == 2 && c < 0xC4 && i + 1 < tUtf8.size())
            tOut += static_cast<char>(((c & 0x1F) << 6) | (tUtf8[i + 1] & 0x3F));
        else
            tOut += '?';
        i += iLength;
    }
    return tOut;
}
