// libFuzzer targets for the help viewer's readers, picked when built: FUZZ_HELP
// "page" reads each input as a manual page and lays it out on a page of the
// viewer's size; "menu" reads it as the menu file.
#include <allegro.h>
#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_setup.h"
#include "gui/help_pages.h"

namespace {

void Fail_(const char* tWhat) {
    __sanitizer_report_error_summary(tWhat);
    std::abort();
}

void Page_(const std::string& tFile) {
    static BITMAP* mPage = create_bitmap(416, 1500);
    std::vector<stHtmlBlock> vBlocks;
    if (!htmReadPage(tFile, vBlocks)) Fail_("fuzz_help_page: an existing page does not open");
    std::string tTitle;
    if (htmLayOut(mPage, 10, vBlocks, tTitle) < 10) Fail_("fuzz_help_page: text above the margin");
}

void Menu_(const std::string& tFile) {
    static stHelpMenu sMenu[giHelpMenuEntries];
    const int iEntries = htmReadMenu(tFile, sMenu);
    if (iEntries < 0 || iEntries > giHelpMenuEntries) Fail_("fuzz_help_menu: entry count");
    for (int i = 0; i < iEntries; i++) {
        const stHelpMenu& e = sMenu[i];
        const std::size_t iIndent = e.iType > 0 ? 2 * (e.iType - 1) : 0;
        if (e.iType < 0 || e.iType > 3 || e.tName.compare(0, iIndent, std::string(iIndent, ' ')) != 0)
            Fail_("fuzz_help_menu: an entry without the indent of its type");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t iSize) {
    static const bool bPage = std::strcmp(FUZZ_HELP, "page") == 0;
    fuzzRunFile(pData, iSize, "input.txt", bPage ? Page_ : Menu_);
    return 0;
}
