// A small random generator with a fixed seed (SplitMix64), so that generated maps
// come out the same on every run and every machine.
#pragma once

#include <cstdint>

class CMapRandom {
public:
    explicit CMapRandom(std::uint64_t iSeed) : iState(iSeed) {}

    std::uint64_t Next() {
        std::uint64_t z = (iState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to iCount - 1.
    int Below(int iCount) { return static_cast<int>(Next() % static_cast<std::uint64_t>(iCount)); }
    // iLow to iHigh, both included.
    int Between(int iLow, int iHigh) { return iLow + Below(iHigh - iLow + 1); }
    // At least 0, below 1, from the top 53 bits.
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

private:
    std::uint64_t iState;
};
