// The example stations through the editor: one save gives a file that the editor reads back to the same
// bytes, that nastawnia loads without an alarm, and whose digest both programs agree on.
#include <gtest/gtest.h>

#include "dialogi_testowe.h"
#include "editor/zapis_edytora.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

using namespace edytor;

namespace {

class PrzykladPrzezEdytor : public ::testing::TestWithParam<const char*> {};

TEST_P(PrzykladPrzezEdytor, ZapisCzytaSieTakSamoIWNastawniBezAlarmow) {
  TEdytor e;
  WczytajPlikPulpitu(e, std::string(KVX_SOURCE_DIR) + "/examples/" + GetParam());
  const std::string zapisany = TekstPulpitu(e);
  TEdytor ponownie;
  WczytajTekstPulpitu(ponownie, zapisany);
  EXPECT_TRUE(TekstPulpitu(ponownie) == zapisany);

  Nastawnia n;
  WczytajPulpitZTekstu(n, zapisany);
  EXPECT_EQ(n.memLogAlarmy, std::vector<std::string>{});
  DialogiEdytoraTestowe d;
  EXPECT_EQ(ZapiszPlikPulpitu(e, "", d), n.SkrotPulpitu);
  EXPECT_EQ(n.SkrotPulpitu.size(), 64u);
}

INSTANTIATE_TEST_SUITE_P(Edytor, PrzykladPrzezEdytor, ::testing::Values("kolejowo.kvx", "galeria_sygnalow.kvx"));

}  // namespace
