#include "system/sys_jpeg-check.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

constexpr int iEndOfImage = 0xd9;
constexpr int iStartOfScan = 0xda;
constexpr int iHuffmanTables = 0xc4;
constexpr int iRestartInterval = 0xdd;
constexpr int iProgressiveFrame = 0xc2;

bool IsRestart_(int c) { return c >= 0xd0 && c <= 0xd7; }

// A Huffman table as the decoding procedure of the standard uses it: for each
// code length the largest code, and where its values start.
struct stHuffman {
    bool bDefined = false;
    int iMaxCode[17] = {};
    int iFirstCode[17] = {};
    int iFirstValue[17] = {};
    std::vector<unsigned char> cValues;
};

struct stComponent {
    int iId = 0;
    int iH = 1;  // sampling factors
    int iV = 1;
    int iBlocksWide = 0;  // its blocks when it is scanned alone
    int iBlocksHigh = 0;
    std::vector<std::uint64_t> iNonZero;  // per block: AC coefficients already nonzero (progressive)
    // Per coefficient, the lowest bit its progressive scans have sent so far, -1
    // before its first scan.
    int iSentTo[64];
    stComponent() { std::fill(std::begin(iSentTo), std::end(iSentTo), -1); }
};

// A progressive scan sends coefficients iStart to iEnd of component k from bit
// iHigh - 1 (iHigh 0: the first scan, from the top) down to bit iLow. The
// standard's order: a first scan of a coefficient before any refinement of it,
// each refinement one bit below the last, the DC coefficient before the AC
// ones. The library trusts it (it reads through a null pointer otherwise).
bool ProgressionOk_(stComponent& k, int iStart, int iEnd, int iHigh, int iLow) {
    if (iLow > 13 || (iHigh > 0 && iLow != iHigh - 1)) return false;
    if (iStart > 0 && k.iSentTo[0] < 0) return false;
    for (int i = iStart; i <= iEnd; i++) {
        if (iHigh == 0 ? k.iSentTo[i] >= 0 : k.iSentTo[i] != iHigh) return false;
        k.iSentTo[i] = iLow;
    }
    return true;
}

// The bits of a scan's coded data: a 0xff byte is followed by 0x00, anything
// else after 0xff is a marker and ends the data.
class CBits {
public:
    explicit CBits(std::FILE* p) : p(p) {}

    // False once the data has ended, or a code was invalid.
    bool bOk = true;
    int iMarker = -1;  // the marker that ended the data, once met

    int Bit() {
        if (iCount == 0 && !Fill_()) {
            bOk = false;
            return 0;
        }
        iCount--;
        return (iByte >> iCount) & 1;
    }
    // n bits (at most 16) as a number.
    int Bits(int n) {
        int v = 0;
        for (int i = 0; i < n && i < 16; i++) v = (v << 1) | Bit();
        return v;
    }
    // Decodes one symbol; an invalid code ends the walk.
    int Decode(const stHuffman& t) {
        int iCode = 0;
        for (int l = 1; l <= 16 && bOk; l++) {
            iCode = (iCode << 1) | Bit();
            if (iCode <= t.iMaxCode[l]) return t.cValues[t.iFirstValue[l] + iCode - t.iFirstCode[l]];
        }
        bOk = false;
        return 0;
    }
    // At a restart point: the rest of the byte is padding, then a restart marker.
    bool Restart() {
        iCount = 0;
        if (iMarker < 0) {
            if (std::fgetc(p) != 0xff) return false;
            int c = std::fgetc(p);
            while (c == 0xff) c = std::fgetc(p);
            iMarker = c;
        }
        const bool bRestart = IsRestart_(iMarker);
        iMarker = -1;
        return bRestart;
    }
    // After the scan: the marker that follows its data (bytes before it are
    // skipped), or EOF.
    int Next() {
        if (iMarker >= 0) return iMarker;
        for (int c = std::fgetc(p); c != EOF; c = std::fgetc(p)) {
            if (c != 0xff) continue;
            int d = std::fgetc(p);
            while (d == 0xff) d = std::fgetc(p);
            if (d != 0x00 && !IsRestart_(d)) return d;
            if (d == EOF) break;
        }
        return EOF;
    }

private:
    std::FILE* p;
    int iByte = 0;
    int iCount = 0;

