// The connection set-up and the step's link duties against a TCP client that needs no socket: the TD2
// port ring and the automatic search of option -t, the port check, a failed connect told after the
// step, the server address saved, the heartbeat, and the lines read from the peer.
#include <gtest/gtest.h>

#include <map>

#include "console/menu_glowne.h"
#include "console/polecenia.h"
#include "interlocking/krok.h"
#include "link/odbior_linii.h"
#include "link/polaczenie.h"
#include "link/polaczenie_start.h"
#include "link/rozkazy.h"
#include "tests/console/uslugi_testowe.h"
#include "tests/link/klient_testowy.h"
#include "tests/link/lacze_testowe.h"

namespace {

using Linie = std::vector<std::string>;

class UstawieniaZapisywane : public IUstawienia {
 public:
  std::map<std::string, std::string> Zapisane;  // "file|section|key" -> value
  bool Zapisuje = true;
  std::string CzytajTekst(const std::string&, const std::string&, const std::string&, const std::string& d) override {
    return d;
  }
  bool ZapiszTekst(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                   const std::string& wartosc) override {
    if (Zapisuje) Zapisane[plik + "|" + sekcja + "|" + klucz] = wartosc;
    return Zapisuje;
  }
};

struct Polaczenie : ::testing::Test {
  Nastawnia n;
  KlientTestowy klient;
  ZegarLacza zegar;
  DialogiTestowe dialogi;
  UstawieniaZapisywane ini;

