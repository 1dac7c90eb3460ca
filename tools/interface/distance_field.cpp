// Distance transform by lower envelopes of parabolas, one pass per axis.
#include "interface/distance_field.h"

#include <cmath>
#include <vector>

namespace {

constexpr double fFar = 1e20;

// Squared distances along one row or column: out[q] = min over p of (q - p)^2 + f[p].
std::vector<double> Envelope_(const std::vector<double>& f) {
    const int n = static_cast<int>(f.size());
    std::vector<int> vApex(n);           // the parabolas of the lower envelope
    std::vector<double> vBound(n + 1);   // where each of them takes over
    auto meet = [&f](int q, int p) { return ((f[q] + q * q) - (f[p] + p * p)) / (2.0 * (q - p)); };
    int k = 0;
    vBound[0] = -fFar;
    vBound[1] = fFar;
    for (int q = 1; q < n; q++) {
        double s = meet(q, vApex[k]);
        while (s <= vBound[k]) s = meet(q, vApex[--k]);
        vApex[++k] = q;
        vBound[k] = s;
        vBound[k + 1] = fFar;
    }
    std::vector<double> vOut(n);
    k = 0;
    for (int q = 0; q < n; q++) {
        while (vBound[k + 1] < q) k++;
        const double d = q - vApex[k];
        vOut[q] = d * d + f[vApex[k]];
    }
    return vOut;
}

}  // namespace

stGrid<float> distanceToSet(const stGrid<bool>& sSet) {
    const int w = sSet.iWidth;
    const int h = sSet.iHeight;
    std::vector<double> vSquared(static_cast<std::size_t>(w) * h);
    for (int x = 0; x < w; x++) {
        std::vector<double> vColumn(h);
        for (int y = 0; y < h; y++) vColumn[y] = sSet.At(x, y) ? 0 : fFar;
        const std::vector<double> vDone = Envelope_(vColumn);
        for (int y = 0; y < h; y++) vSquared[static_cast<std::size_t>(y) * w + x] = vDone[y];
    }
    stGrid<float> sDistance(w, h);
    for (int y = 0; y < h; y++) {
        const std::vector<double> vRow(vSquared.begin() + static_cast<std::ptrdiff_t>(y) * w,
                                       vSquared.begin() + static_cast<std::ptrdiff_t>(y + 1) * w);
        const std::vector<double> vDone = Envelope_(vRow);
        for (int x = 0; x < w; x++) sDistance.Set(x, y, static_cast<float>(std::sqrt(vDone[x])));
    }
    return sDistance;
}
