// The data-file token reader: separators, quotes, line ends and numbers.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>

#include "support/fixtures.h"
#include "system/script_parse.h"

namespace {

struct stToken {
    std::string tText;
    int iEnd;
    bool operator==(const stToken& o) const { return tText == o.tText && iEnd == o.iEnd; }
};

std::ostream& operator<<(std::ostream& os, const stToken& t) {
    return os << '"' << t.tText << "\"/" << t.iEnd;
}

// Every token of a file up to and including the first empty one at its end.
std::vector<stToken> Tokens(const std::string& tContent) {
    CTempFolder tmp;
    tmp.Write("f.data", tContent);
    CTextFile f;
    EXPECT_TRUE(f.Open("f.data"));
    std::vector<stToken> sTokens;
    for (int i = 0; i < 20; i++) {
        int iEnd = 0;
        std::string t = parGet(f, iEnd);
        sTokens.push_back({t, iEnd});
        if (iEnd == EOF && t.empty()) break;
    }
    return sTokens;
}

TEST(TokenReader, SplitsAtSpacesLineEndsAndCommas) {
    struct stCase {
        const char* tContent;
        std::vector<stToken> sExpected;
    };
    const stCase sCases[] = {
        {"  \n \n", {{"", EOF}}},
        {"hp 20", {{"hp", ' '}, {"20", EOF}, {"", EOF}}},
        {"hp\r\n20\r\n", {{"hp", '\n'}, {"20", '\n'}, {"", EOF}}},  // CR LF reads as LF
        {"a\tb c", {{"a\tb", ' '}, {"c", EOF}, {"", EOF}}},         // a tab is no separator
        {"a,b", {{"a", ','}, {"b", EOF}, {"", EOF}}},
        {"a, b", {{"a", ','}, {"b", EOF}, {"", EOF}}},
        {"a ,b", {{"a", ' '}, {",b", EOF}, {"", EOF}}},
        {"a , b", {{"a", ' '}, {",", ' '}, {"b", EOF}, {"", EOF}}},
        {"a,,b", {{"a", ','}, {",b", EOF}, {"", EOF}}},
        {"\"Red Knight\" next", {{"Red Knight", '"'}, {"next", EOF}, {"", EOF}}},
        {"\"a, b\",c", {{"a, b", '"'}, {",c", EOF}, {"", EOF}}},
        {"\"\" x", {{"", '"'}, {"x", EOF}, {"", EOF}}},
        {"\"open to the end", {{"open to the end", EOF}, {"", EOF}}},
        {"wo\"rd = }", {{"wo\"rd", ' '}, {"=", ' '}, {"}", EOF}, {"", EOF}}},
    };
    for (const stCase& c : sCases) EXPECT_EQ(Tokens(c.tContent), c.sExpected) << c.tContent;
}

TEST(TokenReader, CommentSkipsTheRestOfItsLineOnly) {
    struct stCase {
        const char* tContent;
        const char* tAfter;  // the token read after the "#"
    };
    const stCase sCases[] = {
        {"# a comment\nnext", "next"},
        {"#\nnext", "next"},           // "#" ended by the line end skips nothing more
        {"# last line", ""},           // a comment on the last line ends with the file
        {"#, a comment\nnext", "next"},
    };
    for (const stCase& c : sCases) {
        CTempFolder tmp;
        tmp.Write("f.data", c.tContent);
        CTextFile f;
        ASSERT_TRUE(f.Open("f.data"));
        int iEnd = 0;
        ASSERT_EQ(parGet(f, iEnd), "#");
        parSkipComment(f, iEnd);
        EXPECT_EQ(parNext(f), c.tAfter) << c.tContent;
    }
}

TEST(TokenReader, AWholeNumberIsTheWholeToken) {
    struct stCase {
        const char* tToken;
        bool bWhole;
        bool bInRange;
        int iValue;
    };
    const stCase sCases[] = {
        {"42", true, true, 42},
        {"-7", true, true, -7},
        {"+3", true, true, 3},
        {" 12", true, true, 12},
        {"\t12 \r", true, true, 12},  // white space around it, as a quoted token may hold
        {"007", true, true, 7},
        {"-2147483648", true, true, INT_MIN},
        {"2147483647", true, true, INT_MAX},
        {"2147483648", true, false, INT_MAX},
        {"-99999999999999999999999", true, false, INT_MIN},
        {"12abc", false, false, 0},
        {"2x", false, false, 0},
        {"2O", false, false, 0},  // a letter O
        {"abc", false, false, 0},
        {"", false, false, 0},
        {" ", false, false, 0},
        {"=", false, false, 0},
        {"-", false, false, 0},
        {"+", false, false, 0},
        {"- 5", false, false, 0},
        {"+-5", false, false, 0},
        {"1 2", false, false, 0},
        {"0x10", false, false, 0},
        {"1.5", false, false, 0},
        {"\xa0" "5", false, false, 0},  // a Latin-1 no-break space is no white space here
    };
    for (const stCase& c : sCases) {
        const stWhole w = parWhole(c.tToken);
        EXPECT_EQ(w.bWhole, c.bWhole) << '"' << c.tToken << '"';
        EXPECT_EQ(w.bInRange, c.bInRange) << '"' << c.tToken << '"';
        EXPECT_EQ(w.iValue, c.iValue) << '"' << c.tToken << '"';
    }
    EXPECT_FALSE(parWhole(std::string("5\0x", 3)).bWhole) << "a NUL inside the token";
    errno = ERANGE;  // what an earlier call left
    EXPECT_TRUE(parWhole("5").bInRange);
    EXPECT_EQ(parNotWhole("2x"), "\"2x\" is not a whole number");
}

}  // namespace
