/*
 * Serves the four translated words from a table of strings. The first translation copies WORDS
 * into wordsArray and fixes languageId, and later ones index that same row until the table is
 * built again.
 */
#include "screens/LocalizeScript.h"

#include "engine/Engine.h"

namespace {

// The words, row by language, column by WORD_LIST. The spaces belong to the
// words: the offer board centres them as they stand.
constexpr const char* WORDS[LocalizeScript::LANGUAGE_COUNT][LocalizeScript::WORD_COUNT] = {
    // JAPANESE
    {"追加ブロック", "お助けブロック", "動画を見る", "  不足  "},
    // OTHER
    {" Add Block  ", "  Help Block  ", "Show Ads. ", "Shortage"},
};

}  // namespace

LocalizeScript::SystemLanguage LocalizeScript::lang = LocalizeScript::SystemLanguage::English;
int LocalizeScript::languageId = LocalizeScript::OTHER;
bool LocalizeScript::languageInitialize = false;
std::array<std::array<std::string, LocalizeScript::WORD_COUNT>, LocalizeScript::LANGUAGE_COUNT>
    LocalizeScript::wordsArray;

LocalizeScript::SystemLanguage LocalizeScript::GetLanguage() {
  // Rewrites lang on each call but leaves languageId alone, so the two can disagree after the
  // device language changes.
  lang = eng::E().japanese() ? SystemLanguage::Japanese : SystemLanguage::English;
  return lang;
}

void LocalizeScript::InitializeWords() {
  languageInitialize = true;
  languageId = GetLanguage() == SystemLanguage::Japanese ? JAPANESE : OTHER;
  for (int row = 0; row < LANGUAGE_COUNT; ++row)
    for (int column = 0; column < WORD_COUNT; ++column) wordsArray[row][column] = WORDS[row][column];
}

std::string LocalizeScript::TranslateWord(WORD_LIST wordList) {
  if (!languageInitialize) InitializeWords();
  // WORD_COUNT is itself a WORD_LIST value, one past the last column, so it is turned away here
  // too.
  if (wordList < 0 || wordList >= WORD_COUNT) return {};
  return wordsArray[languageId][wordList];
}

// Drops just the flag; the old words stay in wordsArray until the next build overwrites them.
void LocalizeScript::ResetWords() { languageInitialize = false; }
