// Hints of the menu items, the look of the owner-drawn menu items and the main menu's commands.
#include <gtest/gtest.h>

#include "console/menu_glowne.h"
#include "console/podpowiedzi.h"
#include "link/klienci_lacza.h"
#include "tests/console/obiekty_pomoc.h"

namespace {

using namespace obiekty_test;

struct Podpowiedzi : Obiekty {};

TEST_F(Podpowiedzi, StopAndZmkAreDescribedByTheSelectedKind) {
  struct Przypadek {
    // A pointer to a member lets every row name the selection field it fills, so one loop serves
    // all kinds of element.
    std::string TStanKonsoli::*wybor;
    const char* klucz;
    const char* opis;
  };
  const Przypadek przypadki[] = {
      {&TStanKonsoli::WybranySygnal, "Stop", "Zastopowanie sygnalizatora (ustawienie sygnału zezwalającego niemożliwe)"},
      {&TStanKonsoli::WybranaZwrotnica, "Stop", "Zastopowanie zwrotnicy (przestawienie niemożliwe)"},
      {&TStanKonsoli::WybranyBLin, "oStop", "Odwołanie zastopowania blokady"},
      {&TStanKonsoli::WybranyOdcinek, "Zmk", "Zamknięcie ruchowe toru (przebieg przez tor niemożliwy)"},
      {&TStanKonsoli::WybranaZwrotnica, "oZmk", "Odwołanie zamknięcia ruchowego rozjazdu"},
      {&TStanKonsoli::WybranySygnal, "Stoj", "Ustawienie sygnału \"Stój\""},
  };
  for (const Przypadek& p : przypadki) {
    n.TekstStatusu.clear();
    n.*p.wybor = "X1";
    AppHint(n, p.klucz);
    EXPECT_EQ(n.TekstStatusu, p.opis) << p.klucz;
    EXPECT_EQ(n.CzasStatusu, 20000);
    EXPECT_TRUE(n.StatusPodpowiedz);
    // Emptied again, so that the next row has just one kind selected; "Stop" is described
    // differently for a signal and for a switch.
    n.*p.wybor = "";
  }
}

TEST_F(Podpowiedzi, AnItemWithoutDescriptionEndsTheHintAtTheNextStepButNotAMessage) {
  AppHint(n, "Plus");
  AppHint(n, "X1");  // the header line
  // The rest of the hint's time is cut to 1, so the text ends with the next step and not at once.
  EXPECT_EQ(n.CzasStatusu, 1);
  n.TekstStatusu = "Nie można wykonać polecenia";
  // With the flag down the text is a message and no hint, so passing over an item must leave its
  // time alone.
  n.StatusPodpowiedz = 0;
  n.CzasStatusu = 5000;
  AppHint(n, "");
  EXPECT_EQ(n.CzasStatusu, 5000);
}

TEST_F(Podpowiedzi, MenuItemLook) {
  const TKoloryMenu k;
  struct Przypadek {
    // The flags after the caption are, in order: on the menu bar, has a handler, enabled,
    // selected. The last one is false in all rows.
    TStanPozycji stan;
    TWygladPozycji wyglad;
  };
  // Colours hold red in the lowest byte, so 0x0000FF is pure red.
  const uint32_t szaryCzerwony = LiczKolorPosredni(k.clGrayText, 0x0000FF, 0.3f);
  const Przypadek przypadki[] = {
      // A menu-bar item: regular at x + 5, highlighted when selected.
      {{"System", true, false, true, true, false}, {"System", false, k.clMenuHighlight, k.clHighlightText, 5, false}},
      // An item with a handler: bold at x + 18.
      {{"Odśwież stany", false, true, true, false, false}, {"Odśwież stany", true, k.clForm, k.clMenuText, 18, false}},
      // A special item: red without its star, white on red when selected.
      {{"Ustaw czas...*", false, true, true, false, false}, {"Ustaw czas...", true, k.clForm, 0x0000FF, 18, false}},
      {{"Ustaw czas...*", false, true, true, true, false}, {"Ustaw czas...", true, 0x0000FF, 0xFFFFFF, 18, false}},
      // A disabled special item: grey shifted 30 % towards red; selected, a half-grey background.
      {{"KSR*", false, true, false, true, false}, {"KSR", true, LiczKolorPosredni(0x808080, k.clForm, 0.5f), szaryCzerwony, 18, false}},
      {{"KSR", false, true, false, false, false}, {"KSR", true, k.clForm, k.clGrayText, 18, false}},
      // The header line has no handler: never highlighted.
      {{"Z1", false, false, true, true, false}, {"Z1", false, k.clForm, k.clMenuText, 18, false}},
  };
  for (const Przypadek& p : przypadki) {
    const TWygladPozycji w = WygladPozycji(p.stan, k);
    EXPECT_EQ(w.Tekst, p.wyglad.Tekst);
    EXPECT_EQ(w.Pogrubiona, p.wyglad.Pogrubiona) << p.stan.Caption;
    EXPECT_EQ(w.Tlo, p.wyglad.Tlo) << p.stan.Caption;
    EXPECT_EQ(w.KolorTekstu, p.wyglad.KolorTekstu) << p.stan.Caption;
    EXPECT_EQ(w.TekstX, p.wyglad.TekstX) << p.stan.Caption;
  }
  // Each channel moves 30 % of the way and is rounded to the nearest: 109 * 0.7 = 76.3 gives 0x4C,
  // and 109 + 0.3 * 146 = 152.8 gives 0x99, where cutting off would give 0x98.
  EXPECT_EQ(LiczKolorPosredni(0x6D6D6D, 0x0000FF, 0.3f), 0x4C4C99u);
}

// A TCP client that connects or refuses as told.
class KlientTestowy : public IKlientTCP {
 public:
  bool Przyjmij = true;
  std::vector<std::string> Polaczenia;
  bool Polacz(const std::string& host, int32_t port, std::string& blad) override {
    // Recorded before the answer is given, so refused attempts are counted as well.
    Polaczenia.push_back(host + ":" + std::to_string(port));
    if (!Przyjmij) blad = "odmowa";
    return Przyjmij;
  }
  void Rozlacz() override {}
  bool Polaczony() const override { return Przyjmij; }
  bool WyslijLinie(const std::string&) override { return true; }
  TWynikOdczytu CzytajLinie(std::string_view, int32_t, std::string&) override { return {}; }
};

TEST_F(Podpowiedzi, ReconnectOnlyAsTheWholeWordInAnyCaseAndAFailureIsRecorded) {
  KlientTestowy klient;
  n.KlientTCP = &klient;
  n.edtIP = "127.0.0.1";
  n.edtPort = "7424";
  EXPECT_TRUE(Button12Click(n, "RECONNECT"));
  EXPECT_TRUE(Button12Click(n, "ReConnect"));
  // With a word after it the text is an ordinary command and is refused as such. The result is
  // still true, since it tells whether the line may be emptied and not whether the command worked.
  EXPECT_TRUE(Button12Click(n, "reconnect x"));
  EXPECT_TRUE(Button12Click(n, ""));
  klient.Przyjmij = false;
  EXPECT_FALSE(Button12Click(n, "reconnect")) << "the line keeps its text for another try";
  // Two accepted connections and the refused one; "reconnect x" never reaches the client.
  EXPECT_EQ(klient.Polaczenia, (Linie{"127.0.0.1:7424", "127.0.0.1:7424", "127.0.0.1:7424"}));
  EXPECT_EQ(Wpisy(), (Linie{"I Doraźne inicjowanie połączenia", "I Doraźne inicjowanie połączenia",
                            "P reconnect x", "I Nie można wykonać polecenia: reconnect x",
                            "I Nie można połączyć z serwerem 127.0.0.1, port 7424: odmowa"}));
  EXPECT_TRUE(n.BladPolaczenia.empty()) << "no message box besides";
  // Port 0 is turned down with a message of its own, not with the one about a failed connection.
  n.edtPort = "0";
  EXPECT_FALSE(Button12Click(n, "reconnect"));
  EXPECT_TRUE(Wpisy().back().starts_with("I Nieprawidłowy numer portu")) << Wpisy().back();
  // klient is local and n outlives it, so the pointer must not stay behind.
  n.KlientTCP = nullptr;
}

TEST_F(Podpowiedzi, ViewTogglesRunTheirDisplayCommands) {
  // The second argument is the wanted state, not a request to flip, so repeating a call changes
  // nothing.
  numeryzwr1Click(n, false);
  EXPECT_FALSE(n.PokazNumeryZw);
  numeryzwr1Click(n, true);
  EXPECT_TRUE(n.PokazNumeryZw);
  Numerytorw1Click(n, false);
  EXPECT_FALSE(n.PokazNumeryTorow);
  NumeryTm1Click(n, false);
  EXPECT_FALSE(n.PokazNumeryTm);
  n.BrakTransmisji = 1;  // the display keywords work with the link down
  NumeryTm1Click(n, true);
  EXPECT_TRUE(n.PokazNumeryTm);
}

TEST_F(Podpowiedzi, TimeDialogClosedWithoutOkRunsNothing) {
  // The time is passed in both cases; only the flag decides whether the command runs.
  USTAW1Click(n, false, "12:00:00");
  EXPECT_TRUE(Wpisy().empty());
  USTAW1Click(n, true, "12:00:00");
  EXPECT_EQ(Wpisy().at(0), "P czas 12:00:00");
}

TEST_F(Podpowiedzi, AlarmButtonIsTheCommandPotwierdz) {
  Loguj(n, 'A', "Brak kontroli zwrotnicy 3");
  // The alarm was recorded in this pane too. It is emptied so that the checks below see only what
  // the button adds.
  n.memLogInfo.clear();
  ASSERT_EQ(n.memLogAlarmy.size(), 1u);
  n.BrakTransmisji = 1;
  Button13Click(n);
  EXPECT_EQ(n.memLogAlarmy.size(), 1u) << "no acknowledgement while the link is down";
  EXPECT_TRUE(Wpisy().empty()) << "refused silently";
  n.BrakTransmisji = 0;
  // The same press works once the link is back: the alarm leaves its pane, and the command and its
  // confirmation are recorded.
  Button13Click(n);
  EXPECT_TRUE(n.memLogAlarmy.empty());
  EXPECT_FALSE(n.AlarmyNiepotwierdzone);
  ASSERT_EQ(Wpisy().size(), 2u);
  EXPECT_EQ(Wpisy()[0], "P Potwierdz");
  EXPECT_TRUE(Wpisy()[1].starts_with("I Potwierdzono alarm")) << Wpisy()[1];
}

TEST_F(Podpowiedzi, RefreshAsksTheSimulatorOutsideTheTestModeOnly) {
  // The fixture switches the test mode on, so this is the side on which no order may be sent.
  MenuItem4Click(n);
  EXPECT_TRUE(Rozkazy().empty());
}

}  // namespace
