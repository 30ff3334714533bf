#include "search/link_rule.h"

#include <gtest/gtest.h>

namespace notch::quick {
namespace {

std::wstring Link(std::wstring_view text) { return LinkFromText(text).value_or(L"<none>"); }

TEST(LinkRuleTest, PutsHttpsBeforeABareHostName) {
  EXPECT_EQ(Link(L"example.de"), L"https://example.de");
  EXPECT_EQ(Link(L"news.ycombinator.com/item?id=1"), L"https://news.ycombinator.com/item?id=1");
  EXPECT_EQ(Link(L"my-site.org:8080/a#b"), L"https://my-site.org:8080/a#b");
  EXPECT_EQ(Link(L"café.fr"), L"https://café.fr");
}

TEST(LinkRuleTest, KeepsTypedHttpLinksAsTyped) {
  EXPECT_EQ(Link(L"HTTPS://Example.com/Path"), L"HTTPS://Example.com/Path");
  EXPECT_EQ(Link(L"http://localhost:3000"), L"http://localhost:3000");  // no dot needed once typed
  EXPECT_EQ(Link(L"http://[::1]:8080/"), L"http://[::1]:8080/");
}

TEST(LinkRuleTest, RefusesTextThatIsNoLink) {
  EXPECT_EQ(Link(L"notepad"), L"<none>");    // no dot
  EXPECT_EQ(Link(L"example.c"), L"<none>");  // one character after the last dot
  EXPECT_EQ(Link(L".com"), L"<none>");       // dot first
  EXPECT_EQ(Link(L"2+2"), L"<none>");
  EXPECT_EQ(Link(L"1.5+2"), L"<none>");  // a bare host holds letters, digits, "-" and "."
  EXPECT_EQ(Link(L"ex_ample.com"), L"<none>");
  EXPECT_EQ(Link(L"two words.com"), L"<none>");
  EXPECT_EQ(Link(L"say\"hi\".com"), L"<none>");
  EXPECT_EQ(Link(L"C:\\file.txt"), L"<none>");
  EXPECT_EQ(Link(L"tab\t.com"), L"<none>");
  EXPECT_EQ(Link(L""), L"<none>");
}

TEST(LinkRuleTest, RefusesOtherSchemesAndCredentials) {
  EXPECT_EQ(Link(L"ftp://example.com"), L"<none>");
  EXPECT_EQ(Link(L"file:///C:/x"), L"<none>");
  EXPECT_EQ(Link(L"javascript:alert(1)"), L"<none>");
  EXPECT_EQ(Link(L"mailto:ana@example.com"), L"<none>");
  EXPECT_EQ(Link(L"https://user:secret@example.com"), L"<none>");
  EXPECT_EQ(Link(L"user@example.com"), L"<none>");
}

TEST(LinkRuleTest, RefusesMalformedHosts) {
  EXPECT_EQ(Link(L"https://"), L"<none>");
  EXPECT_EQ(Link(L"https:///path"), L"<none>");
  EXPECT_EQ(Link(L"https://example.com:99999"), L"<none>");
  EXPECT_EQ(Link(L"https://example.com:80a"), L"<none>");
  EXPECT_EQ(Link(L"https://a:b:c"), L"<none>");
  EXPECT_EQ(Link(L"https://[zz]/"), L"<none>");
  EXPECT_EQ(Link(L"https://<script>.com"), L"<none>");
}

}  // namespace
}  // namespace notch::quick
