#include "link/watek_odbioru.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(WatekOdbioru, RunsUntilAskedToStop) {
  TRxStringThread w;
  EXPECT_TRUE(w.Dziala());
  w.Terminate();
  w.WaitFor();
  EXPECT_FALSE(w.Dziala());
  w.Terminate();  // a second stop is harmless
  w.WaitFor();
}

TEST(WatekOdbioru, FreeingARunningThreadStopsIt) {
  auto w = std::make_unique<TRxStringThread>();
  EXPECT_TRUE(w->Dziala());
  w.reset();  // must return, not hang or leave the thread behind
  SUCCEED();
}

}  // namespace
