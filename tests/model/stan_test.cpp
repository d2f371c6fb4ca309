// The values a fresh core object holds: the main window's creation values that the step, the
// painter, the console and the link rely on before (and without) a layout.
#include "model/nastawnia.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "interlocking/obj_sbl.h"
#include "model/klucz.h"

namespace {

// Builds core objects and element records without reading a layout and compares their fields with
// fixed values. The later tests check that an owning list deletes its objects, that the status
// queue hands lines over once and in order, and that the name key follows the case option. Every
// test makes its own objects, so no state passes between them and their order does not matter.
TEST(StanModelu, ArraysAndListsStartEmpty) {
  Nastawnia n;
  EXPECT_TRUE(n.Odcinki.empty());
  EXPECT_TRUE(n.ZwrotniceWk.empty());
  EXPECT_TRUE(n.Sygnaly.empty());
  EXPECT_TRUE(n.Powtarzacze.empty());
  EXPECT_TRUE(n.Przejazdy.empty());
  EXPECT_TRUE(n.PrzejazdySz.empty());
  EXPECT_TRUE(n.BLinie.empty());
  EXPECT_TRUE(n.PBLe.empty());
  EXPECT_TRUE(n.Obiekty.empty());
  EXPECT_TRUE(n.ObiektySBL.empty());
  EXPECT_TRUE(n.OknaPulpitu.empty());
  EXPECT_EQ(n.KolejkaStatusu, nullptr);  // the main window's creation makes it
  EXPECT_EQ(n.WatekOdbioru, nullptr);
}

TEST(StanModelu, GlobalValuesHoldTheirCreationValues) {
  Nastawnia n;
  EXPECT_EQ(n.EtapWczytywania, "inicjalizacja");
  EXPECT_EQ(n.NazwaStacji, "");
  EXPECT_EQ(n.RozmiarBazowy, (TPunkt{64, 37}));
  EXPECT_EQ(n.PierwszeRysowanie, 1);
  EXPECT_EQ(n.ZadanieRysowania, 1);
  // One sum covers three flags that are 0 or 1: only 1 + 1 + 1 gives 3. A failure shows that one
  // of them is off, but not which.
  EXPECT_EQ(n.PokazNumeryZw + n.PokazNumeryTorow + n.PokazNumeryTm, 3);
  EXPECT_EQ(n.PokazSiatke, 0);
  EXPECT_EQ(n.NapiecieNastawcze, 1);
  EXPECT_EQ(n.BrakTransmisji, 1);
  EXPECT_EQ(n.ZegarWlaczony, 1);
  EXPECT_EQ(n.CzasGotow, 10000);
  EXPECT_EQ(n.OdebranoGotow, 1);
  EXPECT_EQ(n.GotowWlaczone, 0);
  EXPECT_EQ(n.OpoznienieStartuTD2, 5000);
  EXPECT_EQ(n.TerminatorLinii, std::string("\n\r"));
  EXPECT_EQ(n.TrybLacza.MaszynaTCP + n.TrybLacza.TD2TCP + n.TrybLacza.MaszynaWM, 0);
  EXPECT_EQ(n.WybranyObraz, -1);
  EXPECT_EQ(n.RozrWielZn, 0);
  EXPECT_EQ(n.PierwszyTakt, 0);
  EXPECT_EQ(n.MnoznikCzasu, 1);
  EXPECT_EQ(n.OstatniKlik, (TPunkt{-1000, -1000}));
  EXPECT_EQ(n.CzasOstatniegoKliku, 0);
  EXPECT_EQ(n.WysokoscPaskaStanu, 64);
  // The assertion stops the test at the first value that is not 0, so a wrong table gives one
  // message instead of one per cell.
  for (const auto& wiersz : n.PoprawkiPikseli)
    for (int32_t v : wiersz) ASSERT_EQ(v, 0);
}

TEST(StanModelu, MainWindowViewStartsOnTheFirstScreen) {
  Nastawnia n;
  EXPECT_EQ(n.LiczbaObrazow, (TPunkt{1, 1}));
  EXPECT_EQ(n.BiezacyObraz, (TPunkt{0, 0}));
  EXPECT_EQ(n.PoczatekObrazu, (TPunkt{0, 0}));
  // Equal to RozmiarBazowy of a fresh object, so the view and the base size agree until a layout
  // changes them.
  EXPECT_EQ(n.RozmiarWidoku, (TPunkt{64, 37}));
  EXPECT_EQ(n.RozmiarKratki, 16);
  EXPECT_EQ(n.Przewiniecie, (TPunktF{0.5f, 0.5f}));
}

// A freshly appended element carries the run-time values its users start from.
TEST(StanModelu, NewElementsStartWithTheirRunTimeValues) {
  TOdcinek o;
  EXPECT_EQ(o.NumerPociagu, "????");
  EXPECT_EQ(o.KierunekUtwierdzenia, 1);
  // Links to other elements are list indexes, and 0 is a valid index, so an unset link has to be
  // -1.
  EXPECT_EQ(o.SygnalUtwierdzenia, -1);
  EXPECT_EQ(o.SygnalPrzebiegu, -1);
  EXPECT_EQ(o.IndeksSygnalu, -1);
  EXPECT_EQ(o.IndeksZaleznosci, -1);
  EXPECT_EQ(o.PowiazaneElementy, (std::array<int32_t, 4>{-1, -1, -1, -1}));
  EXPECT_FLOAT_EQ(o.NumerX, -1000.0f);
  EXPECT_FLOAT_EQ(o.NumerY, -1000.0f);

  TZwWk z;
  EXPECT_EQ(z.LezyPlus, 1);
  EXPECT_EQ(z.LezyMinus, 0);
  EXPECT_EQ(z.PierwszyMeldunek, 1);
  EXPECT_EQ(z.NumerPociagu, "????");
  EXPECT_EQ(z.IndeksSygnalu, -1);
  EXPECT_EQ(z.PowiazaneElementy, (std::array<int32_t, 4>{-1, -1, -1, -1}));

  TSygn s;
  // The braces copy eight fields into one list. A failure names only i, so the field has to be
  // found by hand.
  for (int32_t i : {s.IndeksPBL, s.IndeksBLin, s.OdcinekKoncaLancucha, s.OdcinekPrzedKoncem,
                    s.OdcinekZaStartem, s.OdcinekStartowy, s.GlebokoscLancucha, s.NastepnySygnal})
    EXPECT_EQ(i, -1);
  EXPECT_TRUE(s.Przebiegi.empty());

  TPrzejazd p;
  EXPECT_EQ(p.Otwarty, 1);
  EXPECT_EQ(p.Zamkniety, 0);
  TPrzejazdSz ssp;
  EXPECT_EQ(ssp.Otwarty, 1);
  EXPECT_EQ(ssp.LiczbaPociagow1, (std::array<int32_t, 4>{}));

  TBLin b;
  EXPECT_EQ(b.Partner, -1);
  EXPECT_EQ(b.SygnalWyjazdowy, -1);
  for (int32_t i : {b.Odcinek1, b.Odcinek2, b.Odcinek3}) EXPECT_EQ(i, -1);
  EXPECT_EQ(b.NumerKonca, 1);
  EXPECT_EQ(b.ObiektSBL, nullptr);

  TObiekt t;
  EXPECT_EQ(t.Kolor, -1);
  EXPECT_EQ(t.Rozmiar, -1);
  EXPECT_EQ(t.Wyrownanie, 0);

  TRkpdOdg r;
  EXPECT_EQ(r.ZwrotnicaAB, -1);
  EXPECT_EQ(r.ZwrotnicaCD, -1);
}

TEST(StanModelu, OwningListsFreeTheirObjects) {
  // The destructor's override compiles only while TObjSBL has a virtual one. The list deletes
  // through a base pointer, so the count depends on that.
  struct Licznik : TObjSBL {
    explicit Licznik(int* z) : zniszczone(z) {}
    ~Licznik() override { ++*zniszczone; }
    int* zniszczone;
  };
  int zniszczone = 0;
  {
    Nastawnia n;
    n.ObiektySBL.push_back(std::make_unique<Licznik>(&zniszczone));
    // The line block gets a plain pointer to the same object. A final count of 1 shows that the
    // list frees it and that the line block does not free it again.
    n.BLinie.emplace_back().ObiektSBL = n.ObiektySBL.back().get();
  }
  EXPECT_EQ(zniszczone, 1);
}

TEST(StanModelu, StatusQueueHandsOverEveryLineOnce) {
  TKolejkaStatusu k;
  k.Dodaj("I/Połączony");
  k.Dodaj("A/Rozłączony");
  EXPECT_EQ(k.Pobierz(), (std::vector<std::string>{"I/Połączony", "A/Rozłączony"}));
  EXPECT_TRUE(k.Pusta());
  EXPECT_TRUE(k.Pobierz().empty());
}

// The receiver thread and the link's events write while the step drains: no line is lost or doubled,
// and each writer's lines keep their order.
TEST(StanModelu, StatusQueueLosesNothingBetweenThreads) {
  TKolejkaStatusu k;
  constexpr int kLinii = 5000;
  std::atomic<int> gotowi{0};
  auto pisz = [&](char rodzaj) {
    for (int i = 0; i < kLinii; ++i) k.Dodaj(std::string(1, rodzaj) + "/" + std::to_string(i));
    // Counted only after the writer's last Dodaj, so a value of 2 means that every line is already
    // in the queue.
    ++gotowi;
  };
  std::vector<std::string> odebrane;
  // Runs only on the test's own thread, which is why odebrane needs no lock.
  auto odbierz = [&] {
    for (std::string& l : k.Pobierz()) odebrane.push_back(std::move(l));
  };
  std::thread a(pisz, 'I'), b(pisz, 'A');
  while (gotowi < 2) odbierz();  // drained while both still write
  a.join();
  b.join();
  // Both writers may finish between the last drain and the check of gotowi. Lines added in that
  // gap are still queued and would be missing without this call.
  odbierz();
  ASSERT_EQ(odebrane.size(), 2u * kLinii);
  int nastepny[2] = {0, 0};
  for (const std::string& l : odebrane) {
    // The comparison gives 0 for 'I' and 1 for 'A', so each writer has its own counter. "A/17"
    // must arrive when the second counter stands at 17, while the mixing of the two writers is
    // left free.
    int& n = nastepny[l[0] == 'A'];
    ASSERT_EQ(l.substr(2), std::to_string(n)) << l;
    ++n;
  }
  EXPECT_TRUE(k.Pusta());
}

TEST(StanModelu, NameKeyFollowsTheLayoutsCaseOption) {
  Nastawnia n;
  EXPECT_EQ(KluczNazwy(n, "Tm_A"), KluczNazwy(n, "tm_a"));
  // A fresh object holds 0 here, which folds case; 1 makes "Tm_A" and "tm_a" two different names.
  n.RozrWielZn = 1;
  EXPECT_NE(KluczNazwy(n, "Tm_A"), KluczNazwy(n, "tm_a"));
}

}  // namespace