    bool Fill_() {
        if (iMarker >= 0) return false;
        int c = std::fgetc(p);
        if (c == 0xff) {
            int d = std::fgetc(p);
            while (d == 0xff) d = std::fgetc(p);
            if (d != 0x00) {
                iMarker = d;
                return false;
            }
        }
        if (c == EOF) return false;
        iByte = c;
        iCount = 8;
        return true;
    }
};

class CJpegWalk {
public:
    CJpegWalk(std::FILE* p, int iMaxSide) : p(p), iMaxSide(iMaxSide) {}

    bool Walk(int& iWidth, int& iHeight) {
        if (std::fgetc(p) != 0xff || std::fgetc(p) != 0xd8) return false;
        int c = std::fgetc(p);
        if (c != 0xff) return false;
        while (true) {
            while (c == 0xff) c = std::fgetc(p);  // fill bytes
            if (c == iEndOfImage) {
                iWidth = iX;
                iHeight = iY;
                return bScanned;  // a frame without a scan upsets the library's clean-up
            }
            if (c == EOF || c == 0x01 || IsRestart_(c)) return false;
            std::vector<unsigned char> s;
            if (!Segment_(s)) return false;
            bool bOk = true;
            if (c == iHuffmanTables) bOk = Huffman_(s);
            else if (c == iRestartInterval) bOk = Interval_(s);
            else if (c >= 0xc0 && c <= 0xcf && c != 0xc8 && c != 0xcc) bOk = Frame_(c, s);
            if (!bOk) return false;
            if (c == iStartOfScan) {
                CBits bits(p);
                if (!Scan_(s, bits)) return false;
                bScanned = true;
                c = bits.Next();
                // A file that ends after whole scans shows what they hold.
                if (c == EOF) c = iEndOfImage;
            } else {
                c = std::fgetc(p);
                if (c != 0xff) return false;
            }
        }
    }

private:
    std::FILE* p;
    int iMaxSide;
    bool bFrame = false;
    bool bScanned = false;  // at least one whole scan read
    bool bProgressive = false;
    int iX = 0;
    int iY = 0;
    int iHMax = 1;
    int iVMax = 1;
    int iInterval = 0;  // MCUs between restart markers, 0 for none
    stHuffman sTables[2][4];  // DC and AC tables 0 to 3
    std::vector<stComponent> sComponents;

    bool Segment_(std::vector<unsigned char>& s) {
        const int a = std::fgetc(p);
        const int b = std::fgetc(p);
        if (a == EOF || b == EOF || (a << 8 | b) < 2) return false;
        s.resize((a << 8 | b) - 2);
        return s.empty() || std::fread(s.data(), 1, s.size(), p) == s.size();
    }

    static int Big_(const unsigned char* b) { return b[0] << 8 | b[1]; }
    static int Ceil_(int a, int b) { return (a + b - 1) / b; }

    bool Frame_(int iMarker, const std::vector<unsigned char>& s) {
        if (bFrame || s.size() < 6) return false;
        iY = Big_(&s[1]);
        iX = Big_(&s[3]);
        const std::size_t n = s[5];
        if (iX < 1 || iY < 1 || iX > iMaxSide || iY > iMaxSide || n < 1 || s.size() != 6 + 3 * n)
            return false;
        // The library decodes grey (one component sampled 1 by 1) and colour
        // (three, the two colour ones at 1 by 1, the first at 1 or 2 each way);
        // others run past its buffers (4 by 1 overwrites its heap).
        if (n != 1 && n != 3) return false;
        for (std::size_t i = 0; i < n; i++) {
            stComponent k;
            k.iId = s[6 + 3 * i];
            k.iH = s[7 + 3 * i] >> 4;
            k.iV = s[7 + 3 * i] & 15;
            const int iMost = i == 0 && n == 3 ? 2 : 1;
            if (k.iH < 1 || k.iH > iMost || k.iV < 1 || k.iV > iMost) return false;
            iHMax = k.iH > iHMax ? k.iH : iHMax;
            iVMax = k.iV > iVMax ? k.iV : iVMax;
            sComponents.push_back(k);
        }
        for (stComponent& k : sComponents) {
            k.iBlocksWide = Ceil_(Ceil_(iX * k.iH, iHMax), 8);
            k.iBlocksHigh = Ceil_(Ceil_(iY * k.iV, iVMax), 8);
        }
        bFrame = true;
        bProgressive = iMarker == iProgressiveFrame;
        return true;
    }

