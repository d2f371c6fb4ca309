// The example stations through the editor: one save gives a file that the editor reads back to the same
// bytes, that nastawnia loads without an alarm, and whose digest both programs agree on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/tokenizer_pulpitu.h"
#include "dialogi_testowe.h"
#include "editor/zapis_edytora.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

using namespace edytor;

namespace {

class PrzykladPrzezEdytor : public ::testing::TestWithParam<const char*> {};

TEST_P(PrzykladPrzezEdytor, ZapisCzytaSieTakSamoIWNastawniBezAlarmow) {
  TEdytor e;
  WczytajPlikPulpitu(e, std::string(KVX_SOURCE_DIR) + "/examples/" + GetParam());
  const std::string zapisany = TekstPulpitu(e);
  TEdytor ponownie;
  WczytajTekstPulpitu(ponownie, zapisany);
  EXPECT_TRUE(TekstPulpitu(ponownie) == zapisany);

  Nastawnia n;
  WczytajPulpitZTekstu(n, zapisany);
  EXPECT_EQ(n.memLogAlarmy, std::vector<std::string>{});
  DialogiEdytoraTestowe d;
  EXPECT_EQ(ZapiszPlikPulpitu(e, "", d), n.SkrotPulpitu);
  EXPECT_EQ(n.SkrotPulpitu.size(), 64u);
}

// The lines of a layout grouped by what reads them: each element kind (signals apart from repeaters)
// and the extra entries, every group in file order, each line as its tokens.
std::map<std::string, std::vector<std::vector<std::string>>> LinieWedlugRodzaju(const std::string& tekst) {
  std::map<std::string, std::vector<std::vector<std::string>>> wynik;
  std::vector<std::string_view> linie;
  PodzielNaLiniePulpitu(tekst, linie);
  for (std::string_view linia : linie) {
    std::vector<std::string> t = TokenyLiniiPulpitu(linia);
    if (t.size() < 2) continue;
    std::string rodzaj = RozpoznajSlowoKluczowe(t[0]) == TRodzajLiniiPulpitu::Nieznana ? "inne" : t[0];
    if (rodzaj == "sygn" && t.size() > 23 && t[23] == "1") rodzaj = "powtarzacz";
    wynik[rodzaj].push_back(std::move(t));
  }
  return wynik;
}

// Opening an example and saving it keeps every line nastawnia reads, token for token: only the order
// of the kinds and the line ends may change, and a line may only gain tokens it lacked.
TEST_P(PrzykladPrzezEdytor, OdczytIZapisZachowujaKazdaLinie) {
  const std::string plik = std::string(KVX_SOURCE_DIR) + "/examples/" + GetParam();
  TEdytor e;
  WczytajPlikPulpitu(e, plik);
  std::ifstream wejscie(plik, std::ios::binary);
  const std::string oryginal((std::istreambuf_iterator<char>(wejscie)), std::istreambuf_iterator<char>());
  const auto przed = LinieWedlugRodzaju(oryginal);
  const auto po = LinieWedlugRodzaju(TekstPulpitu(e));
  for (const auto& [rodzaj, linie] : przed) {
    ASSERT_TRUE(po.contains(rodzaj)) << rodzaj;
    const auto& zapisane = po.at(rodzaj);
    ASSERT_EQ(zapisane.size(), linie.size()) << rodzaj;
    for (size_t i = 0; i < linie.size(); ++i) {
      ASSERT_GE(zapisane[i].size(), linie[i].size()) << rodzaj << " " << i;
      EXPECT_TRUE(std::equal(linie[i].begin(), linie[i].end(), zapisane[i].begin())) << rodzaj << " " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Edytor, PrzykladPrzezEdytor, ::testing::Values("kolejowo.kvx", "galeria_sygnalow.kvx"));

}  // namespace
