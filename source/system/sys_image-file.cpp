#include "system/sys_image-file.h"

#include <allegro.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "system/sys_jpeg-check.h"
#include "system/sys_textfile.h"

namespace {

// A file closed when it goes out of scope.
struct stFile {
    std::FILE* p;
    ~stFile() {
        if (p) std::fclose(p);
    }
    bool Read(unsigned char* pTo, std::size_t n) { return std::fread(pTo, 1, n, p) == n; }
};

std::uint32_t Big_(const unsigned char* b, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; i++) v = (v << 8) | b[i];
    return v;
}

std::uint32_t Little_(const unsigned char* b, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; i--) v = (v << 8) | b[i];
    return v;
}

// Header values wider than an int are far beyond any size that is accepted.
int Side_(std::uint32_t v) { return v > 0x7fffffffu ? 0x7fffffff : static_cast<int>(v); }

// The signature, then the first chunk, which must be IHDR: width and height.
bool PngSize_(stFile& f, int& iWidth, int& iHeight) {
    static const unsigned char cSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char b[24];
    if (!f.Read(b, sizeof b) || std::memcmp(b, cSignature, 8) != 0 ||
        Big_(b + 8, 4) != 13 || std::memcmp(b + 12, "IHDR", 4) != 0)
        return false;
    iWidth = Side_(Big_(b + 16, 4));
    iHeight = Side_(Big_(b + 20, 4));
    return true;
}

// The file's length in bytes; -1 when it cannot be told.
long long Length_(stFile& f) {
    const long iAt = std::ftell(f.p);
    const long long iLength = std::fseek(f.p, 0, SEEK_END) == 0 ? std::ftell(f.p) : -1;
    std::fseek(f.p, iAt, SEEK_SET);
    return iLength;
}

// Whether the pixel rows, each padded to a multiple of 4 bytes, lie whole in the
// file from iStart on: the library's reader takes what lies past the end as
// white pixels (or, for palette images, whole rows of one colour).
bool PixelsFit_(stFile& f, unsigned long long iStart, int iWidth, int iHeight, std::uint32_t iBits) {
    const unsigned long long iRow = (static_cast<unsigned long long>(iWidth) * iBits + 31) / 32 * 4;
    const long long iLength = Length_(f);
    if (iLength < 0 || iStart > static_cast<unsigned long long>(iLength)) return false;
    // Divided rather than multiplied: a declared size can be far past any file.
    const unsigned long long iRoom = static_cast<unsigned long long>(iLength) - iStart;
    return iHeight == 0 || iRow <= iRoom / static_cast<unsigned long long>(iHeight);
}

// The file header, then the information header: the old 12-byte form holds
// 16-bit sizes, every later form 32-bit ones. A negative height (a picture
// stored top row first) is refused: the library's reader makes a bitmap of
// that negative height, asking for an allocation of the whole address space.
// The library's reader takes the number of palette
// entries from the offset of the pixel data and reads them all into a palette
// of 256: an offset that makes more is refused (4-byte entries after the
// 40-byte header, 3-byte ones after the 12-byte one; bit-field images have none).
// Run-length encoded images are refused too: the library's decoders write where
// the data says, past the end of the bitmap when the data is damaged. The
// reader goes to the offset for the pixels, except in bit-field images, whose
// pixels follow the three masks after the header; a file shorter than its
// pixels is refused. iPlainStart gets where the pixels of a plain 24-bit image
// (a later header, no compression) start, 0 for any other.
bool BmpSize_(stFile& f, int& iWidth, int& iHeight, unsigned long long& iPlainStart) {
    constexpr std::uint32_t iPaletteSize = 256;
    constexpr std::uint32_t iRunLength8 = 1, iRunLength4 = 2, iBitFields = 3;
    constexpr std::uint32_t iFileHeader = 14, iCoreHeader = 12, iInfoHeader = 40, iMasks = 12;
    unsigned char b[34];
    iPlainStart = 0;
    if (!f.Read(b, 26) || b[0] != 'B' || b[1] != 'M') return false;
    const std::uint32_t iDataOffset = Little_(b + 10, 4);
    const std::uint32_t iInfoSize = Little_(b + 14, 4);
    if (iInfoSize == iCoreHeader) {
        iWidth = static_cast<int>(Little_(b + 18, 2));
        iHeight = static_cast<int>(Little_(b + 20, 2));
        return iDataOffset <= iFileHeader + iCoreHeader + 3 * iPaletteSize &&
               PixelsFit_(f, std::max(iDataOffset, iFileHeader + iCoreHeader), iWidth, iHeight,
                          Little_(b + 24, 2));
    }
    if (iInfoSize < iInfoHeader || !f.Read(b + 26, 8)) return false;
    const auto iW = static_cast<std::int32_t>(Little_(b + 18, 4));
    const auto iH = static_cast<std::int32_t>(Little_(b + 22, 4));
    const std::uint32_t iBits = Little_(b + 28, 2);
    const std::uint32_t iCompression = Little_(b + 30, 4);
    if (iW < 0 || iH < 0 || iCompression == iRunLength8 || iCompression == iRunLength4) return false;
    iWidth = iW;
    iHeight = iH;
    if (iCompression == iBitFields)
        return PixelsFit_(f, iFileHeader + iInfoHeader + iMasks, iWidth, iHeight, iBits);
    const unsigned long long iStart =
        std::max<unsigned long long>(iDataOffset, 0ULL + iFileHeader + iInfoSize);
    if (iDataOffset > iFileHeader + iInfoHeader + 4 * iPaletteSize ||
        !PixelsFit_(f, iStart, iWidth, iHeight, iBits))
        return false;
    if (iBits == 24 && iCompression == 0) iPlainStart = iStart;
    return true;
}

