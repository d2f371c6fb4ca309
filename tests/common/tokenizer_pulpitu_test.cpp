#include "common/tokenizer_pulpitu.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

struct TPrzypadekTokenow {
  const char* Linia;
  std::vector<std::string> Tokeny;
};

class TokenyLinii : public ::testing::TestWithParam<TPrzypadekTokenow> {};

TEST_P(TokenyLinii, DzieliJakCzytaPlikPulpitu) {
  EXPECT_EQ(TokenyLiniiPulpitu(GetParam().Linia), GetParam().Tokeny) << GetParam().Linia;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, TokenyLinii,
    ::testing::Values(
        TPrzypadekTokenow{"", {}},
        TPrzypadekTokenow{"    ", {}},
        TPrzypadekTokenow{"odc", {"odc"}},
        TPrzypadekTokenow{"odc it1 1", {"odc", "it1", "1"}},
        TPrzypadekTokenow{"  odc   it1  1  ", {"odc", "it1", "1"}},
        // A tab is an ordinary byte, not a separator.
        TPrzypadekTokenow{"a\tb c", {"a\tb", "c"}},
        // Quotes keep a blank inside one token and stay part of it.
        TPrzypadekTokenow{"obj 0 1 2 \"Peron 1\" x", {"obj", "0", "1", "2", "\"Peron 1\"", "x"}},
        TPrzypadekTokenow{"a 'b c' d", {"a", "'b c'", "d"}},
        // A quote of the other kind does not close the stretch.
        TPrzypadekTokenow{"a \"b ' c\" d", {"a", "\"b ' c\"", "d"}},
        // A doubled quote stands for itself and keeps the stretch open.
        TPrzypadekTokenow{"a \"b \"\" c\" d", {"a", "\"b \"\" c\"", "d"}},
        // A quote in the middle of a token opens a stretch too.
        TPrzypadekTokenow{"ab\"c d\"e f", {"ab\"c d\"e", "f"}},
        // An unclosed stretch runs to the end of the line.
        TPrzypadekTokenow{"a \"b c d", {"a", "\"b c d"}},
        TPrzypadekTokenow{"a \"", {"a", "\""}},
        // UTF-8 bytes pass unchanged.
        TPrzypadekTokenow{"zw Iz1 Zwr\xC3\xB3t", {"zw", "Iz1", "Zwr\xC3\xB3t"}}));

struct TPrzypadekLinii {
  std::string Tekst;
  std::vector<std::string> Linie;
};

class LiniePliku : public ::testing::TestWithParam<TPrzypadekLinii> {};

