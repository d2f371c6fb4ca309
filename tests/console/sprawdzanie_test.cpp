// The feasibility check on the example station: every keyword on every element, special or not, is
// answered without any effect, and its answer does not depend on whether it was asked before.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "console/polecenia.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"
#include "tests/console/uslugi_testowe.h"

namespace {

// Counts the confirmation windows and gives no answer, so a check that opened one would show up in
// the count instead of being quietly confirmed.
class PytanieZabronione : public IPotwierdzenie {
 public:
  int Pytania = 0;
  void PokazModalnie(TStanPotwierdzenia&) override { ++Pytania; }
};

// What a command could change that a user or a peer would see: the recorder, the message line, the
// queues and the state of every element a command sets.
auto Stan(const Nastawnia& n) {
  // The element fields go into one flat list in container order, so a changed field as well as an
  // added or removed element makes two snapshots differ.
  std::vector<int32_t> elementy;
  for (const TSygn& s : n.Sygnaly)
    elementy.insert(elementy.end(), {s.WybranyStartPoc, s.WybranyStartMan, s.WybranyKoniec, s.Zastopowany,
                                     s.CzasKontroli, s.Wyrozniony, s.SamoczynnySBL, s.ZastepczyWlaczony});
  for (const TZwWk& z : n.ZwrotniceWk)
    elementy.insert(elementy.end(), {z.LezyPlus, z.LezyMinus, z.CzasKontroli, z.Zastopowana, z.Rozpruta,
                                     z.WyroznionaNazwa, z.ZamknietaRuchowo});
  for (const TOdcinek& o : n.Odcinki) elementy.insert(elementy.end(), {o.Zamkniety, o.UtwierdzonyPoc});
  for (const TBLin& b : n.BLinie)
    elementy.insert(elementy.end(), {b.KierunekSBL, b.CzasSygnalizacji, b.MoznaZmienicKierunek, b.Wyrozniony});
  for (const TPBL& b : n.PBLe) elementy.insert(elementy.end(), {b.StanPBL, b.Wyrozniony});
  for (const TPrzejazd& p : n.Przejazdy) elementy.insert(elementy.end(), {p.ZamknietyRecznie, p.WylaczonyCzujnik});
  for (const TPrzejazdSz& p : n.PrzejazdySz) elementy.insert(elementy.end(), {p.Usterka, p.Wyrozniony});
  std::vector<std::string> numery;
  for (const TOdcinek& o : n.Odcinki) numery.push_back(o.NumerPociagu);
  // make_tuple copies the values, so the snapshot keeps the old state while the checks run on the
  // same object.
  return std::make_tuple(n.memLogInfo, n.memLogRoz, n.memLogMeld, n.TekstStatusu, n.CzasStatusu,
                         n.PrzebiegiOczekujace, n.ZwrotniceDoPrzestawienia, n.NapiecieNastawcze, n.CzasSymulacji,
                         n.ZegarWlaczony, n.OdliczanieANP, n.PotwierdzanieSpecjalne, n.WlaczanieNN, elementy, numery);
}

TEST(Sprawdzanie, EveryKeywordOnEveryElementIsAnsweredWithoutEffect) {
  Nastawnia n;
  ZegarTestowy zegar;
  KlawiaturaTestowa klawiatura;
  PytanieZabronione pytanie;
  n.Uslugi.Zegar = &zegar;
  n.Uslugi.Klawiatura = &klawiatura;
  n.Uslugi.Potwierdzenie = &pytanie;
  WczytajPulpit(n, KVX_SOURCE_DIR "/examples/kolejowo.kvx");
  n.BrakTransmisji = 0;
  // Without signals from the example station the loops below would have little to ask and could
  // pass for nothing.
  ASSERT_FALSE(n.Sygnaly.empty());

  // "czas" forms the clock command with the entry "12:30" further down, and "brak" plays a name
  // that no element answers to.
  std::vector<std::string> nazwy = {"czas", "brak"};
  for (const TSygn& s : n.Sygnaly) nazwy.push_back(s.Nazwa);
  for (const TZwWk& z : n.ZwrotniceWk) nazwy.push_back(z.Nazwa);
  for (const TOdcinek& o : n.Odcinki) nazwy.push_back(o.NazwaIT);
  for (const TBLin& b : n.BLinie) nazwy.push_back(b.Nazwa);
  for (const TPBL& b : n.PBLe) nazwy.push_back(b.Nazwa);
  for (const TPrzejazd& p : n.Przejazdy) nazwy.push_back(p.Opis);
  for (const TPrzejazdSz& p : n.PrzejazdySz) nazwy.push_back(p.Opis);
  // Keywords are not matched to kinds of element: a section is asked for "plus" and a switch for
  // "ppoc", so unsuitable pairs are checked for side effects too.
  const char* slowa[] = {
      "wbl", "owbl", "pzk", "poz", "zwbl", "zkb", "ozkb", "stop", "ostop", "azk*", "poza*", "awbl*", "azwbl*",
      "dwbl", "dzwbl", "nwbl", "nzwbl", "zmk", "ozmk", "orez", "Numer:12|34", "plus", "minus", "zds*", "plusbz*",
      "minusbz*", "ksr*", "ko", "dpo*", "dko*", "td2pol", "td2rozl", "ppoc", "pman", "koniec", "stoj", "stój",
      "sm", "osm", "sz*", "nsz*", "osz", "zcz", "ozcz", "zdp*", "zamk", "otw", "wluz", "wyłuz", "wlct1*",
      "wyłct4*", "zeruj*", "awr", "oawr", "awssp2n*", "12:30", "stop", "x"};
  // The order matters: "A J1 pociag" stands at index 10, which the test reads below. The element
  // commands are appended after these, so the size of the station does not shift it.
  std::vector<std::string> teksty = {"nn", "onn", "anp", "oanp", "potwierdz", "stoj", "ozcz", "anuluj",
                                     "wsiatka", "debug", "A J1 pociag", "A J1 manewr", "A KolLip poc"};
  for (const std::string& nazwa : nazwy)
    for (const char* slowo : slowa) teksty.push_back(nazwa + " " + slowo);

  for (const bool napiecie : {true, false}) {
    n.NapiecieNastawcze = napiecie;
    // Taken after the voltage is set, because the snapshot includes NapiecieNastawcze and would
    // otherwise differ by the test's own change.
    const auto przed = Stan(n);
    std::vector<bool> odpowiedzi;
    for (const std::string& t : teksty) odpowiedzi.push_back(SprawdzPolecenie(n, t));
    EXPECT_TRUE(odpowiedzi[10]) << "a route item is always offered";
    EXPECT_FALSE(SprawdzPolecenie(n, "brak plus"));
    // Comparing inside the argument hands gtest a plain bool, so a failure does not print both
    // whole snapshots. This covers the first pass; the second one tests the answers alone.
    EXPECT_EQ(Stan(n) == przed, true);
    EXPECT_EQ(pytanie.Pytania, 0);
    // Asked again, in the opposite order, the answers are the same.
    for (size_t i = teksty.size(); i-- > 0;) EXPECT_EQ(SprawdzPolecenie(n, teksty[i]), odpowiedzi[i]) << teksty[i];
  }
}

}  // namespace
