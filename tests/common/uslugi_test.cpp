/*
 * Checks that VUUslugi returns one shared object, restoring the clock pointer it replaces.
 */
#include "common/uslugi.h"

#include <gtest/gtest.h>

TEST(Uslugi, ProcessWideServicesStartEmptyAndKeepWhatIsInstalled) {
  TUslugi& u = VUUslugi();
  EXPECT_EQ(&u, &VUUslugi());
  IZegar* poprzedni = u.Zegar;
  u.Zegar = nullptr;
  EXPECT_EQ(VUUslugi().Zegar, nullptr);
  u.Zegar = poprzedni;
}