  Polaczenie() {
    n.NazwaStacji = "kolejowo";
    n.FolderProgramu = "/prog";
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Dialogi = &dialogi;
    n.Uslugi.Ustawienia = &ini;
    n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
    n.KlientTCP = &klient;
    n.OpoznienieStartuTD2 = -1;
    PodlaczKlientowLacza(n);
  }
  void Kroki(int ile) {
    for (int i = 0; i < ile; ++i) {
      zegar.Tick += 50;
      Timer1Timer(n);
    }
  }
  std::vector<int32_t> Porty() const {
    std::vector<int32_t> p;
    for (const auto& [host, port] : klient.Proby) p.push_back(port);
    return p;
  }
  void Wybierz(bool td2, bool maszynaTCP, const std::string& port) {
    n.frmStart = {};
    n.frmStart.rbBezPolaczenia = false;
    n.frmStart.rbTD2TCP = td2;
    n.frmStart.rbMaszynaTCP = maszynaTCP;
    n.frmStart.OK = true;
    n.edtPort = port;
  }
};

TEST_F(Polaczenie, PortRing) {
  struct Przypadek {
    const char* Port;
    std::vector<int32_t> Odrzucone;
    bool Odrzuc;
    const char* Nastepny;
  };
  const Przypadek przypadki[] = {
      {"7424", {}, false, "7425"},       {"7433", {}, false, "7434"},     {"7434", {}, false, "7424"},
      {"7424", {7425, 7426}, false, "7427"}, {"7433", {7434}, false, "7424"}, {"7425", {}, true, "7426"},
      {"9000", {}, false, "7424"},       {"x", {}, false, "7424"},        {"2147483647", {}, false, "7424"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Port);
    n.edtPort = p.Port;
    n.OdrzuconePorty = p.Odrzucone;
    ZnajdzNastepnyPort(n, p.Odrzuc);
    EXPECT_EQ(n.edtPort, p.Nastepny);
    EXPECT_EQ(n.CzasPonowieniaTD2, 2000);
  }
}

// Option -t: 7424 and 7425 refuse, 7426 answers for another scenery and is rejected, and the search
// comes round the ring again without it.
TEST_F(Polaczenie, OptionTSearchesTheRingAndSkipsAWrongScenery) {
  n.ParametryWywolania = {"-t"};
  n.PierwszyTakt = 1;
  klient.Otwarte = {7426};
  Kroki(1 + 40 + 40);  // the first step and two retries of 2000 ms
  ASSERT_EQ(Porty(), (std::vector<int32_t>{7424, 7425, 7426}));
  EXPECT_EQ(n.edtPort, "7426");
  Kroki(1);
  OdbierzLinie(n, "Ready: Inna inna.sc");
  EXPECT_FALSE(klient.Polaczony());
  klient.Otwarte.clear();
  Kroki(12 * 40);
  EXPECT_EQ(Porty(), (std::vector<int32_t>{7424, 7425, 7426, 7427, 7428, 7429, 7430, 7431, 7432, 7433, 7434,
                                           7424, 7425, 7427, 7428}));
  const Linie info = Teksty(n.memLogInfo);
  const Linie poczatek(info.begin(), info.begin() + 7);
  EXPECT_EQ(poczatek, (Linie{"I Próba połączenia, port 7424...", "I Próba połączenia, port 7425...",
                             "I Próba połączenia, port 7426...", "I Połączony",
                             "I Niezgodna sceneria, anulowanie połączenia...", "I Rozłączony",
                             "I Próba połączenia, port 7427..."}));
  EXPECT_TRUE(dialogi.Komunikaty.empty());  // the search never asks the operator
  EXPECT_EQ(ini.Zapisane["/prog/kvx.ini|Ustawienia|IP"], "127.0.0.1");
}

// Option -t: a port that takes the connection and drops it before TD2's greeting does not end the
// search; it goes on at the next port 2000 ms later.
TEST_F(Polaczenie, OptionTGoesOnWhenThePeerDropsBeforeItsGreeting) {
  n.ParametryWywolania = {"-t"};
  n.PierwszyTakt = 1;
  klient.Otwarte = {7424};
  Kroki(2);
  ASSERT_TRUE(klient.Polaczony());
  klient.Rozlacz();
  Kroki(1 + 40);
  EXPECT_EQ(Porty(), (std::vector<int32_t>{7424, 7425}));
  EXPECT_EQ(n.OczekiwanieNaTD2, 1);
  EXPECT_EQ(Teksty(n.memLogInfo).back(), "I Próba połączenia, port 7425...");
}

TEST_F(Polaczenie, ThePortMustBeANumberFrom1To65535) {
  struct Przypadek {
    const char* Port;
    bool Poprawny;
  };
  const Przypadek przypadki[] = {{"0", false},     {"65536", false}, {"-1", false}, {"", false},
                                 {"74 24", false}, {"7424x", false}, {"1", true},   {"65535", true}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Port);
    klient.Proby.clear();
    n.BladPolaczenia.clear();
    klient.Otwarte = {1, 65535};
    Wybierz(true, false, p.Port);
    Polacz(n);
    EXPECT_EQ(klient.Proby.size() == 1, p.Poprawny);
    EXPECT_EQ(n.BladPolaczenia.empty(), p.Poprawny) << n.BladPolaczenia;
    if (!p.Poprawny) EXPECT_NE(n.BladPolaczenia.find("Nieprawidłowy numer portu"), std::string::npos);
    klient.Rozlacz();
  }
}

// The first step connects; a refusal reaches the operator only once the step has ended, as a text the
// main window shows, never as a box that would hold the step.
TEST_F(Polaczenie, AFailedConnectIsToldAfterTheStep) {
  Wybierz(false, true, "7500");
  n.edtIP = "10.0.0.9";
  n.PierwszyTakt = 1;
  n.frmStart.rbMaszynaTCP = true;
  struct Start : IDialogStartu {
    TStanStartu Stan;
    void PokazModalnie(TStanStartu& s, std::string& ip, std::string&) override {
      s = Stan;
      ip = "10.0.0.9";
    }
  } start;
  start.Stan = n.frmStart;
  n.Uslugi.DialogStartu = &start;
  Kroki(1);
  EXPECT_EQ(klient.Proby, (std::vector<std::pair<std::string, int32_t>>{{"10.0.0.9", 7500}}));
  EXPECT_TRUE(dialogi.Komunikaty.empty());
  EXPECT_EQ(n.BladPolaczenia, "Nie można połączyć z serwerem 10.0.0.9, port 7500: Connection refused");
  EXPECT_TRUE(ini.Zapisane.empty());
  EXPECT_EQ(n.LaczenieTCP, 0);
}

