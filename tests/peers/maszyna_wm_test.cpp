// The real core with the window-message stand-in against a scripted MaSzyna window: the handshake and
// the refresh request, a switch ordered and reported, a signal ordered and reported, and a clock record.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>

#include "console/polecenia.h"
#include "interlocking/krok.h"
#include "link/odbior_linii.h"
#include "link/polaczenie_start.h"
#include "link/rozkazy.h"
#include "model/wczytywanie.h"
#include "platform/okno_wm.h"
#include "tests/link/lacze_testowe.h"
#include "tests/peers/petla_qt.h"

namespace {

using Linie = std::vector<std::string>;

std::string Liczba32(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
  return s;
}

// MaSzyna's record of one text event (code, length byte, text).
std::string RekordTekstu(uint32_t kod, const std::string& tekst) {
  return Liczba32(MagiaMaszynaWM) + Liczba32(kod) + char(tekst.size()) + tekst;
}

struct SesjaWM : ::testing::Test {
  QTemporaryDir katalog;
  ZegarLacza zegar;
  std::unique_ptr<TOknoWM> pulpit, maszyna;
  std::vector<std::pair<uint32_t, std::string>> doMaszyny;
  Nastawnia n;

  void SetUp() override {
    Aplikacja();
    qputenv("NASTAWNIA_WM_KATALOG", QFile::encodeName(katalog.path()));
    pulpit = std::make_unique<TOknoWM>();
    maszyna = std::make_unique<TOknoWM>();
    maszyna->OnRekord = [this](uint32_t d, const std::string& b) { doMaszyny.emplace_back(d, b); };
    std::string blad;
    ASSERT_TRUE(maszyna->Nasluchuj(OknoSymulatora, blad)) << blad;
    std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
    WczytajPulpitZTekstu(n, std::string(std::istreambuf_iterator<char>(plik), {}));
    n.NazwaStacji = "kolejowo";
    n.Uslugi.Zegar = &zegar;
    n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
    n.KlientWM = pulpit.get();
    PodlaczKlientowLacza(n);
    n.frmStart = {};
    n.frmStart.rbBezPolaczenia = false;
    n.frmStart.rbMaszynaWM = true;
    Polacz(n);
  }
  void TearDown() override { qunsetenv("NASTAWNIA_WM_KATALOG"); }
  void Kroki(int ile) {
    for (int i = 0; i < ile; ++i) {
      zegar.Tick += 50;
      Timer1Timer(n);
      QCoreApplication::processEvents();
    }
  }
  // MaSzyna sends a record; the core has handled it once it returns.
  void Wyslij(const std::string& dane) {
    const size_t przed = n.memLogMeld.size() + n.memLogInfo.size();
    ASSERT_TRUE(maszyna->Wyslij(OknoPulpitu, MagiaMaszynaWM, dane));
    ASSERT_TRUE(Czekaj([&] { return n.memLogMeld.size() + n.memLogInfo.size() > przed; }));
  }
  // The texts of the order records MaSzyna got, with their codes: "9 odswit".
  Linie Rozkazy() {
    Czekaj([this] { return !doMaszyny.empty(); });
    Przetworz(50);
    Linie w;
    for (const auto& [d, b] : doMaszyny)
      if (b.size() >= 9) w.push_back(std::to_string(uint8_t(b[4])) + " " + b.substr(9, uint8_t(b[8])));
    doMaszyny.clear();
    return w;
  }
};

TEST_F(SesjaWM, HandshakeSwitchAndClock) {
  EXPECT_EQ(n.Caption, "DAR07EDU");
  Wyslij(RekordTekstu(2, "gotow_kolejowo"));
  EXPECT_EQ(n.BrakTransmisji, 0);
  EXPECT_EQ(Rozkazy(), (Linie{"9 odswit"}));

  // The refreshed state: every circuit free.
  for (const TOdcinek& o : n.Odcinki)
    if (!o.NazwaIT.empty()) Wyslij(RekordTekstu(10, o.NazwaIT));
  Kroki(1);
  ASSERT_TRUE(WykonajPolecenie(n, "3 minus", false, TZrodloPolecenia::Operator))
      << ::testing::PrintToString(Teksty(n.memLogInfo));
  Kroki(1);
  EXPECT_EQ(Rozkazy(), (Linie{"2 3-"}));
  // MaSzyna echoes the order at once; the switch is taken to lie there 3000 ms later.
  Wyslij(RekordTekstu(2, "3-"));
  auto minus = [&] {
    for (const TZwWk& z : n.ZwrotniceWk)
      if (z.Nazwa == "3") return z.LezyMinus != 0;
    return false;
  };
  Kroki(59);
  EXPECT_FALSE(minus());
  Kroki(1);
  EXPECT_TRUE(minus());

  // The clock record: 10:30:00 as a day fraction in a float, with the "running" flag.
  const std::string zegarMaszyny = Liczba32(MagiaMaszynaWM) + Liczba32(5) + Liczba32(3) +
                                   Liczba32(std::bit_cast<uint32_t>(float(10.5 / 24))) + Liczba32(0);
  Wyslij(zegarMaszyny);
  EXPECT_EQ(Teksty(n.memLogMeld).back(), "M synchro 10:30:00 o");
  EXPECT_EQ(TekstZegara(n.CzasSymulacji), "10:30:00");
}

TEST_F(SesjaWM, ASignalIsOrderedAndItsReportConfirmsIt) {
  Wyslij(RekordTekstu(2, "gotow_kolejowo"));
  Rozkazy();
  for (const TOdcinek& o : n.Odcinki)
    if (!o.NazwaIT.empty()) Wyslij(RekordTekstu(10, o.NazwaIT));
  n.memLogRoz.clear();
  n.memLogMeld.clear();
  // With every circuit free the step clears the block signal of the line's direction, S2, to proceed
  // with G ahead at stop; the block signal of the other direction stays dark.
  Kroki(5);
  EXPECT_EQ(Rozkazy(), (Linie{"2 s2_s5"}));
  EXPECT_EQ(Teksty(n.memLogRoz), (Linie{"R s2_s5"}));
  // MaSzyna reports S2: its report is recorded and ends S2's wait for feedback.
  auto czeka = [&](const char* nazwa) {
    for (const TSygn& g : n.Sygnaly)
      if (g.Nazwa == nazwa) return g.CzasKontroli != 0;
    return false;
  };
  EXPECT_TRUE(czeka("S2"));
  Wyslij(RekordTekstu(2, "s2_s5"));
  EXPECT_EQ(Teksty(n.memLogMeld), (Linie{"M s2_s5"}));
  EXPECT_FALSE(czeka("S2"));
}

// The operator's substitution signal in MaSzyna's words: the order waits for the field's echo, and so
// does the order that puts it out 90 s later. The repeater objects listed on A (its "Sp", not drawn on
// the panel) only follow A's speed: they have no record to wait for a report, so none raises an alarm.
TEST_F(SesjaWM, TheSubstitutionSignalWaitsForMaSzynasEchoBothWays) {
  struct : IPotwierdzenie {
    void PokazModalnie(TStanPotwierdzenia& stan) override { stan.Potwierdzone = true; }
  } tak;
  n.Uslugi.Potwierdzenie = &tak;
  Wyslij(RekordTekstu(2, "gotow_kolejowo"));
  Rozkazy();
  for (const TOdcinek& o : n.Odcinki)
    if (!o.NazwaIT.empty()) Wyslij(RekordTekstu(10, o.NazwaIT));
  Kroki(5);
  EXPECT_EQ(Rozkazy(), (Linie{"2 s2_s5"}));
  auto A = [&]() -> const TSygn& {
    return *std::find_if(n.Sygnaly.begin(), n.Sygnaly.end(), [](const TSygn& g) { return g.Nazwa == "A"; });
  };

  ASSERT_TRUE(WykonajPolecenie(n, "A sz", false, TZrodloPolecenia::Operator));
  Kroki(1);
  EXPECT_EQ(Rozkazy(), Linie{"2 a_sz1"});
  EXPECT_GT(A().CzasKontroli, 1);
  Wyslij(RekordTekstu(2, "a_sz1"));
  EXPECT_EQ(A().CzasKontroli, 0);
  EXPECT_EQ(A().ZastepczyWlaczony, 1);

  // 90 s later it goes out by itself ("_s1" for a signal that starts train routes), MaSzyna's heartbeat
  // answered all the while. Meanwhile A's repeater took A's stop once MaSzyna had reported the
  // substitution signal, and S2's unanswered proceed was sent again once.
  for (int i = 0; i < 18; ++i) {
    Kroki(100);
    Wyslij(RekordTekstu(2, "gotow_kolejowo"));
  }
  Linie rozkazy = Rozkazy();
  std::erase_if(rozkazy, [](const std::string& r) { return r.starts_with("2 gotow_"); });
  EXPECT_EQ(rozkazy, (Linie{"2 spa_sp1", "2 wk1o", "2 s2_s5", "2 a_s1"}));
  EXPECT_GT(A().CzasKontroli, 1);
  Wyslij(RekordTekstu(2, "a_s1"));
  EXPECT_EQ(A().CzasKontroli, 0);
  EXPECT_EQ(A().ZastepczyWlaczony, 0);
  // S2's proceed was left unanswered here on purpose: it alone times out.
  Kroki(400);
  Linie alarmy;
  for (const std::string& l : Teksty(n.memLogInfo))
    if (l.starts_with("A Brak informacji zwrotnej")) alarmy.push_back(l);
  EXPECT_EQ(alarmy, Linie{"A Brak informacji zwrotnej o stanie S2"});
}

}  // namespace