    bool Huffman_(const std::vector<unsigned char>& s) {
        for (std::size_t i = 0; i < s.size();) {
            const int iClass = s[i] >> 4, iTable = s[i] & 15;
            if (iClass > 1 || iTable > 3 || s.size() - i < 17) return false;
            stHuffman t;
            int iCode = 0;
            std::size_t iValues = 0;
            for (int l = 1; l <= 16; l++) {
                const int n = s[i + l];
                t.iFirstCode[l] = iCode;
                t.iFirstValue[l] = static_cast<int>(iValues);
                t.iMaxCode[l] = n > 0 ? iCode + n - 1 : -1;
                iCode = (iCode + n) << 1;
                iValues += n;
                if (iCode > (2 << l)) return false;  // more codes than the length holds
            }
            if (s.size() - i - 17 < iValues) return false;
            t.cValues.assign(s.begin() + i + 17, s.begin() + i + 17 + iValues);
            t.bDefined = true;
            sTables[iClass][iTable] = t;
            i += 17 + iValues;
        }
        return true;
    }

    bool Interval_(const std::vector<unsigned char>& s) {
        if (s.size() != 2) return false;
        iInterval = Big_(s.data());
        return true;
    }

    // The coded data of one scan, decoded block by block in the order the
    // standard gives, for a sequential or a progressive frame.
    bool Scan_(const std::vector<unsigned char>& s, CBits& bits) {
        if (!bFrame || s.empty()) return false;
        const std::size_t n = s[0];
        if (n < 1 || s.size() != 4 + 2 * n) return false;
        std::vector<stComponent*> sIn;
        std::vector<const stHuffman*> sDc, sAc;
        const int iStart = s[1 + 2 * n], iEnd = s[2 + 2 * n], iHigh = s[3 + 2 * n] >> 4,
                  iLow = s[3 + 2 * n] & 15;
        const bool bDcScan = !bProgressive || iStart == 0;
        const bool bAcScan = !bProgressive || iStart > 0;
        if (bProgressive && (iEnd > 63 || iStart > iEnd || (iStart == 0 && iEnd != 0) || (iStart > 0 && n != 1)))
            return false;
        for (std::size_t i = 0; i < n; i++) {
            stComponent* k = nullptr;
            for (stComponent& c : sComponents)
                if (c.iId == s[1 + 2 * i]) k = &c;
            const int iDc = s[2 + 2 * i] >> 4, iAc = s[2 + 2 * i] & 15;
            if (!k || iDc > 3 || iAc > 3) return false;
            if ((bDcScan && !sTables[0][iDc].bDefined) || (bAcScan && !sTables[1][iAc].bDefined)) return false;
            if (bProgressive && !ProgressionOk_(*k, iStart, iEnd, iHigh, iLow)) return false;
            sIn.push_back(k);
            sDc.push_back(&sTables[0][iDc]);
            sAc.push_back(&sTables[1][iAc]);
        }
        if (bProgressive && iStart > 0 && sIn[0]->iNonZero.empty())
            sIn[0]->iNonZero.assign(static_cast<std::size_t>(sIn[0]->iBlocksWide) * sIn[0]->iBlocksHigh, 0);

        int iEobRun = 0;
        auto block = [&](std::size_t c, long long u) {
            if (!bProgressive) return Sequential_(bits, *sDc[c], *sAc[c]);
            if (iStart == 0 && iHigh > 0) {
                bits.Bit();  // one more bit of the DC coefficient
                return bits.bOk;
            }
            if (iStart == 0) {
                const int iSize = bits.Decode(*sDc[c]);
                if (iSize > 11) return false;
                bits.Bits(iSize);
                return bits.bOk;
            }
            std::uint64_t& iNonZero = sIn[0]->iNonZero[static_cast<std::size_t>(u)];
            return iHigh == 0 ? AcFirst_(bits, *sAc[c], iStart, iEnd, iEobRun, iNonZero)
                              : AcRefine_(bits, *sAc[c], iStart, iEnd, iEobRun, iNonZero);
        };
        // One component alone: its own blocks; several: MCUs of each one's
        // sampling factors, over the frame padded to whole MCUs.
        long long iUnits;
        if (n == 1) iUnits = static_cast<long long>(sIn[0]->iBlocksWide) * sIn[0]->iBlocksHigh;
        else iUnits = static_cast<long long>(Ceil_(iX, 8 * iHMax)) * Ceil_(iY, 8 * iVMax);
        for (long long u = 0; u < iUnits; u++) {
            if (iInterval > 0 && u > 0 && u % iInterval == 0) {
                if (!bits.Restart()) return false;
                iEobRun = 0;
            }
            for (std::size_t c = 0; c < n; c++) {
                const int iBlocks = n == 1 ? 1 : sIn[c]->iH * sIn[c]->iV;
                for (int b = 0; b < iBlocks; b++)
                    if (!block(c, u)) return false;
            }
        }
        return true;
    }

