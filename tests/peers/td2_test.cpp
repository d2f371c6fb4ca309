// The real core with its real TCP client and receiver thread against a scripted TD2 server over
// loopback: the handshake, GetState and the state dump, a switch thrown and confirmed, the digest
// asked for and sent, the initialisation orders, a feedback time-out with its alarm and one resend, the
// connection dropped by the server and made again 10000 ms later, the line-block exchange, and a train
// route ordering its switch, its crossing and, once both are confirmed, its signal.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "console/polecenia.h"
#include "interlocking/blokada_pbl.h"
#include "link/pbl_td2.h"
#include "link/pbl_zdarzenia.h"
#include "link/polaczenie_start.h"
#include "model/tworzenie.h"
#include "model/wczytywanie.h"
#include "tests/link/lacze_testowe.h"
#include "tests/peers/sesja_td2.h"
#include "tests/peers/usluga_blokady.h"

namespace {

using namespace sesja_td2;

// The example station.
struct SesjaTD2 : SesjaTD2Baza {
  SesjaTD2() {
    std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
    WczytajPulpitZTekstu(n, std::string(std::istreambuf_iterator<char>(plik), {}));
    n.NazwaStacji = "kolejowo";
    PolaczZSerwerem();
  }
  void Kroki(int ile) {
    for (int i = 0; i < ile; ++i) Krok();
  }
};

TEST(SesjaTD2, HandshakeStateSwitchDigestAndDrop) {
  SesjaTD2 s;
  ASSERT_TRUE(s.serwer.Akceptuj());
  s.Kroki(1);
  EXPECT_EQ(Teksty(s.n.memLogInfo),
            (Linie{"I Próba połączenia, port " + std::to_string(s.serwer.Port) + "...", "I Połączony"}));
  EXPECT_EQ(s.ini.IP, "127.0.0.1");
  s.n.memLogInfo.clear();

  s.Wyslij({"Ready: kolejowo Kolejowo.sc"});
  const uint32_t powitanie = s.zegar.Tick;
  EXPECT_EQ(s.n.BrakTransmisji, 0);
  EXPECT_EQ(Teksty(s.n.memLogInfo), (Linie{"I Transmisja OK"}));
  EXPECT_EQ(s.Odebrane(), (Linie{"GetState"}));

  // The state dump: every circuit free, switch 3 in plus.
  Linie stan = {"3:+"};
  for (const TOdcinek& o : s.n.Odcinki)
    if (!o.NazwaIT.empty()) stan.push_back(o.NazwaIT + ":w");
  s.Wyslij(stan);
  s.Kroki(1);
  for (const TOdcinek& o : s.n.Odcinki) EXPECT_EQ(o.NumerPociagu, "") << o.NazwaIT;

  auto zwrotnica = [&]() -> const TZwWk& {
    for (const TZwWk& z : s.n.ZwrotniceWk)
      if (z.Nazwa == "3") return z;
    throw std::runtime_error("no switch 3");
  };
  EXPECT_TRUE(zwrotnica().LezyPlus);
  s.Odebrane();
  ASSERT_TRUE(WykonajPolecenie(s.n, "3 minus", false, TZrodloPolecenia::Operator));
  s.Kroki(1);
  EXPECT_EQ(Tylko(s.Odebrane(), {"3:"}), (Linie{"3:-"}));
  s.Wyslij({"3:-"});
  s.Kroki(2);
  EXPECT_TRUE(zwrotnica().LezyMinus);
  EXPECT_EQ(Tylko(Teksty(s.n.memLogRoz), {"R 3:"}), (Linie{"R 3:-"}));

  s.Wyslij({"/SHA2"});
  s.Kroki(1);
  EXPECT_EQ(Tylko(s.Odebrane(), {"/SHA2"}), (Linie{"/SHA2 " + s.n.SkrotPulpitu}));

  // 5000 ms after the handshake the derailer is ordered open.
  uint32_t otwarcie = 0;
  for (int i = 0; i < 150 && otwarcie == 0; ++i) {
    s.Kroki(1);
    if (!Tylko(Teksty(s.n.memLogRoz), {"R Wk1:Otw"}).empty()) otwarcie = s.zegar.Tick;
  }
  EXPECT_EQ(otwarcie - powitanie, 5000u);
  s.Odebrane();
  EXPECT_EQ(Tylko(s.Wszystkie, {"Wk1:"}), (Linie{"Wk1:Otw"}));

  // A switch order never answered: its alarm, then the order once more.
  ASSERT_TRUE(WykonajPolecenie(s.n, "3 plus", false, TZrodloPolecenia::Operator));
  Linie alarmy;
  for (int i = 0; i < 600 && alarmy.empty(); ++i) {
    s.Kroki(1);
    alarmy = Tylko(Teksty(s.n.memLogInfo), {"A Brak informacji zwrotnej o stanie 3"});
  }
  EXPECT_EQ(Tylko(Teksty(s.n.memLogInfo), {"A Brak informacji zwrotnej o stanie 3", "I Próba ponownego wysterowania 3"}),
            (Linie{"A Brak informacji zwrotnej o stanie 3", "I Próba ponownego wysterowania 3"}));
  s.Kroki(1);
  s.Odebrane();
  EXPECT_EQ(Tylko(s.Wszystkie, {"3:"}), (Linie{"3:-", "3:+", "3:+"}));

  // The server goes: the disconnect is an alarm, orders are refused.
  s.n.memLogInfo.clear();
  s.serwer.Zamknij();
  // The step that takes the status line sets the reconnect countdown and lowers it once.
  const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (Tylko(Teksty(s.n.memLogInfo), {"A Rozłączony"}).empty() && std::chrono::steady_clock::now() < koniec)
    s.Kroki(1);
  EXPECT_EQ(s.n.BrakTransmisji, 1);
  EXPECT_EQ(Teksty(s.n.memLogInfo), (Linie{"A Rozłączony"}));
  EXPECT_TRUE(Tylko(s.Wszystkie, {"GetState"}) == Linie{"GetState"});

  // 10000 ms later the client connects again, and a new handshake confirms the link.
  s.n.memLogInfo.clear();
  s.Kroki(198);
  EXPECT_TRUE(Tylko(Teksty(s.n.memLogInfo), {"I Inicjowanie"}).empty());
  s.Kroki(1);
  ASSERT_TRUE(s.serwer.Akceptuj());
  s.Kroki(1);
  EXPECT_EQ(Tylko(Teksty(s.n.memLogInfo), {"I Inicjowanie", "I Połączony"}),
            (Linie{"I Inicjowanie połączenia", "I Połączony"}));
  s.Wyslij({"Ready: kolejowo Kolejowo.sc"});
  EXPECT_EQ(s.n.BrakTransmisji, 0);
  s.Kroki(1);
  s.Odebrane();
  EXPECT_EQ(Tylko(s.Wszystkie, {"GetState"}), (Linie{"GetState", "GetState"}));
}

// The server's line-block service answers every request received since the last call; the "/bl "
// lines received are kept, byte for byte, in bl.
void ObsluzBlokade(SesjaTD2& s, UslugaBlokadyTD2& u, Linie& bl) {
  for (const std::string& l : s.Odebrane()) {
    if (l.starts_with("/bl ")) bl.push_back(l);
    const Linie odpowiedz = u.Odpowiedz(l);
    if (!odpowiedz.empty()) s.Wyslij(odpowiedz);
  }
}

TEST(SesjaTD2, TheLineBlockIsConnectedWorkedAndDisconnectedThroughTheService) {
  SesjaTD2 s;
  // One PBL end served by the neighbour through TD2; the layout numbers it in front of its name.
  TPBL koniec;
  koniec.Nazwa = "12BorKol", koniec.Zewnetrzna = 1, koniec.Niepolaczony = 1;
  s.n.PBLe.push_back(koniec);
  const int32_t k = int32_t(s.n.PBLe.size()) - 1;
  PodlaczZdarzeniaPBL(s.n);
  TPBLTD2& pbl = *s.n.pPBLTD2;
  pbl.DodajLinie(k, koniec.Nazwa, 1);
  Linie menu;
  pbl.OnMenu = [&](const Linie& pozycje) { menu = pozycje; };

  UslugaBlokadyTD2 u;
  u.Sceneria = "kolejowo";
  u.Linie = {{"Borek", "h2", "L2", "r2"}, {"Lipno", "h4", "L9", "r4"}};
  u.Oferty = {"r2"};
  Linie bl;
  ASSERT_TRUE(s.serwer.Akceptuj());
  s.Kroki(1);
  s.Wyslij({"Ready: kolejowo Kolejowo.sc"});

  // Once the link is confirmed the lines are asked for, then the states.
  s.Kroki(1);
  ObsluzBlokade(s, u, bl);
  ObsluzBlokade(s, u, bl);
  EXPECT_EQ(bl, (Linie{"/bl linie", "/bl stany"}));
  ASSERT_EQ(pbl.LinieZdalne.size(), 2u);

  // The operator connects the end: the offer comes from the cached states, and the choice goes out in
  // CP1250 while TD2 has sent no UTF-8.
  bl.clear();
  pbl.WybierzLinie(k);
  s.Kroki(1);
  EXPECT_EQ(menu, Linie{"Borek / L2"});
  pbl.MenuLiniiClick("Borek / L2");
  pbl.MenuLiniiClose();
  ObsluzBlokade(s, u, bl);
  EXPECT_EQ(bl, Linie{"/bl po\xB3\xB9" "cz e1 1 r2 1 h2"});
  EXPECT_FALSE(s.n.PBLe[k].Niepolaczony);
  EXPECT_EQ(s.n.PBLe[k].NazwaPolaczenia, "Borek / L2");

  // A block button goes out with the uid and the element; the state the service reports shows.
  bl.clear();
  ObsluzPoleceniePBL(s.n, k, PolecenieBlokady::POZ);
  ObsluzBlokade(s, u, bl);
  EXPECT_EQ(bl, Linie{"/bl przycisk POZ 77 e1"});
  EXPECT_EQ(s.n.PBLe[k].StanPBL, 8);

  // A new player's scenery comes in UTF-8: from now on TD2 gets UTF-8, and the disconnection with it.
  bl.clear();
  u.Linie.push_back({"Łąkowo", "h5", "L3", "r5"});
  s.Wyslij({u.OdpowiedzLinii()});
  ASSERT_EQ(pbl.LinieZdalne.size(), 3u);
  EXPECT_EQ(pbl.LinieZdalne[2].scenery, "Łąkowo");
  pbl.RozlaczLinie(k);
  ObsluzBlokade(s, u, bl);
  EXPECT_EQ(bl, Linie{"/bl rozłącz 77"});
  EXPECT_TRUE(s.n.PBLe[k].Niepolaczony);
  EXPECT_EQ(s.n.PBLe[k].StanPBL, 0);
  EXPECT_EQ(s.n.PBLe[k].NazwaPolaczenia, "");
  EXPECT_EQ(u.Polskie, (Linie{"połącz CP1250 e1 1 r2 1 h2", "rozłącz UTF-8 77"}));
}

// The field as TD2 keeps it: a barrier or road-signal order is reported done, every other order echoed.
std::string OdpowiedzPola(const std::string& rozkaz) {
  for (auto [z, na] : {std::pair{":zamykaj", "zamkniete"}, std::pair{":otwieraj", "otwarte"}})
    if (rozkaz.ends_with(z)) return rozkaz.substr(0, rozkaz.size() - std::string_view(z).size() + 1) + na;
  return rozkaz;
}

TEST(SesjaTD2, ATrainRouteOrdersItsSwitchCrossingAndSignalInTurn) {
  SesjaTD2 s;
  ASSERT_TRUE(s.serwer.Akceptuj());
  s.Kroki(1);
  s.Wyslij({"Ready: kolejowo Kolejowo.sc"});
  Linie stan = {"3:+"};
  for (const TOdcinek& o : s.n.Odcinki)
    if (!o.NazwaIT.empty()) stan.push_back(o.NazwaIT + ":w");
  s.Wyslij(stan);
  // Steps with the field answering every order the server gets; what it got, in order.
  auto Pole = [&](int kroki) {
    Linie dostal;
    for (int k = 0; k < kroki; ++k) {
      s.Kroki(1);
      s.serwer.Czytaj(5);
      Linie w;
      w.swap(s.serwer.Odebrane);
      for (const std::string& l : w) {
        dostal.push_back(l);
        if (l != "GetState") s.Wyslij({OdpowiedzPola(l)});
      }
    }
    return dostal;
  };
  Pole(200);  // the initialisation orders after 5000 ms, the crossings opened
  s.n.memLogRoz.clear();
  s.n.memLogMeld.clear();

  // A into track 2: the road signals of P1 at once and switch 3; the barriers once the road signals
  // have warned, then, only with the switch confirmed and the crossing closed, the home signal and
  // its distant signals.
  ASSERT_TRUE(WykonajPolecenie(s.n, "A J2 pociag", false, TZrodloPolecenia::Operator));
  EXPECT_EQ(Pole(300), (Linie{"P1_SD:zamykaj", "3:-", "P1_RgP:zamykaj", "P1_RgL:zamykaj", "A:S13", "SpA:Sp4",
                              "ToA:Os4"}));
  EXPECT_EQ(Teksty(s.n.memLogRoz), (Linie{"R P1_SD:zamykaj", "R 3:-", "R P1_RgP:zamykaj", "R P1_RgL:zamykaj",
                                         "R A:S13", "R SpA:Sp4", "R ToA:Os4"}));
  EXPECT_EQ(Tylko(Teksty(s.n.memLogMeld), {"M P1", "M 3", "M A"}),
            (Linie{"M P1_SD:zamkniete", "M 3:-", "M P1_RgP:zamkniete", "M P1_RgL:zamkniete", "M A:S13"}));
  for (const TSygn& g : s.n.Sygnaly)
    if (g.Nazwa == "A") EXPECT_TRUE(g.WolnaDrogaPoc);
}

}  // namespace
