// The translated words and the device-language question.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "screens/LocalizeScript.h"
#include "support/RunProgram.h"

namespace {

using L = LocalizeScript;

// Sets the device language and forgets the word table, as a fresh run would.
void StartWithLanguage(const char* lang) {
  eng::Options o;
  o.dataDir = MakeTempDir("localize");
  o.lang = lang;
  eng::E().Configure(o);
  // The words are built once and then kept, so without this reset a test would read the words left
  // by the language of an earlier one.
  L::ResetWords();
}

// One word as one device language must give it; the leading and trailing spaces in expected are
// part of the comparison.
struct WordCase {
  const char* lang;
  L::WORD_LIST word;
  const char* expected;
};

class LocalizeWords : public ::testing::TestWithParam<WordCase> {};

TEST_P(LocalizeWords, ExactWordWithItsSpaces) {
  const WordCase& c = GetParam();
  StartWithLanguage(c.lang);
  EXPECT_EQ(L::TranslateWord(c.word), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, LocalizeWords,
    ::testing::Values(WordCase{"en", L::ADD_BLOCK, " Add Block  "}, WordCase{"en", L::HELP_BLOCK, "  Help Block  "},
                      WordCase{"en", L::SHOW_ADS, "Show Ads. "}, WordCase{"en", L::SHORTAGE, "Shortage"},
                      WordCase{"ja", L::ADD_BLOCK, "追加ブロック"}, WordCase{"ja", L::HELP_BLOCK, "お助けブロック"},
                      WordCase{"ja", L::SHOW_ADS, "動画を見る"}, WordCase{"ja", L::SHORTAGE, "  不足  "}));

TEST(LocalizeScriptTest, LanguageIsJapaneseOrEnglish) {
  StartWithLanguage("ja");
  EXPECT_EQ(L::GetLanguage(), L::SystemLanguage::Japanese);
  // The result is dropped on purpose: the call is here because languageId is checked as the
  // translation leaves it.
  L::TranslateWord(L::ADD_BLOCK);
  EXPECT_EQ(L::languageId, L::JAPANESE);

  StartWithLanguage("en");
  EXPECT_EQ(L::GetLanguage(), L::SystemLanguage::English);
  EXPECT_EQ(L::TranslateWord(L::SHOW_ADS), "Show Ads. ");
  EXPECT_EQ(L::languageId, L::OTHER);
}

TEST(LocalizeScriptTest, TableIsBuiltOnceOnTheFirstTranslation) {
  StartWithLanguage("en");
  EXPECT_FALSE(L::IsInitialized());
  EXPECT_EQ(L::TranslateWord(L::SHORTAGE), "Shortage");
  EXPECT_TRUE(L::IsInitialized());

  // The device switches to Japanese while the game runs: the question follows
  // the device, the words stay those of the first translation.
  eng::Options o = eng::E().options();
  // Only the language changes in the copied options, and ResetWords is deliberately not called.
  // GetLanguage then answers Japanese while the table keeps its English words, even for ADD_BLOCK,
  // which had not been asked for before the switch.
  o.lang = "ja";
  eng::E().Configure(o);
  EXPECT_EQ(L::GetLanguage(), L::SystemLanguage::Japanese);
  EXPECT_EQ(L::TranslateWord(L::SHORTAGE), "Shortage");
  EXPECT_EQ(L::TranslateWord(L::ADD_BLOCK), " Add Block  ");
}

TEST(LocalizeScriptTest, WordOutsideTheListIsEmpty) {
  StartWithLanguage("en");
  // One value at WORD_COUNT and one below zero: a cast can bring in either, and the lookup has to
  // answer with an empty string for both.
  EXPECT_EQ(L::TranslateWord(static_cast<L::WORD_LIST>(L::WORD_COUNT)), "");
  EXPECT_EQ(L::TranslateWord(static_cast<L::WORD_LIST>(-1)), "");
}

}  // namespace
