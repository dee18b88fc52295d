#pragma once
// The four words the game translates itself (offer titles, the video offer,
// the shortage notice) and the device-language question. Every other text of
// the game lives in the screen layouts and templates, where the Japanese and
// English variants are separate objects.
//
// The word table is built on the first translation and kept for the rest of
// the run: a later change of the device language changes what GetLanguage
// reports, not the words.
#include <array>
#include <string>

class LocalizeScript {
 public:
  // The device language as the game distinguishes it: Japanese or anything else.
  enum class SystemLanguage : int { English = 0, Japanese = 1 };

  // Rows of the word table.
  enum LANGUAGE_LIST : int { JAPANESE = 0, OTHER = 1, LANGUAGE_COUNT = 2 };
  // Columns of the word table.
  enum WORD_LIST : int { ADD_BLOCK = 0, HELP_BLOCK = 1, SHOW_ADS = 2, SHORTAGE = 3, WORD_COUNT = 4 };

  // Reads the device language into `lang` (Japanese or English) and returns it.
  static SystemLanguage GetLanguage();
  // Builds the word table for the device language of this moment.
  static void InitializeWords();
  // The word in the language in use; builds the table on the first call. A
  // value outside WORD_LIST gives an empty word.
  static std::string TranslateWord(WORD_LIST wordList);

  // Forgets the table, so that the next translation builds it again from the
  // device language of that moment (a language switch without a restart).
  static void ResetWords();
  static bool IsInitialized() { return languageInitialize; }

  static SystemLanguage lang;
  static int languageId;

 private:
  static bool languageInitialize;
  static std::array<std::array<std::string, WORD_COUNT>, LANGUAGE_COUNT> wordsArray;
};