TEST_P(LiniePliku, KazdyKoniecLiniiKonczyLinie) {
  std::vector<std::string_view> linie;
  PodzielNaLiniePulpitu(GetParam().Tekst, linie);
  EXPECT_EQ(std::vector<std::string>(linie.begin(), linie.end()), GetParam().Linie);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, LiniePliku,
    ::testing::Values(TPrzypadekLinii{"", {}},
                      TPrzypadekLinii{"a", {"a"}},
                      TPrzypadekLinii{"a\r\n", {"a"}},
                      TPrzypadekLinii{"a\n", {"a"}},
                      TPrzypadekLinii{"a\r", {"a"}},
                      TPrzypadekLinii{"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                      // LF CR is two line ends, CR CR LF likewise.
                      TPrzypadekLinii{"a\n\rb", {"a", "", "b"}},
                      TPrzypadekLinii{"a\r\r\nb", {"a", "", "b"}},
                      TPrzypadekLinii{"\r\n", {""}},
                      TPrzypadekLinii{"a\r\n\r\n", {"a", ""}}));

TEST(TekstLinii, KazdaLiniaKonczySieCrLf) {
  std::vector<std::string_view> linie;
  PodzielNaLiniePulpitu("a\nb\rc", linie);
  EXPECT_EQ(TekstLiniiPulpitu(linie), "a\r\nb\r\nc\r\n");
  linie.clear();
  EXPECT_EQ(TekstLiniiPulpitu(linie), "");
}

struct TPrzypadekSlowa {
  const char* Slowo;
  TRodzajLiniiPulpitu Rodzaj;
};

class SlowaKluczowe : public ::testing::TestWithParam<TPrzypadekSlowa> {};

TEST_P(SlowaKluczowe, WielkoscLiterWedlugSlowa) {
  EXPECT_EQ(RozpoznajSlowoKluczowe(GetParam().Slowo), GetParam().Rodzaj) << GetParam().Slowo;
}

using R = TRodzajLiniiPulpitu;
INSTANTIATE_TEST_SUITE_P(
    Tabela, SlowaKluczowe,
    ::testing::Values(
        TPrzypadekSlowa{"odc", R::Odc}, TPrzypadekSlowa{"ODC", R::Nieznana}, TPrzypadekSlowa{"Odc", R::Nieznana},
        TPrzypadekSlowa{"zw", R::Zw}, TPrzypadekSlowa{"ct", R::Ct}, TPrzypadekSlowa{"sygn", R::Sygn},
        TPrzypadekSlowa{"prz", R::Prz}, TPrzypadekSlowa{"przsz", R::Przsz}, TPrzypadekSlowa{"blin", R::Blin},
        TPrzypadekSlowa{"pbl", R::Pbl}, TPrzypadekSlowa{"obj", R::Obj}, TPrzypadekSlowa{"czas", R::Czas},
        TPrzypadekSlowa{"ekrany", R::Ekrany}, TPrzypadekSlowa{"Ekrany", R::Nieznana},
        TPrzypadekSlowa{"obraz", R::Obraz}, TPrzypadekSlowa{"wariant", R::Wariant},
        TPrzypadekSlowa{"WARIANT", R::Nieznana}, TPrzypadekSlowa{"zakaz", R::Zakaz},
        TPrzypadekSlowa{"Zakaz", R::Nieznana}, TPrzypadekSlowa{"zamien", R::Zamien},
        TPrzypadekSlowa{"przebBZ", R::PrzebBZ}, TPrzypadekSlowa{"PRZEBBZ", R::PrzebBZ},
        TPrzypadekSlowa{"przebbz", R::PrzebBZ}, TPrzypadekSlowa{"przebBZm", R::PrzebBZm},
        TPrzypadekSlowa{"defOB", R::DefOB}, TPrzypadekSlowa{"DEFOB", R::DefOB}, TPrzypadekSlowa{"defDo", R::DefDo},
        TPrzypadekSlowa{"defZwTO", R::DefZwTO}, TPrzypadekSlowa{"defzwtom", R::DefZwTOm},
        TPrzypadekSlowa{"defSDH", R::DefSDH}, TPrzypadekSlowa{"DEFSDH", R::DefSDH},
        TPrzypadekSlowa{"defsdh", R::DefSDH}, TPrzypadekSlowa{"odcinek", R::Nieznana},
        TPrzypadekSlowa{"", R::Nieznana},
        // Only ASCII letters fold: a Polish capital is a different byte sequence.
        TPrzypadekSlowa{"def\xC3\x93" "B", R::Nieznana}));

// A word is no keyword when it only begins with one, holds a zero byte or is one letter longer.
TEST(SlowaKluczoweGranice, SlowoMusiBycCale) {
  using namespace std::string_view_literals;
  EXPECT_EQ(RozpoznajSlowoKluczowe("odc\0"sv), R::Nieznana);
  EXPECT_EQ(RozpoznajSlowoKluczowe("\0odc"sv), R::Nieznana);
  EXPECT_EQ(RozpoznajSlowoKluczowe("od"), R::Nieznana);
  EXPECT_EQ(RozpoznajSlowoKluczowe("z"), R::Nieznana);
  EXPECT_EQ(RozpoznajSlowoKluczowe("przebbzmx"), R::Nieznana);
  EXPECT_EQ(RozpoznajSlowoKluczowe("defzwtomm"), R::Nieznana);
  EXPECT_EQ(RozpoznajSlowoKluczowe("DEFZWTOM"), R::DefZwTOm);
}

// The kind of a line is the kind of its token [0], whatever stands before, in or after the first word.
TEST(RodzajLinii, JakSlowoPierwszegoTokenu) {
  const char* linie[] = {
      "odc a b", "  odc a", "odc", "odc  ", "odc\tx 1", "'odc' 1", "odc'x y' 2", "\"zw\" 1", "",
      "    ", "przebBZm a b", " PRZEBBZM a", "przebbzmx a", "defzwtom", "defzwtomm 1", "sygn\xC3\x93 1",
      "zw1 2", "ct x", "obraz 1 2 3", "x odc", "ekrany'", "Odc 1",
  };
  for (std::string_view linia : linie) {
    const std::vector<std::string> tokeny = TokenyLiniiPulpitu(linia);
    const TRodzajLiniiPulpitu oczekiwany = tokeny.empty() ? R::Nieznana : RozpoznajSlowoKluczowe(tokeny[0]);
    EXPECT_EQ(RodzajLiniiPulpitu(linia), oczekiwany) << linia;
  }
  EXPECT_EQ(RodzajLiniiPulpitu("  sygn 1"), R::Sygn);
  EXPECT_EQ(RodzajLiniiPulpitu(" defOB a b"), R::DefOB);
}

}  // namespace
