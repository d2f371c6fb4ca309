// The bundled example stations, painted on the recording canvas: between them they show every
// signal head kind, repeaters of both kinds, every graphic symbol and every kind of text.
#include <gtest/gtest.h>

#include <set>

#include "model/nastawnia.h"
#include "model/wczytywanie.h"
#include "panel/kontekst_rysowania.h"
#include "panel/plotno_zapis.h"
#include "panel/sygnaly_dane.h"
#include "panel/sygnaly_rys.h"
#include "panel/symbole_rys.h"
#include "panel/teksty_rys.h"

namespace {

std::string Przyklad(const char* nazwa) { return std::string(KVX_SOURCE_DIR) + "/examples/" + nazwa; }

// The head kinds of the signals the signal pass draws.
std::set<TRodzajGlowicy> RodzajeGlowic(const Nastawnia& n) {
  std::set<TRodzajGlowicy> r;
  for (const TSygn& s : n.Sygnaly)
    if (s.Typ < 2 || s.SygnalAPO) r.insert(RodzajGlowicy(n, s));
  return r;
}

TEST(PrzykladyRysowania, TheSignalGalleryLoadsWithoutAlarms) {
  Nastawnia n;
  WczytajPulpit(n, Przyklad("galeria_sygnalow.kvx"));
  EXPECT_TRUE(n.memLogAlarmy.empty()) << n.memLogAlarmy.front();
  EXPECT_TRUE(n.SymbSygnKPIe104 && n.SymbSygnKMIe104 && n.SymbSygnX2);
  // The loading found each repeater's signal, so no paint has to look for it.
  const TDaneRysowaniaSygnalow& d = n.DaneRysowaniaSygnalow;
  EXPECT_TRUE(d.Gotowe);
  ASSERT_EQ(d.SygnalPowtarzacza.size(), n.Powtarzacze.size());
  for (size_t i = 0; i < n.Powtarzacze.size(); ++i) {
    ASSERT_GE(d.SygnalPowtarzacza[i], 0);
    EXPECT_EQ(n.Sygnaly[d.SygnalPowtarzacza[i]].Nazwa, n.Powtarzacze[i].Nazwa);
  }
}

TEST(PrzykladyRysowania, TheExamplesShowEveryHeadKind) {
  Nastawnia kolejowo, galeria;
  WczytajPulpit(kolejowo, Przyklad("kolejowo.kvx"));
  WczytajPulpit(galeria, Przyklad("galeria_sygnalow.kvx"));
  std::set<TRodzajGlowicy> rodzaje = RodzajeGlowic(kolejowo);
  rodzaje.merge(RodzajeGlowic(galeria));
  EXPECT_EQ(rodzaje.size(), 8u);
  // The gallery itself has every kind but K5c, which needs the Ie-104 ends off (the station has it).
  EXPECT_EQ(RodzajeGlowic(galeria).size(), 7u);
  EXPECT_TRUE(RodzajeGlowic(kolejowo).contains(TRodzajGlowicy::K5c));
}

TEST(PrzykladyRysowania, TheGalleryPaintsEverySignalRepeaterSymbolAndText) {
  Nastawnia n;
  WczytajPulpit(n, Przyklad("galeria_sygnalow.kvx"));
  TPlotnoZapis plotno(1024, 592);
  const TWidokRysowania widok{0, 0, 64, 37, 16, 0.5f, 0.5f};
  KontekstRysowania k(plotno, widok, &n.PoprawkiPikseli[0][0], n.SymbSygnX2);
  RysujSymbole(n, k);
  const size_t poSymbolach = plotno.Operacje.size();
  EXPECT_GT(poSymbolach, 100u);
  RysujSygnaly(n, k, 0);
  RysujPowtarzacze(n, k, 0);
  RysujTeksty(n, k, 0);
  // Every signal and repeater has its name, every text object its text.
  size_t nazwane = 0;
  for (const TOperacjaPlotna& op : plotno.Tylko(TRodzajOperacji::Tekst)) nazwane += !op.Tekst.empty();
  size_t tekstow = 0;
  for (const TObiekt& o : n.Obiekty) tekstow += o.Typ == 0;
  EXPECT_EQ(nazwane, n.Sygnaly.size() + n.Powtarzacze.size() + tekstow);
  for (const TObiekt& o : n.Obiekty)
    if (o.Typ == 0) EXPECT_GT(o.SzerokoscTekstu, 0) << o.Tekst;
}

}  // namespace