bool JpegSize_(stFile& f, int& iWidth, int& iHeight) {
    return gfxJpegCheck(f.p, giMaxImageSide, iWidth, iHeight);
}

// Records every bitmap the library makes or frees while a decoder runs, through
// the system driver's bitmap hooks (which the library calls for every memory
// bitmap), so that what a failed decode leaves behind can be freed. The PNG
// reader drops its half-filled bitmap when the data stops part-way.
class CDecodeWatch {
public:
    CDecodeWatch() {
        pWatch = this;
        fnCreate = system_driver->create_bitmap;
        fnDestroy = system_driver->destroy_bitmap;
        system_driver->create_bitmap = Create_;
        system_driver->destroy_bitmap = Destroy_;
    }
    ~CDecodeWatch() {
        system_driver->create_bitmap = fnCreate;
        system_driver->destroy_bitmap = fnDestroy;
        pWatch = nullptr;
    }
    CDecodeWatch(const CDecodeWatch&) = delete;
    CDecodeWatch& operator=(const CDecodeWatch&) = delete;

    // The bitmaps made and not yet freed; the watch no longer sees them.
    std::vector<BITMAP*> TakeLeft() { return std::move(mMade); }

private:
    static CDecodeWatch* pWatch;
    std::vector<BITMAP*> mMade;
    BITMAP* (*fnCreate)(int, int, int) = nullptr;
    int (*fnDestroy)(BITMAP*) = nullptr;

    static BITMAP* Create_(int iDepth, int iWidth, int iHeight) {
        // The library's own way of making it, with this hook out of the way.
        system_driver->create_bitmap = pWatch->fnCreate;
        BITMAP* m = create_bitmap_ex(iDepth, iWidth, iHeight);
        system_driver->create_bitmap = Create_;
        if (m) pWatch->mMade.push_back(m);
        return m;
    }
    static int Destroy_(BITMAP* m) {
        std::vector<BITMAP*>& v = pWatch->mMade;
        v.erase(std::remove(v.begin(), v.end(), m), v.end());
        return pWatch->fnDestroy ? pWatch->fnDestroy(m) : 0;
    }
};

CDecodeWatch* CDecodeWatch::pWatch = nullptr;

// A 24-bit image in 32 bits, pixel for pixel as the library's conversion gives it:
// each channel moved from its place in the one format to its place in the other.
void Expand24_(BITMAP* mFrom, BITMAP* mTo) {
    for (int y = 0; y < mFrom->h; y++) {
        const unsigned char* s = mFrom->line[y];
        std::uint32_t* d = reinterpret_cast<std::uint32_t*>(mTo->line[y]);
        for (int x = 0; x < mFrom->w; x++, s += 3) {
            const std::uint32_t c = s[0] | s[1] << 8 | s[2] << 16;
            d[x] = ((c >> _rgb_r_shift_24) & 0xff) << _rgb_r_shift_32 |
                   ((c >> _rgb_g_shift_24) & 0xff) << _rgb_g_shift_32 |
                   ((c >> _rgb_b_shift_24) & 0xff) << _rgb_b_shift_32;
        }
    }
}

// The decoded image in the colour depth in force, as the library's loaders
// convert it (with the palette they return for an 8-bit image); null when there
// is no memory for it.
BITMAP* InColorDepth_(BITMAP* m, const RGB* pPalette) {
    const int iFrom = bitmap_color_depth(m), iTo = get_color_depth();
    if (iFrom == iTo) return m;
    BITMAP* mTo = create_bitmap_ex(iTo, m->w, m->h);
    if (mTo && iFrom == 24 && iTo == 32) {
        Expand24_(m, mTo);
    } else if (mTo) {
        if (iFrom == 8) select_palette(pPalette);
        blit(m, mTo, 0, 0, 0, 0, m->w, m->h);
        if (iFrom == 8) unselect_palette();
    }
    destroy_bitmap(m);
    return mTo;
}

