/*
 * Makes real image files by saving a small picture with the library and reading its bytes back. It
 * then patches the declared width and height in a copy of the file, at fixed header offsets for
 * PNG and BMP and after the first baseline frame marker for anything else. Only the PNG branch
 * also recomputes a checksum, over the changed chunk.
 */
#include "support/image_files.h"

#include <allegro.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// Writes the n low bytes of v, most significant first: v 0x0102 with n 2 gives 01 02.
void PutBig_(std::string& t, std::size_t iAt, std::uint32_t v, int n) {
    for (int i = 0; i < n; i++) t[iAt + i] = static_cast<char>(v >> (8 * (n - 1 - i)));
}

// Writes the n low bytes of v, least significant first.
void PutLittle_(std::string& t, std::size_t iAt, std::uint32_t v, int n) {
    for (int i = 0; i < n; i++) t[iAt + i] = static_cast<char>(v >> (8 * i));
}

// The CRC-32 of PNG chunks, bit by bit.
std::uint32_t Crc_(const std::string& t, std::size_t iFrom, std::size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = iFrom; i < iFrom + n; i++) {
        c ^= static_cast<unsigned char>(t[i]);
        for (int k = 0; k < 8; k++) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

}  // namespace

std::string testImageBytes(const std::string& tExtension, int iWidth, int iHeight) {
    const std::string tPath = (std::filesystem::temp_directory_path() /
                               ("tactics-image-" + std::to_string(getpid()) + "." + tExtension))
                                  .string();
    BITMAP* m = create_bitmap(iWidth, iHeight);
    clear_to_color(m, makecol(40, 80, 120));
    // The diagonal in a second colour gives the picture more than one colour.
    for (int i = 0; i < iWidth && i < iHeight; i++) putpixel(m, i, i, makecol(200, 10, 10));
    save_bitmap(tPath.c_str(), m, nullptr);
    destroy_bitmap(m);
    std::ifstream f(tPath, std::ios::binary);
    std::string tBytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::filesystem::remove(tPath);
    return tBytes;
}

std::string testDeclaredSize(const std::string& tBytes, const std::string& tExtension, int iWidth,
                             int iHeight) {
    std::string t = tBytes;
    if (tExtension == "png") {
        // The 8-byte signature and the 4-byte IHDR length come first, so the chunk type sits at
        // 12, the width at 16 and the height at 20. The checksum covers 17 bytes from offset 12
        // and is stored right after them, at 29.
        PutBig_(t, 16, static_cast<std::uint32_t>(iWidth), 4);
        PutBig_(t, 20, static_cast<std::uint32_t>(iHeight), 4);
        PutBig_(t, 29, Crc_(t, 12, 17), 4);  // over the chunk type and its 13 bytes
    } else if (tExtension == "bmp") {
        // Offsets 18 and 22 are the width and height of the information header, little-endian.
        PutLittle_(t, 18, static_cast<std::uint32_t>(iWidth), 4);
        PutLittle_(t, 22, static_cast<std::uint32_t>(iHeight), 4);
    } else {
        // After the marker come a 2-byte length and a 1-byte precision, so the height sits at +5
        // and the width at +7. Only the first such marker is patched.
        const std::size_t iFrame = t.find("\xff\xc0");
        if (iFrame == std::string::npos) throw std::runtime_error("no baseline frame header");
        PutBig_(t, iFrame + 5, static_cast<std::uint32_t>(iHeight), 2);
        PutBig_(t, iFrame + 7, static_cast<std::uint32_t>(iWidth), 2);
    }
    return t;
}
