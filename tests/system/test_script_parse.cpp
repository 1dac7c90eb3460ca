// The data-file token reader: separators, quotes, line ends and numbers.
#include <gtest/gtest.h>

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

TEST(TokenReader, NumbersFromTheStartOfAToken) {
    struct stCase {
        const char* tToken;
        int iValue;
    };
    const stCase sCases[] = {
        {"42", 42}, {"-7", -7}, {"+3", 3}, {" 12", 12}, {"12abc", 12},
        {"abc", 0}, {"", 0},    {"=", 0},  {"99999999999999", 2147483647},
    };
    for (const stCase& c : sCases) EXPECT_EQ(parInt(c.tToken), c.iValue) << c.tToken;
}

}  // namespace
