// The fuzz targets' shared set-up: one headless start and one temporary folder.
#include "fuzz_setup.h"

#include <allegro.h>

#include <cstdlib>
#include <filesystem>

#include "support/headless_start.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;

namespace {

// A CTempFolder makes itself the working folder; this one gives the working folder
// straight back and is entered only around each input. It is removed at exit.
struct stFuzzFolder {
    fs::path pOriginal = fs::current_path();
    CTempFolder tmp;
    stFuzzFolder() { fs::current_path(pOriginal); }
};

bool StartHeadless_() { return testStartHeadless(); }

}  // namespace

const CTempFolder& fuzzFolder() {
    static const bool bStarted = StartHeadless_();
    if (!bStarted) std::abort();
    static const stFuzzFolder sFolder;
    return sFolder.tmp;
}

void fuzzRunFile(const uint8_t* pData, size_t iSize, const std::string& tName,
                 const std::function<void(const std::string&)>& fnLoad) {
    const CTempFolder& tmp = fuzzFolder();
    tmp.Write(tName, std::string(reinterpret_cast<const char*>(pData), iSize));
    const fs::path pBack = fs::current_path();
    fs::current_path(tmp.Path());
    fnLoad(tName);
    fs::current_path(pBack);
}
