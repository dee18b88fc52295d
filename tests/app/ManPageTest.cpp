// The manual page made from the --help text: every usage line and option
// becomes an entry with its description, wrapped descriptions are joined,
// and roff's special characters are escaped.
#include <gtest/gtest.h>

#include <string>

#include "app/ManPage.h"
#include "engine/App.h"

namespace {

std::string Page(const std::string& usage) { return manpage::FromUsage(usage, "1.2.3"); }

TEST(ManPage, EveryOptionOfTheHelpTextIsAnEntryWithItsDescription) {
  const std::string usage = eng::UsageText();
  const std::string page = Page(usage);
  EXPECT_EQ(page.rfind(".TH BLOCKBOAT 6 \"\" \"blockboat 1.2.3\" \"Games\"\n", 0), 0u) << page;
  EXPECT_NE(page.find(".SH SYNOPSIS\n"), std::string::npos);
  EXPECT_NE(page.find(".SH OPTIONS\n"), std::string::npos);
  size_t options = 0;
  for (size_t at = usage.find("\n  --"); at != std::string::npos; at = usage.find("\n  --", at + 1)) {
    const std::string name = usage.substr(at + 5, usage.find_first_of(" \n", at + 5) - at - 5);
    SCOPED_TRACE(name);
    std::string term;
    for (char c : name) term += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(page.find(".TP\n\\fB\\-\\-" + term), std::string::npos);
    ++options;
  }
  EXPECT_GT(options, 10u);
  // A term that fills its column is still split from its description.
  EXPECT_NE(page.find("\\fB\\-\\-screenshot N:FILE\\fR\nPNG of frame N"), std::string::npos) << page;
  EXPECT_NE(page.find("\\fBblockboat \\-\\-help | \\-\\-version\\fR\n.SH OPTIONS"), std::string::npos) << page;
}

TEST(ManPage, WrappedDescriptionsJoinAndSpecialCharactersAreEscaped) {
  const std::string page = Page(
      "usage:\n"
      "  tool [A]          first half\n"
      "                    second half\n"
      "  tool --x          back\\slash\n"
      "options:\n"
      "  -a      .starts with a dot\n"
      "  --long-option-name text after one space? no: two\n");
  EXPECT_NE(page.find("\\fBtool [A]\\fR\nfirst half second half\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\\fBtool \\-\\-x\\fR\nback\\eslash\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\\fB\\-a\\fR\n\\&.starts with a dot\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\\fB\\-\\-long\\-option\\-name text after one space? no: two\\fR\n"), std::string::npos) << page;
}

}  // namespace