    // A block of a sequential scan: the DC difference, then AC codes up to the
    // end of block or the last coefficient.
    static bool Sequential_(CBits& bits, const stHuffman& sDc, const stHuffman& sAc) {
        const int iSize = bits.Decode(sDc);
        if (iSize > 11) return false;
        bits.Bits(iSize);
        for (int k = 1; k < 64 && bits.bOk;) {
            const int rs = bits.Decode(sAc);
            const int r = rs >> 4, iBits = rs & 15;
            if (iBits == 0) {
                if (r != 15) break;  // the end of the block
                k += 16;
                continue;
            }
            k += r;
            if (k > 63 || iBits > 10) return false;
            bits.Bits(iBits);
            k++;
        }
        return bits.bOk;
    }

    // A progressive scan's first pass over AC coefficients iStart to iEnd.
    static bool AcFirst_(CBits& bits, const stHuffman& sAc, int iStart, int iEnd, int& iEobRun,
                         std::uint64_t& iNonZero) {
        if (iEobRun > 0) {
            iEobRun--;
            return true;
        }
        for (int k = iStart; k <= iEnd && bits.bOk;) {
            const int rs = bits.Decode(sAc);
            const int r = rs >> 4, iBits = rs & 15;
            if (iBits == 0) {
                if (r != 15) {
                    iEobRun = (1 << r) - 1 + bits.Bits(r);
                    break;
                }
                k += 16;
                continue;
            }
            k += r;
            if (k > iEnd || iBits > 10) return false;
            bits.Bits(iBits);
            iNonZero |= std::uint64_t{1} << k;
            k++;
        }
        return bits.bOk;
    }

    // A later pass: one more bit of each coefficient already nonzero, and the
    // coefficients that become nonzero now.
    static bool AcRefine_(CBits& bits, const stHuffman& sAc, int iStart, int iEnd, int& iEobRun,
                          std::uint64_t& iNonZero) {
        const auto nonZero = [&](int k) { return (iNonZero >> k) & 1; };
        int k = iStart;
        if (iEobRun == 0) {
            for (; k <= iEnd && bits.bOk; k++) {
                const int rs = bits.Decode(sAc);
                int r = rs >> 4;
                const int iBits = rs & 15;
                if (iBits == 0 && r != 15) {
                    iEobRun = (1 << r) + bits.Bits(r);
                    break;
                }
                if (iBits > 1) return false;
                if (iBits == 1) bits.Bit();
                // Past the nonzero coefficients, each taking a correction bit,
                // and r zero ones, to the one that becomes nonzero.
                for (; k <= iEnd; k++) {
                    if (nonZero(k)) bits.Bit();
                    else if (--r < 0) break;
                }
                if (iBits == 1) {
                    if (k > iEnd) return false;
                    iNonZero |= std::uint64_t{1} << k;
                }
            }
        }
        if (iEobRun > 0) {
            for (; k <= iEnd; k++)
                if (nonZero(k)) bits.Bit();
            iEobRun--;
        }
        return bits.bOk;
    }
};

}  // namespace

bool gfxJpegCheck(std::FILE* p, int iMaxSide, int& iWidth, int& iHeight) {
    return CJpegWalk(p, iMaxSide).Walk(iWidth, iHeight);
}
