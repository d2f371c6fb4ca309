// A whole train route worked through the link in the TD2 mode, with no socket: the handshake, the
// circuits reported free, the route command, the switch and aspect orders answered in TD2's words by
// a peer that echoes them, and the train running through the route.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/polecenia.h"
#include "interlocking/krok.h"
#include "link/meldunki.h"
#include "model/wczytywanie.h"
#include "tests/link/lacze_testowe.h"

namespace {

using Linie = std::vector<std::string>;

class ZegarKroku : public IZegar {
 public:
  uint32_t Takty = 0;
  uint32_t GetTickCount() override { return Takty; }
  TCzasLokalny Teraz() override { return {}; }
};

struct StacjaTD2 {
  Nastawnia n;
  TransportTestowy transport;
  ZegarKroku zegar;
  Linie wyslane;  // every order line so far

  StacjaTD2() {
    std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
    WczytajPulpitZTekstu(n, std::string(std::istreambuf_iterator<char>(plik), {}));
    n.NazwaStacji = "kolejowo";
    n.Uslugi.Zegar = &zegar;
    n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
    n.TrybLacza.TD2TCP = 1;
    n.Transport = &transport;
    n.OpoznienieStartuTD2 = -1;
    n.PierwszyTakt = 0;
  }
  // Steps of 50 ms; the peer echoes every order it gets (TD2 confirms in the words it was ordered in).
  void Kroki(int ile, bool echo = true) {
    for (int i = 0; i < ile; ++i) {
      zegar.Takty += 50;
      Timer1Timer(n);
      Linie nowe;
      nowe.swap(transport.Linie);
      for (const std::string& l : nowe) {
        wyslane.push_back(l);
        if (echo && l != "GetState") OdbierzMeldunek(n, 0, l);
      }
    }
  }
  int32_t Sygnal(const std::string& nazwa) const {
    for (size_t i = 0; i < n.Sygnaly.size(); ++i)
      if (n.Sygnaly[i].Nazwa == nazwa) return int32_t(i);
    return -1;
  }
};

TEST(PrzebiegPrzezLacze, TrainRouteSetAndClearedByTheFieldsAnswers) {
  StacjaTD2 s;
  s.n.BrakTransmisji = 1;
  OdbierzMeldunek(s.n, 0, "Ready: kolejowo Kolejowo.sc");
  ASSERT_FALSE(s.n.BrakTransmisji);
  EXPECT_EQ(s.transport.Linie, Linie{"GetState"});
  s.transport.Linie.clear();
  std::set<std::string> obwody;
  for (const TOdcinek& o : s.n.Odcinki) {
    obwody.insert(o.NazwaIT);
    obwody.insert(o.InneNazwyIT.begin(), o.InneNazwyIT.end());
  }
  for (const TZwWk& z : s.n.ZwrotniceWk) obwody.insert(z.NazwaIT);
  for (const std::string& o : obwody)
    if (!o.empty()) OdbierzMeldunek(s.n, 0, o + ":w");
  s.Kroki(5);

  ASSERT_TRUE(WykonajPolecenie(s.n, "G Lk pociag", false, TZrodloPolecenia::Operator));
  s.Kroki(20);
  const int32_t g = s.Sygnal("G");
  ASSERT_GE(g, 0);
  EXPECT_TRUE(s.n.Sygnaly[g].WolnaDrogaPoc) << "the aspect order was confirmed";
  EXPECT_NE(std::find(s.wyslane.begin(), s.wyslane.end(), "G:S6"), s.wyslane.end());
  const Linie r = Teksty(s.n.memLogRoz);
  EXPECT_NE(std::find(r.begin(), r.end(), "R G:S6"), r.end()) << "recorded in TD2's words";
  auto odcinek = [&](const std::string& it) -> const TOdcinek& {
    for (const TOdcinek& o : s.n.Odcinki)
      if (o.NazwaIT == it) return o;
    throw std::runtime_error(it);
  };
  EXPECT_TRUE(odcinek("Lg").UtwierdzonyPoc);
  EXPECT_TRUE(odcinek("LT").UtwierdzonyPoc);

  // The train, numbered by the simulator, runs in: the signal falls to stop behind it and its number
  // travels with it; the route is released circuit by circuit.
  s.wyslane.clear();
  OdbierzMeldunek(s.n, 0, "Lg:numer=4521");
  s.Kroki(20);
  OdbierzMeldunek(s.n, 0, "LT:z");
  s.Kroki(2);
  OdbierzMeldunek(s.n, 0, "Lg:w");
  s.Kroki(20);
  EXPECT_NE(std::find(s.wyslane.begin(), s.wyslane.end(), "G:S1"), s.wyslane.end());
  EXPECT_FALSE(s.n.Sygnaly[g].WolnaDrogaPoc);
  EXPECT_EQ(odcinek("Lg").NumerPociagu, "");
  EXPECT_FALSE(odcinek("Lg").UtwierdzonyPoc) << "released behind the train";
  EXPECT_EQ(odcinek("LT").NumerPociagu, "4521");
  EXPECT_TRUE(odcinek("LT").UtwierdzonyPoc) << "the train is still on it";
}

}  // namespace
