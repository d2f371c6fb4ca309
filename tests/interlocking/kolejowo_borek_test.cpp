// The example station Kolejowo sends trains to Borek: once Borek has given the semi-automatic block
// its permission, an exit from a station track to Borek's entry signal Bk2 is set and cleared.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "console/polecenia.h"
#include "console/tryb_testowy.h"
#include "interlocking/krok.h"
#include "link/obsluga_meldunkow.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"
#include "tests/model/uslugi_testowe.h"

namespace {

struct KolejowoBorek : ::testing::TestWithParam<const char*> {
  Nastawnia n;
  ZegarStartu zegar;
  DialogiStartu dialogi;
  void SetUp() override {
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Dialogi = &dialogi;
    std::ifstream plik(KVX_SOURCE_DIR "/examples/kolejowo.kvx", std::ios::binary);
    WczytajPulpitZTekstu(n, std::string(std::istreambuf_iterator<char>(plik), {}));
    n.NazwaStacji = "kolejowo";
    n.PierwszyTakt = 0;
  }
  void Kroki(int ile) {
    for (int i = 0; i < ile; ++i) {
      zegar.Takty += 50;
      Timer1Timer(n);
    }
  }
  bool Polecenie(const std::string& t) { return WykonajPolecenie(n, t, false, TZrodloPolecenia::Operator); }
  const TSygn& Sygnal(const std::string& nazwa) const {
    for (const TSygn& s : n.Sygnaly)
      if (s.Nazwa == nazwa) return s;
    throw std::runtime_error(nazwa);
  }
};

TEST_P(KolejowoBorek, AnExitToBorekIsSetOnceTheBlockIsGranted) {
  const std::string start = GetParam();
  WlaczTrybTestowy(n);
  Kroki(40);  // the circuits reported free
  ASSERT_TRUE(Polecenie("KolBor wbl"));
  ASSERT_TRUE(Polecenie("BorKol poz"));
  Kroki(5);
  ASSERT_TRUE(Polecenie(start + " Bk2 poc"));
  Kroki(200);  // the switches thrown by the test mode, the route locked, the signal cleared
  EXPECT_TRUE(Sygnal(start).WolnaDrogaPoc);
}

INSTANTIATE_TEST_SUITE_P(ZToruStacyjnego, KolejowoBorek, ::testing::Values("B1", "B2", "B3"));

}  // namespace