TEST_F(Polaczenie, ASuccessfulConnectSavesTheAddress) {
  klient.Otwarte = {7424};
  Wybierz(false, true, "7424");
  n.edtIP = "192.168.1.5";
  Polacz(n);
  EXPECT_EQ(n.LaczenieTCP, 1);
  EXPECT_EQ(ini.Zapisane["/prog/kvx.ini|Ustawienia|IP"], "192.168.1.5");
  ini.Zapisuje = false;
  klient.Rozlacz();
  Polacz(n);
  EXPECT_EQ(Teksty(n.memLogInfo).back(), "I Nie można zapisać adresu serwera w pliku kvx.ini");
}

// The peer closes: "Rozłączony" as an alarm, orders refused, and 10000 ms later a new connection.
TEST_F(Polaczenie, APeerThatClosesIsReconnectedTenSecondsLater) {
  klient.Otwarte = {7424};
  Wybierz(false, true, "7424");
  Polacz(n);
  n.BrakTransmisji = 0;
  Kroki(1);
  klient.Rozlacz();
  Kroki(1);
  EXPECT_EQ(n.BrakTransmisji, 1);
  EXPECT_EQ(n.CzasPonownegoPolaczenia, 9950);  // set and counted down in the same step
  WyslijRozkaz(n, "Zw1_plus");
  EXPECT_TRUE(klient.Wyslane.empty());
  Kroki(198);
  EXPECT_EQ(klient.Proby.size(), 1u);
  Kroki(1);
  EXPECT_EQ(klient.Proby.size(), 2u);
  const Linie info = Teksty(n.memLogInfo);
  EXPECT_EQ(Linie(info.end() - 3, info.end()),
            (Linie{"A Rozłączony", "A Brak transmisji - nie wysłano rozkazu!", "I Inicjowanie połączenia"}));
  Kroki(1);
  EXPECT_EQ(Teksty(n.memLogInfo).back(), "I Połączony");
}

// The operator reconnects by hand before the countdown has run out: the countdown's own connect later
// finds the link up and leaves it (told once), instead of dropping it and starting over every 10 s.
TEST_F(Polaczenie, AReconnectByHandIsNotUndoneByTheCountdown) {
  klient.Otwarte = {7424};
  Wybierz(false, true, "7424");
  Polacz(n);
  Kroki(1);
  klient.Rozlacz();
  Kroki(40);
  EXPECT_TRUE(Button12Click(n, "reconnect"));
  EXPECT_TRUE(klient.Polaczony());
  Kroki(30 * 20);
  EXPECT_TRUE(klient.Polaczony());
  EXPECT_EQ(klient.Proby.size(), 3u);  // the start, by hand, and the countdown's refused one
  EXPECT_NE(n.BladPolaczenia.find("połączenie jest już nawiązane"), std::string::npos) << n.BladPolaczenia;
  int rozlaczenia = 0;
  for (const std::string& l : Teksty(n.memLogInfo)) rozlaczenia += l == "A Rozłączony";
  EXPECT_EQ(rozlaczenia, 1);
}

