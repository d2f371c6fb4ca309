#include "link/watek_odbioru.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "link/odbior_linii.h"
#include "model/nastawnia.h"
#include "model/tworzenie.h"
#include "tests/link/watki_procesu.h"

namespace {

TEST(WatekOdbioru, RunsUntilAskedToStop) {
  const int przed = LiczbaWatkowProcesu();
  TRxStringThread w;
  EXPECT_TRUE(w.Dziala());
  EXPECT_EQ(LiczbaWatkowProcesu(), przed + 1);  // created running
  w.Terminate();
  w.WaitFor();
  EXPECT_FALSE(w.Dziala());
  EXPECT_EQ(CzekajNaLiczbeWatkow(przed), przed);
  w.Terminate();  // a second stop is harmless
  w.WaitFor();
  EXPECT_EQ(LiczbaWatkowProcesu(), przed);
}

TEST(WatekOdbioru, FreeingARunningThreadEndsIt) {
  const int przed = LiczbaWatkowProcesu();
  auto w = std::make_unique<TRxStringThread>();
  ASSERT_TRUE(w->Dziala());
  ASSERT_EQ(LiczbaWatkowProcesu(), przed + 1);
  w.reset();  // must return, and leave no thread behind
  EXPECT_EQ(CzekajNaLiczbeWatkow(przed), przed);
}

// A client whose peer closes at the first read; the reader sees it at once.
class KlientZrywany : public IKlientTCP {
 public:
  std::atomic<bool> Jest{true}, Zerwany{false};
  std::atomic<int> Odczyty{0}, Rozlaczenia{0};
  bool Polacz(const std::string&, int32_t, std::string&) override {
    Jest = true;
    Zerwany = false;
    return true;
  }
  void Rozlacz() override {
    if (!Jest.exchange(false)) return;
    ++Rozlaczenia;
    if (OnDisconnected) OnDisconnected();
  }
  bool Polaczony() const override { return Jest && !Zerwany; }
  bool WyslijLinie(const std::string&) override { return false; }
  TWynikOdczytu CzytajLinie(std::string_view, int32_t, std::string&) override {
    if (Odczyty++ == 0) {
      Zerwany = true;
      return TWynikOdczytu::Zerwane;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return TWynikOdczytu::BrakDanych;
  }
};

// The reader's news that the peer has closed is handled on the main thread: the client is dropped
// (and its event queued), unless the main thread has connected again meanwhile.
TEST(WatekOdbioru, APeerClosingDropsTheClientUnlessItHasConnectedAgain) {
  for (const bool ponownie : {false, true}) {
    SCOPED_TRACE(ponownie);
    KlientZrywany klient;
    Nastawnia n;
    n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
    n.KlientTCP = &klient;
    PodlaczKlientowLacza(n);
    n.WatekOdbioru = std::make_unique<TRxStringThread>(&klient);
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!klient.Zerwany && std::chrono::steady_clock::now() < koniec)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(klient.Zerwany);
    std::string blad;
    if (ponownie) klient.Polacz("127.0.0.1", 7424, blad);
    bool obsluzone = false;
    while (!(obsluzone = ObsluzOdebraneLinie(n)) && std::chrono::steady_clock::now() < koniec)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(obsluzone);
    EXPECT_EQ(klient.Polaczony(), ponownie);
    EXPECT_EQ(klient.Rozlaczenia, ponownie ? 0 : 1);
    EXPECT_EQ(n.KolejkaStatusu->Pobierz(), ponownie ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"A/Rozłączony"});
    ZatrzymajWatekOdbioru(n);
  }
}

}  // namespace
