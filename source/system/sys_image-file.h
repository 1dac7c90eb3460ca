// Image files read safely: the header is checked before the library decodes the
// file, so a file that declares a huge picture is never decoded, and a decode
// that fails part-way frees what the decoder made.
#pragma once

#include <functional>
#include <string>

struct BITMAP;
struct RGB;

// The largest width and height of an image the program reads; nothing it ships
// or draws comes near, while a header can declare a picture of many gigabytes.
inline constexpr int giMaxImageSide = 4096;

enum class EImageFormat { Png, Jpeg, Bmp };

// The format the library's bitmap loader picks for the file's extension (case
// ignored): ".png", ".jpg" or ".jpeg", ".bmp". False for any other extension.
bool gfxFormatOf(const std::string& tPath, EImageFormat& eFormat);
// Reads the width and height from the file's header (PNG IHDR, BMP information
// header; a JPEG file is checked whole, gfxJpegCheck); false when the file is
// not a regular file, its header cannot be read as that format, or it holds
// what the library's reader would overrun on (a BMP palette of more than 256
// entries, run-length data; a JPEG file that gfxJpegCheck refuses).
bool gfxImageSize(const std::string& tPath, EImageFormat eFormat, int& iWidth, int& iHeight);
// Decodes the file with fnDecode (the library's load_bitmap, load_bmp, ...) when
// its header reads as eFormat with a size of 1 to giMaxImageSide each way and
// fnAllow (when given) allows that width and height; null otherwise or when the
// decoder fails. The caller owns the result.
BITMAP* gfxDecode(const std::string& tPath, EImageFormat eFormat,
                  BITMAP* (*fnDecode)(const char*, RGB*),
                  const std::function<bool(int, int)>& fnAllow = nullptr);