// The heartbeat every 10000 ms: answered, lost ("Zanik transmisji" once), and standing still while the
// simulator is paused.
TEST_F(Polaczenie, HeartbeatTimeline) {
  klient.Otwarte = {7424};
  Wybierz(false, true, "7424");
  Polacz(n);
  Kroki(1);
  n.BrakTransmisji = 0;
  n.GotowWlaczone = 1;
  n.CzasGotow = 10000;
  auto serce = [&] {
    int k = 0;
    for (const std::string& l : klient.Wyslane) k += l == "gotow_kolejowo;";
    klient.Wyslane.clear();
    return k;
  };
  Kroki(199);
  EXPECT_EQ(serce(), 0);
  Kroki(1);
  EXPECT_EQ(serce(), 1);
  OdbierzLinie(n, "2,gotow_kolejowo");
  Kroki(200);
  EXPECT_EQ(serce(), 1);
  EXPECT_EQ(n.BrakTransmisji, 0);
  Kroki(200);  // the last one was not answered
  EXPECT_EQ(serce(), 1);
  EXPECT_EQ(n.BrakTransmisji, 1);
  Kroki(400);
  EXPECT_EQ(serce(), 2);
  int zaniki = 0;
  for (const std::string& l : Teksty(n.memLogInfo)) zaniki += l == "A Zanik transmisji";
  EXPECT_EQ(zaniki, 1);
  n.MnoznikCzasu = 0;
  Kroki(600);
  EXPECT_EQ(serce(), 0);
}

TEST(OdbiorLinii, TD2Lines) {
  struct Przypadek {
    const char* Opis;
    std::string Linia;
    Linie Meldunki;      // the "M" lines
    uint8_t NadawcaUTF8;
    std::string Sceneria;
  };
  const std::string dlugiBL = "/bl " + std::string(44, 'a') + "żółw";  // "ż" spans bytes 48-49, "ó" 50-51
  const Przypadek przypadki[] = {
      {"UTF-8 letters", "Zw1:+ Łódź", {"M Zw1:+ Łódź"}, 1, ""},
      {"code page 1250", "Zw1:+ \xA3\xF3\x64\x9F", {"M Zw1:+ Łódź"}, 0, ""},
      {"scenery", "Ready: Nowa Wieś nw.sc", {"M Ready: Nowa Wieś nw.sc"}, 1, "Nowa Wieś"},
      {"no scenery file", "Ready: Nowa Wieś", {"M Ready: Nowa Wieś"}, 1, ""},
      {"scenery alone", "Ready: nw.sc", {"M Ready: nw.sc"}, 0, ""},
      {"line block", "/bl ok", {"M /bl ok"}, 0, ""},
      {"long line block cut on a letter", dlugiBL, {"M /bl " + std::string(44, 'a') + "ż..."}, 1, ""},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    RdzenLacza r(Tryb::TD2);
    r.n.pPBLTD2 = std::make_unique<TPBLTD2>();
    OdbierzLinie(r.n, p.Linia);
    EXPECT_EQ(Teksty(r.n.memLogMeld), p.Meldunki);
    EXPECT_EQ(r.n.NadawcaUTF8, p.NadawcaUTF8);
    EXPECT_EQ(r.n.pPBLTD2->Sceneria, p.Sceneria);
  }
}

TEST(OdbiorLinii, MaSzynaItems) {
  struct Przypadek {
    std::string Linia;
    Linie Meldunki;
  };
  const Przypadek przypadki[] = {
      {"11,k5;10,k6", {"M k5_ZAJ", "M k6_ZWL"}},
      {"2,zw1+;11,k5;x,y;7", {"M k5_ZAJ"}},
      {";;11,k1;", {"M k1_ZAJ"}},
      {"11,\xB3\xF3\x64\x9F", {"M łódź_ZAJ"}},  // code page 1250 like TD2's
      {"1x,k1;,k2;11", {}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Linia);
    RdzenLacza r(Tryb::MaszynaTCP);
    OdbierzLinie(r.n, p.Linia);
    Linie m = Teksty(r.n.memLogMeld);
    // The switch event of code 2 is recorded by the translation in its own form; only its presence counts here.
    std::erase_if(m, [](const std::string& l) { return l.find("zw1") != std::string::npos; });
    EXPECT_EQ(m, p.Meldunki);
  }
}

}  // namespace
