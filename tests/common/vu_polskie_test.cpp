#include "common/vu_polskie.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The 18 letters in the order ą Ą ć Ć ę Ę ł Ł ń Ń ó Ó ś Ś ż Ż ź Ź.
const std::string kUtf8 = "ąĄćĆęĘłŁńŃóÓśŚżŻźŹ";
const std::string kCp1250 =
    "\xB9\xA5\xE6\xC6\xEA\xCA\xB3\xA3\xF1\xD1\xF3\xD3\x9C\x8C\xBF\xAF\x9F\x8F";
const std::string kIso =
    "\xB1\xA1\xE6\xC6\xEA\xCA\xB3\xA3\xF1\xD1\xF3\xD3\xB6\xA6\xBF\xAF\xBC\xAC";

TEST(Polskie, Detection) {
  EXPECT_TRUE(VUHasPolishUTF8("Łódź"));
  EXPECT_FALSE(VUHasPolishUTF8("Lodz"));
  EXPECT_FALSE(VUHasPolishUTF8(kCp1250));
  EXPECT_FALSE(VUHasPolishUTF8("\xC5"));  // a lead byte alone at the end
  EXPECT_TRUE(VUHasPolishCP1250("Kat\xB9"));
  EXPECT_FALSE(VUHasPolishCP1250("Katowice"));
  // The second byte of UTF-8 "ó" is code page 1250 "ł": callers must ask about UTF-8 first.
  EXPECT_TRUE(VUHasPolishCP1250("ó"));
}

TEST(Polskie, CodePageConversionOfTheLetters) {
  EXPECT_EQ(VUUTF8ToCP1250(kUtf8), kCp1250);
  EXPECT_EQ(VUCP1250ToUTF8(kCp1250), kUtf8);
  EXPECT_EQ(VUUTF8ToCP1250("Sz. \xE2\x80\x9E" "abc" "\xE2\x80\x9D"), "Sz. \xE2\x80\x9E" "abc" "\xE2\x80\x9D");
}

TEST(Polskie, CP1250ToUTF8FollowsTheCodePage) {
  struct Przypadek { std::string cp; std::string utf8; };
  const Przypadek przypadki[] = {
      {"abc 123", "abc 123"},
      {"\x80", "€"},
      {"\x85", "…"},
      {"\x8A\x9A", "Šš"},
      {"\xA0", "\xC2\xA0"},
      {"\xFF", "˙"},
      {"\xDF", "ß"},
      // Bytes the code page leaves undefined become the replacement character.
      {"a\x81" "b\x83\x88\x90\x98", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(VUCP1250ToUTF8(p.cp), p.utf8) << p.cp;
}

TEST(Polskie, UTF8ToCP1250CopiesInvalidBytesUnchanged) {
  // Text that already is code page 1250 (not valid UTF-8) passes through as it is.
  EXPECT_EQ(VUUTF8ToCP1250(kCp1250), kCp1250);
  // Stray bytes around a real UTF-8 letter: the letter converts, the strays stay.
  EXPECT_EQ(VUUTF8ToCP1250("\xFF" "ł" "\xC5"), "\xFF\xB3\xC5");
  // A truncated sequence keeps its bytes.
  EXPECT_EQ(VUUTF8ToCP1250("\xE2\x80"), "\xE2\x80");
}

TEST(Polskie, ValidUTF8) {
  EXPECT_TRUE(VUIsValidUTF8(""));
  EXPECT_TRUE(VUIsValidUTF8("źródło … Жук 😀"));
  EXPECT_FALSE(VUIsValidUTF8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(VUIsValidUTF8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(VUIsValidUTF8("\xF4\x90\x80\x80"));  // past U+10FFFF
  EXPECT_FALSE(VUIsValidUTF8("\xE2\x80"));          // truncated
  EXPECT_FALSE(VUIsValidUTF8(kCp1250));
}

TEST(Polskie, CaseFoldingInEachForm) {
  struct Przypadek { std::string wejscie, male, wielkie; };
  const Przypadek przypadki[] = {
      {"źródło", "źródło", "ŹRÓDŁO"},
      {"ŁÓDŹ Kaliska", "łódź kaliska", "ŁÓDŹ KALISKA"},
      {kUtf8, "ąąććęęłłńńóóśśżżźź", "ĄĄĆĆĘĘŁŁŃŃÓÓŚŚŻŻŹŹ"},
      {kCp1250, "\xB9\xB9\xE6\xE6\xEA\xEA\xB3\xB3\xF1\xF1\xF3\xF3\x9C\x9C\xBF\xBF\x9F\x9F",
       "\xA5\xA5\xC6\xC6\xCA\xCA\xA3\xA3\xD1\xD1\xD3\xD3\x8C\x8C\xAF\xAF\x8F\x8F"},
      {kIso, "\xB1\xB1\xE6\xE6\xEA\xEA\xB3\xB3\xF1\xF1\xF3\xF3\xB6\xB6\xBF\xBF\xBC\xBC",
       "\xA1\xA1\xC6\xC6\xCA\xCA\xA3\xA3\xD1\xD1\xD3\xD3\xA6\xA6\xAF\xAF\xAC\xAC"},
      {"\x8C", "\x9C", "\x8C"},  // code page 1250 Ś lowers to ś
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(VUPolishLowerCase(p.wejscie), p.male) << p.wejscie;
    EXPECT_EQ(VUPolishUpperCase(p.wejscie), p.wielkie) << p.wejscie;
  }
}

TEST(Polskie, CaseFoldingLeavesOtherUTF8Intact) {
  // These characters hold bytes equal to single-byte Polish letters; folding them would corrupt them.
  const std::string przypadki[] = {"…", "Жук", "„…”", "€ ¨ ß", "Šš"};
  for (const auto& t : przypadki) {
    EXPECT_EQ(VUPolishLowerCase(t), t) << t;
    EXPECT_EQ(VUPolishUpperCase(t), t) << t;
    EXPECT_EQ(VUStripPolish(t), t) << t;
  }
  EXPECT_EQ(VUPolishUpperCase("łódź … ok"), "ŁÓDŹ … OK");
}

TEST(Polskie, CaseFoldingOfMixedInvalidTextKeepsUTF8LettersAndLength) {
  // A UTF-8 "ó" next to a code page 1250 "ś": the UTF-8 letter folds as UTF-8 (its second byte is not
  // taken for code page "ł"), the single byte folds as code page 1250.
  const std::string mieszany = "ó\x9C";
  EXPECT_EQ(VUPolishUpperCase(mieszany), "Ó\x8C");
  EXPECT_EQ(VUPolishLowerCase("Ó\x8C"), mieszany);
  EXPECT_EQ(VUPolishUpperCase(mieszany).size(), mieszany.size());
}

TEST(Polskie, Strip) {
  struct Przypadek { std::string wejscie, wynik; };
  const Przypadek przypadki[] = {
      {"Łódź Fabryczna", "Lodz Fabryczna"},
      {kUtf8, "aAcCeElLnNoOsSzZzZ"},
      {kCp1250, "aAcCeElLnNoOsSzZzZ"},
      {kIso, "aAcCeElLnNoOsSzZzZ"},
      {"„Żółw” …", "„Zolw” …"},
      // Not valid UTF-8: the UTF-8 letter and the code page 1250 and ISO-8859-2 bytes all go plain.
      {"ó\x9C\xB6\xFF", "oss\xFF"},
      {"", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(VUStripPolish(p.wejscie), p.wynik) << p.wejscie;
}

}  // namespace
