// Image files for the tests of the image readers: real files the library writes,
// and the same with the size in their header changed.
#pragma once

#include <string>

// The bytes of a w by h picture saved by the library in the format of the
// extension ("png", "jpg", "bmp").
std::string testImageBytes(const std::string& tExtension, int iWidth, int iHeight);
// The file with the size in its header (PNG IHDR, with its checksum redone; the
// JPEG frame header; the BMP information header) changed to w by h; the image
// data stays that of the real picture.
std::string testDeclaredSize(const std::string& tBytes, const std::string& tExtension, int iWidth,
                             int iHeight);
