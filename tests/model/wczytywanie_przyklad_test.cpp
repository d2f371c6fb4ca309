// The bundled example station: it must load cleanly, since the demo and later tests stand on it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/sha256.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "wczytywanie_pomoc.h"

namespace {

const std::string kPrzyklad = std::string(KVX_SOURCE_DIR) + "/examples/kolejowo.kvx";

TEST(PrzykladKolejowo, WczytujeSieBezAlarmow) {
  Nastawnia n;
  WczytajPulpit(n, kPrzyklad);
  // Every alarm of the recorder counts here, the switch-circuit check of the linking included.
  EXPECT_EQ(n.memLogAlarmy, std::vector<std::string>{});
  EXPECT_EQ(n.EtapWczytywania, "inicjalizacja po wczytaniu");
  EXPECT_EQ(n.Odcinki.size(), 26u);
  EXPECT_EQ(n.ZwrotniceWk.size(), 7u);
  EXPECT_EQ(n.Sygnaly.size(), 18u);
  EXPECT_EQ(n.Powtarzacze.size(), 1u);
  EXPECT_EQ(n.Przejazdy.size(), 1u);
  EXPECT_EQ(n.PrzejazdySz.size(), 1u);
  EXPECT_EQ(n.ObiektyPrzej.size(), 2u);
  EXPECT_EQ(n.PBLe.size(), 3u);
  EXPECT_EQ(n.BLinie.size(), 2u);
  EXPECT_EQ(n.ObiektySBL.size(), 2u);
  EXPECT_EQ(n.Obiekty.size(), 12u);
  EXPECT_EQ(n.Obrazy.size(), 2u);
  EXPECT_EQ(n.WariantyPrzebiegow.size(), 1u);
  EXPECT_EQ(n.ZakazyPrzebiegow.size(), 1u);
  EXPECT_EQ(n.PrzebiegiBZ.size(), 2u);
  EXPECT_EQ(n.ZamianyRozkazow.size(), 1u);
  EXPECT_EQ(n.DefinicjeZWOB.size(), 3u);
  EXPECT_EQ(n.DefinicjeSygnDZ.size(), 4u);
  EXPECT_EQ(n.DefinicjeSDH.size(), 1u);
  EXPECT_EQ(n.LiczbaObrazow, (TPunkt{2, 1}));
  // Linked as drawn: the two SBL ends are partners, the slip's halves make one double slip.
  EXPECT_EQ(n.BLinie[0].Partner, 1);
  EXPECT_EQ(n.BLinie[1].Partner, 0);
  EXPECT_EQ(n.RozjazdyRkpd.size(), 1u);
}

TEST(PrzykladKolejowo, UzywaKazdegoRodzajuElementu) {
  Nastawnia n;
  WczytajPulpit(n, kPrzyklad);
  bool wielonazwowy = false, wykolejnica = false, sprzezona = false, tarcza = false, zewnetrzna = false;
  for (const auto& o : n.Odcinki) wielonazwowy |= !o.InneNazwyIT.empty();
  for (const auto& z : n.ZwrotniceWk) {
    wykolejnica |= z.Wykolejnica != 0;
    sprzezona |= !z.Sprzezona.empty();
  }
  bool typy[4] = {};
  for (const auto& s : n.Sygnaly) {
    if (s.Typ >= 0 && s.Typ < 4) typy[s.Typ] = true;
    tarcza |= s.ToSp && !s.StartPoc;
  }
  for (const auto& p : n.PBLe) zewnetrzna |= p.Zewnetrzna != 0;
  EXPECT_TRUE(wielonazwowy);
  EXPECT_TRUE(wykolejnica);
  EXPECT_TRUE(sprzezona);
  EXPECT_TRUE(tarcza);
  EXPECT_TRUE(zewnetrzna);
  EXPECT_TRUE(typy[0] && typy[1] && typy[2] && typy[3]);
  // The double slip's two halves: names "..ab" and "..cd" with one branch at 40 and the other faster.
  int polowki = 0;
  for (const auto& z : n.ZwrotniceWk) {
    if ((z.Nazwa.ends_with("ab") || z.Nazwa.ends_with("cd")) && std::min(z.Vplus, z.Vminus) == 40 &&
        std::max(z.Vplus, z.Vminus) > 40) {
      ++polowki;
    }
  }
  EXPECT_EQ(polowki, 2);
  // The two ends of the semi-automatic block name each other.
  bool paraPBL = false;
  for (const auto& a : n.PBLe) {
    for (const auto& b : n.PBLe) paraPBL |= &a != &b && a.NazwaDrugiego == b.Nazwa && b.NazwaDrugiego == a.Nazwa;
  }
  EXPECT_TRUE(paraPBL);
  // Texts with each kind of tag, a screen link, a status key and graphic symbols.
  bool kolor = false, rozmiar = false, wyrownanie = false, lacze = false, status = false, symbol = false;
  for (const auto& o : n.Obiekty) {
    kolor |= o.Typ == 0 && o.Kolor != -1;
    rozmiar |= o.Typ == 0 && o.Rozmiar != -1;
    wyrownanie |= o.Typ == 0 && o.Wyrownanie != 0;
    lacze |= o.LaczeObrazu != 0;
    status |= !o.KluczStatusu.empty();
    symbol |= o.Typ != 0;
    EXPECT_EQ(o.Tekst.find('['), std::string::npos) << o.Tekst;
  }
  EXPECT_TRUE(kolor && rozmiar && wyrownanie && lacze && status && symbol);
  // The repeater repeats a signal of the station; the clock starts at the time of the layout.
  ASSERT_EQ(n.Powtarzacze.size(), 1u);
  bool powtarzany = false;
  for (const auto& s : n.Sygnaly) powtarzany |= s.Nazwa == n.Powtarzacze[0].Nazwa;
  EXPECT_TRUE(powtarzany);
  EXPECT_DOUBLE_EQ(n.CzasSymulacji, 8.0 / 24.0);
  // Every dependency entry names elements that exist.
  for (const auto& d : n.DefinicjeZWOB) EXPECT_GE(d->Zwrotnica, 0);
  for (const auto& d : n.DefinicjeSygnDZ) EXPECT_GE(d->Sygnal, 0);
}

TEST(PrzykladKolejowo, SkrotToSHA256TekstuZCrLf) {
  std::ifstream plik(kPrzyklad, std::ios::binary);
  std::stringstream bufor;
  bufor << plik.rdbuf();
  std::string tekst = bufor.str();
  std::string crlf;
  for (char c : tekst) {
    if (c == '\n') crlf += '\r';
    if (c != '\r') crlf += c;
  }
  Nastawnia n;
  WczytajPulpit(n, kPrzyklad);
  EXPECT_EQ(n.SkrotPulpitu, LiczSHA256(crlf));
  EXPECT_EQ(n.SkrotPulpitu.size(), 64u);
}

}  // namespace

namespace {

// The block-end objects speak to the core through the events the loader binds.
TEST(PrzykladKolejowo, ZdarzeniaBlokadyTrafiajaDoRdzenia) {
  Nastawnia n;
  WczytajPulpit(n, kPrzyklad);
  ASSERT_FALSE(n.BLinie.empty());
  const TBLin& linia = n.BLinie[0];
  ASSERT_GE(linia.SygnalWyjazdowy, 0);
  TObjSBL& obiekt = *linia.ObiektSBL;
  obiekt.OnKomunikat(obiekt, "stop");
  EXPECT_EQ(n.Sygnaly[linia.SygnalWyjazdowy].Zatrzymany, 1);
  obiekt.OnKomunikat(obiekt, "ostop");
  EXPECT_EQ(n.Sygnaly[linia.SygnalWyjazdowy].Zatrzymany, 0);
}

}  // namespace
