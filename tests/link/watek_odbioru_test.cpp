#include "link/watek_odbioru.h"

#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