// A plain 24-bit BMP (see BmpSize_) decoded straight into a 32-bit bitmap from
// iStart on, as the library's loader and its conversion give it: that loader
// reads the file a byte at a time, and the game's font sheets are such files of
// up to 900 KB. Null when the pixels cannot be read.
BITMAP* Plain24_(stFile& f, unsigned long long iStart, int iWidth, int iHeight) {
    // Each row padded to a multiple of 4 bytes, the bottom row first.
    std::vector<unsigned char> vRow((static_cast<std::size_t>(iWidth) * 3 + 3) / 4 * 4);
    if (std::fseek(f.p, static_cast<long>(iStart), SEEK_SET) != 0) return nullptr;
    BITMAP* m = create_bitmap_ex(32, iWidth, iHeight);
    if (!m) return nullptr;
    for (int y = iHeight - 1; y >= 0; y--) {
        if (!f.Read(vRow.data(), vRow.size())) {
            destroy_bitmap(m);
            return nullptr;
        }
        const unsigned char* s = vRow.data();
        std::uint32_t* d = reinterpret_cast<std::uint32_t*>(m->line[y]);
        for (int x = 0; x < iWidth; x++, s += 3)  // blue, green, red
            d[x] = static_cast<std::uint32_t>(s[2]) << _rgb_r_shift_32 |
                   static_cast<std::uint32_t>(s[1]) << _rgb_g_shift_32 |
                   static_cast<std::uint32_t>(s[0]) << _rgb_b_shift_32;
    }
    return m;
}

}  // namespace

bool gfxFormatOf(const std::string& tPath, EImageFormat& eFormat) {
    const std::size_t iDot = tPath.find_last_of("./");
    if (iDot == std::string::npos || tPath[iDot] != '.') return false;
    std::string tExtension = tPath.substr(iDot + 1);
    for (char& c : tExtension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tExtension == "png") eFormat = EImageFormat::Png;
    else if (tExtension == "jpg" || tExtension == "jpeg") eFormat = EImageFormat::Jpeg;
    else if (tExtension == "bmp") eFormat = EImageFormat::Bmp;
    else return false;
    return true;
}

namespace {

bool Size_(stFile& f, EImageFormat eFormat, int& iWidth, int& iHeight,
           unsigned long long& iPlainStart) {
    iPlainStart = 0;
    if (!f.p) return false;
    switch (eFormat) {
        case EImageFormat::Png: return PngSize_(f, iWidth, iHeight);
        case EImageFormat::Jpeg: return JpegSize_(f, iWidth, iHeight);
        case EImageFormat::Bmp: return BmpSize_(f, iWidth, iHeight, iPlainStart);
    }
    return false;
}

}  // namespace

bool gfxImageSize(const std::string& tPath, EImageFormat eFormat, int& iWidth, int& iHeight) {
    stFile f{sysOpenRegular(tPath)};
    unsigned long long iPlainStart;
    return Size_(f, eFormat, iWidth, iHeight, iPlainStart);
}

BITMAP* gfxDecode(const std::string& tPath, EImageFormat eFormat,
                  BITMAP* (*fnDecode)(const char*, RGB*),
                  const std::function<bool(int, int)>& fnAllow) {
    int iWidth = 0;
    int iHeight = 0;
    unsigned long long iPlainStart = 0;
    stFile f{sysOpenRegular(tPath)};
    if (!Size_(f, eFormat, iWidth, iHeight, iPlainStart) || iWidth < 1 || iHeight < 1 ||
        iWidth > giMaxImageSide || iHeight > giMaxImageSide || (fnAllow && !fnAllow(iWidth, iHeight)))
        return nullptr;
    // The library's loaders convert what they decode to the colour depth in force,
    // in the game's display modes through its generic pixel calls: a 24-bit
    // picture, as every font sheet and most pictures are, converts several times
    // faster here. So the decoder leaves the image in its file's depth.
    std::vector<BITMAP*> mLeft;
    BITMAP* mImage;
    PALETTE cPalette;
    const int iConversion = get_color_conversion();
    // A program that asks the loaders for less conversion gets what they give.
    const bool bConverted = (iConversion & COLORCONV_TOTAL) == COLORCONV_TOTAL;
    if (iPlainStart > 0 && bConverted && get_color_depth() == 32)
        if (BITMAP* m = Plain24_(f, iPlainStart, iWidth, iHeight)) return m;
    {
        CDecodeWatch watch;
        set_color_conversion(COLORCONV_NONE);
        mImage = fnDecode(tPath.c_str(), cPalette);
        set_color_conversion(iConversion);
        mLeft = watch.TakeLeft();
    }
    if (!mImage) {
        for (BITMAP* m : mLeft) destroy_bitmap(m);
        return nullptr;
    }
    return bConverted ? InColorDepth_(mImage, cPalette) : mImage;
}
