// The example station Kolejowo sends trains to Borek: once Borek has given the semi-automatic block
// its permission, an exit from a station track to Borek's entry signal Bk2 is set and cleared.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "console/tryb_testowy.h"
#include "link/obsluga_meldunkow.h"
#include "model/nastawnia.h"
#include "tests/interlocking/stacja_przykladowa.h"

namespace {

struct KolejowoBorek : ::testing::TestWithParam<const char*>, StacjaPrzykladowa {
  void SetUp() override { Wczytaj(); }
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
