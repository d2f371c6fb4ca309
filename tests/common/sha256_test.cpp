/*
 * Pins LiczSHA256 to fixed lowercase hex digests and checks that TSHA256, fed in pieces through
 * Dodaj, gives the same text from Wynik.
 */
#include "common/sha256.h"

#include <gtest/gtest.h>

TEST(LiczSHA256, ZnaneSkrotyMalymiCyframiSzesnastkowymi) {
  EXPECT_EQ(LiczSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(LiczSHA256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // Bytes that are not ASCII are hashed as they are.
  EXPECT_EQ(LiczSHA256(std::string("\x00\xff", 2)),
            "06eb7d6a69ee19e5fbdf749018d3d2abfa04bcbd1365db312eb86dc7169389b8");
}

TEST(LiczSHA256, PustyTekstDajePustySkrot) { EXPECT_EQ(LiczSHA256(""), ""); }

// Empty pieces change nothing, and an object given only empty text yields an empty string.
TEST(TSHA256, KawalkamiJakWCalosci) {
  TSHA256 s;
  s.Dodaj("ab");
  s.Dodaj("");
  s.Dodaj("c");
  EXPECT_EQ(s.Wynik(), LiczSHA256("abc"));
  TSHA256 pusty;
  pusty.Dodaj("");
  EXPECT_EQ(pusty.Wynik(), "");
}
