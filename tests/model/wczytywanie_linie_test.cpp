// How each kind of layout line fills the model: one small layout per case, checked by what it leaves.
#include <gtest/gtest.h>

#include <functional>

#include "interlocking/obj_przej.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "wczytywanie_pomoc.h"

namespace {

// Loads a few layout lines into a new core object and then hands the object to a check function
// kept in the same table row. The rows show required and optional tokens, the defaults for tokens
// left out, limits on numbers and the handling of "none", and none of them may raise an alarm. The
// tests after the table use fixed sets of lines to show how dependency entries and crossing slots
// find elements by name. Names become list indexes as a line is read, so the order of lines
// matters throughout.
struct TPrzypadekLinii {
  const char* Opis;
  std::vector<std::string> Linie;
  std::function<void(const Nastawnia&)> Sprawdz;
};

// Lets GoogleTest print the description of a failing row, since a row with a std::function has no
// readable form of its own.
void PrintTo(const TPrzypadekLinii& p, std::ostream* os) { *os << p.Opis; }

class RegulyLinii : public ::testing::TestWithParam<TPrzypadekLinii> {};

TEST_P(RegulyLinii, WypelniaModel) {
  Nastawnia n;
  Wczytaj(n, GetParam().Linie);
  // A failed ASSERT inside the check ends only that function, so the alarm comparison below still
  // runs.
  GetParam().Sprawdz(n);
  // Shared by all rows, so a layout that is meant to raise an alarm does not belong in this table.
  EXPECT_EQ(Alarmy(n), std::vector<std::string>{});
}

// Counts include the keyword. These lines are defined above the table because its rows copy them
// while it is being initialised.
const std::string kOdc = "odc it1 1 0 5 1 5 9 5 10 5 1 0 0 100 60";    // 16 tokens
const std::string kZw = "zw Iz1 Z1 none none 4 5 5 5 6 5 6 4 100 40";  // 15 tokens
const std::string kSygn = "sygn A 1 5 2 5 3 5 1 1 1 1 1 2 none 0 0 0 0 0 0 0 0 0";  // 24 tokens
// Loaded after kSygn it becomes signal 1, with A as signal 0; the index lists expected further
// down rely on that.
const std::string kSygnB = "sygn B 4 5 5 5 6 5 1 0 0 1 0 2 none 0 0 0 0 0 0 0 0 0";

// A check that reads an element with at(0) throws when the element is missing, which GoogleTest
// reports as a failure of that row instead of a crash. Tokens are numbered from 0 in the
// descriptions and comments, with the keyword as [0].
const TPrzypadekLinii kPrzypadki[] = {
    {"odc with the 16 tokens it needs",
     {kOdc},
     [](const Nastawnia& n) {
       ASSERT_EQ(n.Odcinki.size(), 1u);
       const TOdcinek& o = n.Odcinki[0];
       EXPECT_EQ(o.NazwaIT, "it1");
       EXPECT_EQ(o.NazwaToru, "1");
       // The casts build points so that both coordinates are compared at once. The line gives the
       // four points in the order S1, P1, P2, S2.
       EXPECT_EQ((TPunkt{o.S1X, o.S1Y}), (TPunkt{0, 5}));
       EXPECT_EQ((TPunkt{o.P1X, o.P1Y}), (TPunkt{1, 5}));
       EXPECT_EQ((TPunkt{o.P2X, o.P2Y}), (TPunkt{9, 5}));
       EXPECT_EQ((TPunkt{o.S2X, o.S2Y}), (TPunkt{10, 5}));
       // Of the three tokens after the points only the first is 1, yet both this flag and
       // NumerDoWpisania are set.
       EXPECT_EQ(o.PokazNumerPociagu, 1);
       EXPECT_EQ(o.NumerDoWpisania, 1);
       EXPECT_EQ(o.SkrzyzowanieDwupoziomowe, 0);
       EXPECT_EQ(o.Vmax12, 100);
       EXPECT_EQ(o.Vmax21, 60);
       // The line ends before the tokens for the overview and the name on the axis, so these
       // fields fall back to 0.
       EXPECT_EQ(o.Pogladowy, 0);
       EXPECT_EQ(o.IdPogladu, 0);
       EXPECT_EQ(o.NumerNaOsi, 0);
       EXPECT_EQ(o.NumerPociagu, "????");
       EXPECT_EQ(o.KierunekUtwierdzenia, 1);
     }},
    {"odc of 20 tokens: overview, skew, name on the axis",
     {"odc it1 none 0 5 1 5 9 5 10 5 0 1 0 x 160 1 7 3 0"},
     [](const Nastawnia& n) {
       const TOdcinek& o = n.Odcinki.at(0);
       EXPECT_EQ(o.NazwaToru, "");
       EXPECT_EQ(o.SkrzyzowanieDwupoziomowe, 1);
       EXPECT_EQ(o.Vmax12, 160);  // not a number: the line maximum
       EXPECT_EQ(o.Pogladowy, 1);
       EXPECT_EQ(o.IdPogladu, 7);
       // The single token [18] holds the skew: its value 3 sets Skos13 and leaves Skos12 at 0.
       EXPECT_EQ(o.Skos13, 1);
       EXPECT_EQ(o.Skos12, 0);
       // Here token [19] is present, and its 0 wins over the overview flag of 1. The next row
       // shows the case without it.
       EXPECT_EQ(o.NumerNaOsi, 0);
     }},
    {"odc of 18 tokens: the name on the axis follows the overview flag",
     {"odc it1 none 0 5 1 5 9 5 10 5 0 0 0 160 160 1 2"},
     [](const Nastawnia& n) {
       // With 18 tokens there is no [19], so the value is taken from the overview flag in [16],
       // which is 1.
       EXPECT_EQ(n.Odcinki.at(0).NumerNaOsi, 1);
       EXPECT_EQ(n.Odcinki.at(0).Skos12, 0);
     }},
    {"odc with several circuit names, an empty item dropped",
     {"odc T1,T1a,,T1b 1 0 5 1 5 9 5 10 5 0 0 0 160 160"},
     [](const Nastawnia& n) {
       const TOdcinek& o = n.Odcinki.at(0);
       // The first name of the list goes to NazwaIT and the others to InneNazwyIT. The two commas
       // in a row give an empty item, which is dropped.
       EXPECT_EQ(o.NazwaIT, "T1");
       EXPECT_EQ(o.InneNazwyIT, (std::vector<std::string>{"T1a", "T1b"}));
       // Runs parallel to InneNazwyIT, with one state per further name, so the two lists must keep
       // the same length.
       EXPECT_EQ(o.StanyInnychNazw, (std::vector<uint8_t>{1, 1}));
     }},
    {"odc whose list of circuit names begins with none: only the whole token none is no name",
     {"odc none,T2 1 0 5 1 5 9 5 10 5 0 0 0 160 160", "odc ,NONE 1 0 7 1 7 9 7 10 7 0 0 0 160 160"},
     [](const Nastawnia& n) {
       EXPECT_EQ(n.Odcinki.at(0).NazwaIT, "none");
       EXPECT_EQ(n.Odcinki.at(0).InneNazwyIT, (std::vector<std::string>{"T2"}));
       // The empty item before the comma is dropped first, so NONE moves to the front. It stays a
       // name because the token as a whole was ",NONE".
       EXPECT_EQ(n.Odcinki.at(1).NazwaIT, "NONE");
       EXPECT_TRUE(n.Odcinki.at(1).InneNazwyIT.empty());
     }},
    {"odc with none in capitals",
     {"odc NoNe NONE 0 5 1 5 9 5 10 5 0 0 0 160 160"},
     [](const Nastawnia& n) {
       // As a whole token the word means no name, whatever the case of its letters.
       EXPECT_EQ(n.Odcinki.at(0).NazwaIT, "");
       EXPECT_EQ(n.Odcinki.at(0).NazwaToru, "");
     }},
    {"zw with the 15 tokens it needs",
     {kZw},
     [](const Nastawnia& n) {
       const TZwWk& z = n.ZwrotniceWk.at(0);
       EXPECT_EQ(z.NazwaIT, "Iz1");
       EXPECT_EQ(z.Nazwa, "Z1");
       // "none" in token [3] leaves the name of the coupled switch empty.
       EXPECT_EQ(z.Sprzezona, "");
       EXPECT_EQ((TPunkt{z.WspolnyX, z.WspolnyY}), (TPunkt{4, 5}));
       EXPECT_EQ((TPunkt{z.PozycjaX, z.PozycjaY}), (TPunkt{5, 5}));
       EXPECT_EQ((TPunkt{z.PlusX, z.PlusY}), (TPunkt{6, 5}));
       EXPECT_EQ((TPunkt{z.MinusX, z.MinusY}), (TPunkt{6, 4}));
       EXPECT_EQ(z.Vplus, 100);
       EXPECT_EQ(z.Vminus, 40);
       // The optional tokens start at [15]. Without them the flags are 0 and the shift is (0, 0).
       EXPECT_EQ(z.Wykolejnica, 0);
       EXPECT_EQ(z.OpisPoDrugiejStronie, 0);
       EXPECT_EQ(z.PrzesunieciePozycji, (TPunkt{0, 0}));
       EXPECT_EQ(z.LezyPlus, 1);
     }},
    {"zw of 19 tokens: coupled, train-only plus, derailer, skew and shift",
     {"zw none Wk2 Z7 none 4 5 5 5 6 5 6 4 -60 0 1 2 3 -4"},
     [](const Nastawnia& n) {
       const TZwWk& z = n.ZwrotniceWk.at(0);
       EXPECT_EQ(z.NazwaIT, "");
       EXPECT_EQ(z.Sprzezona, "Z7");
       // The sign is not part of the speed: -60 is stored as 60, and the minus sets PlusTylkoPoc.
       // The other branch has 0 and so gets neither a speed nor the flag.
       EXPECT_EQ(z.Vplus, 60);
       EXPECT_EQ(z.PlusTylkoPoc, 1);
       EXPECT_EQ(z.Vminus, 0);
       EXPECT_EQ(z.MinusTylkoPoc, 0);
       EXPECT_EQ(z.Wykolejnica, 1);
       EXPECT_EQ(z.OpisPoDrugiejStronie, 1);
       EXPECT_EQ(z.Skos12, 0);  // read as 1; the linking after the load takes a derailer's skew away
       // The line has one shift, 3 and -4 in its last two tokens, and it is given to all four
       // points of the switch.
       for (TPunkt p : {z.PrzesunieciePozycji, z.PrzesuniecieWspolnego, z.PrzesunieciePlus, z.PrzesuniecieMinus}) {
         EXPECT_EQ(p, (TPunkt{3, -4}));
       }
     }},
    {"sygn of 24 tokens is a signal",
     {kSygn},
     [](const Nastawnia& n) {
       ASSERT_EQ(n.Sygnaly.size(), 1u);
       const TSygn& s = n.Sygnaly[0];
       EXPECT_EQ(s.Nazwa, "A");
       EXPECT_EQ((TPunkt{s.PrzedX, s.PrzedY}), (TPunkt{1, 5}));
       EXPECT_EQ((TPunkt{s.PozycjaX, s.PozycjaY}), (TPunkt{2, 5}));
       EXPECT_EQ((TPunkt{s.ZaX, s.ZaY}), (TPunkt{3, 5}));
       // Five flags that are 1 in the line, checked by their sum.
       EXPECT_EQ(s.StartPoc + s.StartMan + s.Zastepczy + s.KoniecPoc + s.KoniecMan, 5);
       EXPECT_EQ(s.RodzajSygnalizatora, 2);
       EXPECT_EQ(s.NazwaTarczy, "");
       EXPECT_EQ(s.Typ, 0);
       EXPECT_EQ(s.KoniecPocBezPowiazania, 0);
       EXPECT_TRUE(s.NazwySp.empty());
       // A signal has no line block until something links it, so the index stays -1, as in a fresh
       // record.
       EXPECT_EQ(s.IndeksBLin, -1);
       // Token [23] is 0, which makes the line a signal. A later row has 1 there and fills this
       // list instead of Sygnaly.
       EXPECT_TRUE(n.Powtarzacze.empty());
     }},
    {"sygn of 27 tokens: every flag, the disc name and the further repeaters",
     {"sygn S5 1 5 2 5 3 5 1 0 0 0 0 7 To5 1 2 1 100 1 1 1 1 0 1 Sp5,,Sp5a 0"},
     [](const Nastawnia& n) {
       const TSygn& s = n.Sygnaly.at(0);
       EXPECT_EQ(s.RodzajSygnalizatora, 7);
       EXPECT_EQ(s.NazwaTarczy, "To5");
       EXPECT_EQ(s.RodzajTarczy, 1);
       EXPECT_EQ(s.Typ, 2);
       EXPECT_EQ(s.SamoczynnySBL, 1);
       EXPECT_EQ(s.WjazdSBL, 1);
       EXPECT_EQ(s.BezZatrzymania, 1);
       // A positive value in token [18] is the braking speed, and KolejnoscNastawiania stays 0.
       // The next row has -2 in the same place.
       EXPECT_EQ(s.PredkoscSDH, 100);
       EXPECT_EQ(s.KolejnoscNastawiania, 0);
       // Tokens [19] to [22] are all 1, one for each of these flags.
       EXPECT_EQ(s.ToSp + s.Czterostawny + s.SzlakTorLewy + s.W24, 4);
       EXPECT_EQ(s.KoniecPocBezPowiazania, 1);
       // The list in token [25] loses its empty item, so "Sp5,,Sp5a" gives two names.
       EXPECT_EQ(s.NazwySp, (std::vector<std::string>{"Sp5", "Sp5a"}));
     }},
    {"sygn with -2 as its braking speed sets the setting order",
     {"sygn S5 1 5 2 5 3 5 0 0 0 0 0 2 none 0 3 0 -2 0 0 0 0 0 0 none 0"},
     [](const Nastawnia& n) {
       const TSygn& s = n.Sygnaly.at(0);
       // The value -2 is a mark and not a speed: it sets this flag, and PredkoscSDH has to stay 0.
       EXPECT_EQ(s.KolejnoscNastawiania, 1);
       EXPECT_EQ(s.PredkoscSDH, 0);
       EXPECT_EQ(s.SamoczynnySBL, 0);
       EXPECT_EQ(s.WjazdSBL, 0);
       EXPECT_TRUE(s.NazwySp.empty());
     }},
    {"sygn whose token [23] is 1 is a repeater",
     {"sygn A 16 16 17 16 18 16 0 0 0 0 0 0 none 0 0 0 0 0 0 0 0 1 0 0 1"},
     [](const Nastawnia& n) {
       // One line makes either a signal or a repeater, so the list of signals must stay empty.
       EXPECT_TRUE(n.Sygnaly.empty());
       ASSERT_EQ(n.Powtarzacze.size(), 1u);
       const TPowt& p = n.Powtarzacze[0];
       EXPECT_EQ(p.Nazwa, "A");
       EXPECT_EQ((TPunkt{p.PozycjaX, p.PozycjaY}), (TPunkt{17, 16}));
       // Taken from the last token, [26], which is 1 while the two before it are 0.
       EXPECT_EQ(p.Pogladowy, 1);
     }},
    {"prz of 7 tokens works every device",
     {"prz P1 none 3 1 3 9"},
     [](const Nastawnia& n) {
       const TPrzejazd& p = n.Przejazdy.at(0);
       EXPECT_EQ(p.Nazwa, "P1");
       EXPECT_EQ(p.Opis, "");
       EXPECT_EQ((TPunkt{p.Koniec2X, p.Koniec2Y}), (TPunkt{3, 9}));
       // The three flag tokens [7] to [9] are missing, and each of the flags then counts as 1.
       EXPECT_EQ(p.Sterowany + p.Uzalezniony + p.ZamykaniePrzebiegowe, 3);
       EXPECT_EQ(p.Otwarty, 1);
       // Reading a crossing also makes its control object, which is asserted before it is used.
       ASSERT_EQ(n.ObiektyPrzej.size(), 1u);
       const TObjPrzej& o = *n.ObiektyPrzej[0];
       EXPECT_EQ(o.Nazwa, "P1");
       // A control object serves either kind of crossing. The index into the list it belongs to is
       // set and the other one is -1; the row for przsz shows the reverse.
       EXPECT_EQ(o.IndeksPrzejazdu, 0);
       EXPECT_EQ(o.IndeksPrzejazduSz, -1);
       EXPECT_TRUE(o.MaSD && o.MaRgP && o.MaRgL);
       EXPECT_TRUE(o.ZamykanieSD && o.ZamykanieRgP && o.ZamykanieRgL);
       EXPECT_TRUE(o.Otwarty && o.OtwartyPoprz);
     }},
    {"prz of 10 tokens reads its three flags",
     {"prz P1 km1 3 1 3 9 0 1 x"},
     [](const Nastawnia& n) {
       const TPrzejazd& p = n.Przejazdy.at(0);
       EXPECT_EQ(p.Opis, "km1");
       EXPECT_EQ(p.Sterowany, 0);
       EXPECT_EQ(p.Uzalezniony, 1);
       // The token is "x", which is not a number and gives 0 here. The default of 1 applies only
       // when the token is missing.
       EXPECT_EQ(p.ZamykaniePrzebiegowe, 0);
       // Not worked by the interlocking: no opening orders are due at start.
       EXPECT_FALSE(n.ObiektyPrzej.at(0)->ZamykanieSD);
     }},
    {"przsz of 9 tokens has TOP1 only",
     {"przsz S1 none 3 1 3 9 0 TOP1"},
     [](const Nastawnia& n) {
       const TPrzejazdSz& p = n.PrzejazdySz.at(0);
       EXPECT_EQ(p.LiczbaTorow, 1);  // 0 is raised to one track
       EXPECT_EQ(p.TOP[0], "TOP1");
       // TOP has eight places, and those without a token become empty strings.
       for (size_t i = 1; i < 8; ++i) EXPECT_EQ(p.TOP[i], "");
       EXPECT_EQ(p.WszystkieTOP, 0);
       EXPECT_TRUE(p.NumeryTorow.empty());
       const TObjPrzej& o = *n.ObiektyPrzej.at(0);
       // The reverse of the prz rows: here the index into PrzejazdySz is the valid one.
       EXPECT_EQ(o.IndeksPrzejazdu, -1);
       EXPECT_EQ(o.IndeksPrzejazduSz, 0);
       EXPECT_TRUE(o.ZamykanieSD);
     }},
    {"przsz of 26 tokens resolves its switch-on slots by name key",
     {kSygn, kSygnB,
      "przsz S1 km2 3 1 3 9 9 T1 none T3 T4 T5 T6 T7 T8 1 a-b;12 *-B A,B ;7 - x-;  A;pięć none 1,2,none"},
     [](const Nastawnia& n) {
       const TPrzejazdSz& p = n.PrzejazdySz.at(0);
       // The line asks for 9 tracks and gets 4, the upper limit. With the row above, the number is
       // kept within 1 to 4.
       EXPECT_EQ(p.LiczbaTorow, 4);
       // "none" empties its own place only; the names after it keep their positions, so T8 is
       // still the last.
       EXPECT_EQ(p.TOP[1], "");
       EXPECT_EQ(p.TOP[7], "T8");
       EXPECT_EQ(p.WszystkieTOP, 1);
       // A slot reads as from-to;delay. "a-b;12" finds signals A and B, indexes 0 and 1, although
       // the letters are small, because the case option is off.
       EXPECT_EQ(p.WSSP[0].Od, (std::vector<int32_t>{0}));
       EXPECT_EQ(p.WSSP[0].Do, (std::vector<int32_t>{1}));
       EXPECT_EQ(p.WSSP[0].Opoznienie, 12);
       EXPECT_TRUE(p.WSSP[1].Od.empty());  // "*": any signal
       EXPECT_EQ(p.WSSP[1].Do, (std::vector<int32_t>{1}));
       // "A,B" has no dash, so both names belong to the from side and the to side stays empty.
       EXPECT_EQ(p.WSSP[2].Od, (std::vector<int32_t>{0, 1}));
       EXPECT_TRUE(p.WSSP[2].Do.empty());
       // ";7" has a delay but no names: both parts are optional.
       EXPECT_TRUE(p.WSSP[3].Od.empty());
       EXPECT_EQ(p.WSSP[3].Opoznienie, 7);
       EXPECT_EQ(p.WSSP[5].Opoznienie, 0);
       EXPECT_EQ(p.WSSP[6].Opoznienie, 0);  // not a number
       EXPECT_EQ(p.WSSP[6].Od, (std::vector<int32_t>{0}));
       // The token is a list, so "none" is an ordinary item in it and is kept.
       EXPECT_EQ(p.NumeryTorow, (std::vector<std::string>{"1", "2", "none"}));
     }},
    {"blin with an end marker /2 and an APO kind",
     {"blin KolLip/2 LipKol/1 S2 S1 56 20 0 1 1 3"},
     [](const Nastawnia& n) {
       const TBLin& b = n.BLinie.at(0);
       // The end marker is cut off both names, but only the one on the block's own name, "/2",
       // decides NumerKonca.
       EXPECT_EQ(b.Nazwa, "KolLip");
       EXPECT_EQ(b.NazwaDrugiego, "LipKol");
       EXPECT_EQ(b.NumerKonca, 2);
       EXPECT_EQ(b.LiniaTD2, 1);
       EXPECT_EQ(b.Niepolaczony, 1);
       EXPECT_EQ(b.SygnalPierwszy, "S2");
       EXPECT_EQ(b.SygnalOstatni, "S1");
       EXPECT_EQ((TPunkt{b.PozycjaX, b.PozycjaY}), (TPunkt{56, 20}));
       EXPECT_EQ(b.StanPoczatkowy, 1);
       EXPECT_EQ(b.KierunekSBL, 1);
       EXPECT_EQ(b.OpisPoDrugiejStronie, 1);
       // Partners are other line blocks found by name. This layout has just one block, so no
       // partner can be set.
       EXPECT_EQ(b.Partner, -1);
       EXPECT_EQ(b.SygnalWyjazdowy, -1);
       ASSERT_EQ(n.ObiektySBL.size(), 1u);
       const TObjSBL& o = *n.ObiektySBL[0];
       // The list owns the object and the line block only points at it; IndeksBLin is the way
       // back. The two must be kept in step.
       EXPECT_EQ(b.ObiektSBL, &o);
       EXPECT_EQ(o.IndeksBLin, 0);
       // Kind 3 in the line is stored as kind 2 together with WariantAPO, so code that looks at
       // Rodzaj alone sees 2.
       EXPECT_EQ(o.Rodzaj, 2);
       EXPECT_TRUE(o.WariantAPO);
       // The default state is 1, which sets Wyjazd. The next row has 2, which sets Przyjazd.
       EXPECT_TRUE(o.Wyjazd);
       EXPECT_FALSE(o.Przyjazd);
       EXPECT_EQ(o.Partner, nullptr);
       // Without these callbacks the object could not pass anything on, so reading the line has to
       // set all three.
       EXPECT_TRUE(o.OnKomunikat && o.OnPozwolenie && o.OnPrzycisk);
     }},
    {"blin of 9 tokens, kind left at its start value",
     {"blin A/3 none S2 S1 5 6 2 2"},
     [](const Nastawnia& n) {
       const TBLin& b = n.BLinie.at(0);
       // "/3" is not an end marker, so it stays in the name, and NumerKonca and LiniaTD2 keep 1
       // and 0.
       EXPECT_EQ(b.Nazwa, "A/3");
       // In a blin line "none" is stored as it stands, unlike the partner name of a pbl line.
       EXPECT_EQ(b.NazwaDrugiego, "none");
       EXPECT_EQ(b.NumerKonca, 1);
       EXPECT_EQ(b.LiniaTD2, 0);
       EXPECT_EQ(b.Orientacja, 2);
       const TObjSBL& o = *n.ObiektySBL.at(0);
       EXPECT_EQ(o.Rodzaj, 0);
       EXPECT_FALSE(o.WariantAPO);
       EXPECT_TRUE(o.Przyjazd);
     }},
    {"blin with kind 1",
     {"blin A B S2 S1 5 6 2 0 0 1"},
     [](const Nastawnia& n) { EXPECT_EQ(n.ObiektySBL.at(0)->Rodzaj, 1); }},
    {"pbl with a partner",
     {"pbl KolBor BorKol 18 20 2 1 Bk2 A Za Zw13 SZ1,,SZ2"},
     [](const Nastawnia& n) {
       const TPBL& p = n.PBLe.at(0);
       EXPECT_EQ(p.Nazwa, "KolBor");
       EXPECT_EQ(p.NazwaDrugiego, "BorKol");
       EXPECT_EQ(p.Orientacja, 2);
       EXPECT_EQ(p.OpisPoDrugiejStronie, 1);
       EXPECT_EQ(p.SygnalKonca, "Bk2");
       EXPECT_EQ(p.SygnalWjazdowy, "A");
       EXPECT_EQ(p.NazwaIT1, "Za");
       EXPECT_EQ(p.NazwaIT2, "Zw13");
       // The list of track sections drops its empty item too.
       EXPECT_EQ(p.OdcinkiSzlaku, (std::vector<std::string>{"SZ1", "SZ2"}));
       EXPECT_EQ(p.NumerKonca, 1);
       // A partner is named, so the block is not external and does not count as unconnected.
       EXPECT_EQ(p.Zewnetrzna, 0);
       EXPECT_EQ(p.Niepolaczony, 0);
     }},
    {"pbl with /1 and no partner is external; none stays a name elsewhere",
     {"pbl BorZal/1 none 2 20 2 0 none Bk1 none SZ1 none"},
     [](const Nastawnia& n) {
       const TPBL& p = n.PBLe.at(0);
       EXPECT_EQ(p.Nazwa, "BorZal");
       // Only this token treats "none" as no name. The end signal, the circuit name and the
       // section list below keep the word.
       EXPECT_EQ(p.NazwaDrugiego, "");
       EXPECT_EQ(p.Zewnetrzna, 1);
       EXPECT_EQ(p.Niepolaczony, 1);
       EXPECT_EQ(p.SygnalKonca, "none");
       EXPECT_EQ(p.NazwaIT1, "none");
       EXPECT_EQ(p.OdcinkiSzlaku, (std::vector<std::string>{"none"}));
     }},
    {"pbl with /2; None in capitals is a partner name",
     {"pbl X/2 none 2 20 2 0 none Bk1 a b c", "pbl Y None 2 20 2 0 none Bk1 a b c"},
     [](const Nastawnia& n) {
       EXPECT_EQ(n.PBLe.at(0).NumerKonca, 2);
       EXPECT_EQ(n.PBLe.at(0).Nazwa, "X");
       // The comparison is exact here: "None" is a real partner name, so the block is not
       // external. In odc lines the word counts in any case.
       EXPECT_EQ(n.PBLe.at(1).NazwaDrugiego, "None");
       EXPECT_EQ(n.PBLe.at(1).Zewnetrzna, 0);
     }},
    {"pbl without a marker and without a partner is external",
     {"pbl X none 2 20 2 0 none Bk1 a b c"},
     [](const Nastawnia& n) { EXPECT_EQ(n.PBLe.at(0).Zewnetrzna, 1); }},
    {"obj text with blanks and tags",
     {"obj 0 4 5 Przystanek_Łąka[a=l][c=g]"},
     [](const Nastawnia& n) {
       const TObiekt& o = n.Obiekty.at(0);
       EXPECT_EQ(o.Typ, 0);
       EXPECT_EQ((TPunkt{o.PozycjaX, o.PozycjaY}), (TPunkt{4, 5}));
       // Underscores become blanks, and the tags in square brackets are cut from the text after
       // they have been read.
       EXPECT_EQ(o.Tekst, "Przystanek Łąka");
       EXPECT_EQ(o.Wyrownanie, 1);
       // The tag [c=g] gives green. There is no size tag, so Rozmiar keeps the -1 of a fresh
       // record.
       EXPECT_EQ(o.Kolor, 0x00FF00);
       EXPECT_EQ(o.Rozmiar, -1);
       EXPECT_EQ(o.LaczeObrazu, 0);
       EXPECT_EQ(o.KluczStatusu, "");
     }},
    {"obj screen links and a status key",
     {"obj 0 1 1 obraz>:Szlak", "obj 0 1 2 <obraz:Stacja", "obj 0 1 3 obraz:X[s=abc]", "obj 0 1 4 statusszl_KolLip",
      "obj 21 1 5 none", "obj 0 1 6"},
     [](const Nastawnia& n) {
       ASSERT_EQ(n.Obiekty.size(), 6u);
       // The three spellings "obraz>:", "<obraz:" and "obraz:" all mark a link to a screen.
       EXPECT_EQ(n.Obiekty[0].LaczeObrazu, 1);
       EXPECT_EQ(n.Obiekty[1].LaczeObrazu, 1);
       EXPECT_EQ(n.Obiekty[2].LaczeObrazu, 1);
       EXPECT_EQ(n.Obiekty[2].Tekst, "obraz:X");
       // "abc" is not a number, so the size stays unset, but the tag is removed from the text all
       // the same.
       EXPECT_EQ(n.Obiekty[2].Rozmiar, -1);
       // A text that is a status key moves to its own field, and Tekst is left empty.
       EXPECT_EQ(n.Obiekty[3].KluczStatusu, "statusszl_KolLip");
       EXPECT_EQ(n.Obiekty[3].Tekst, "");
       EXPECT_EQ(n.Obiekty[4].Typ, 21);
       EXPECT_EQ(n.Obiekty[4].Tekst, "none");
       // Four tokens are enough for an object, and the missing text becomes an empty string.
       EXPECT_EQ(n.Obiekty[5].Tekst, "");
     }},
    {"czas",
     {"czas 12:30:15"},
     [](const Nastawnia& n) { EXPECT_DOUBLE_EQ(n.CzasSymulacji, (12 * 3600 + 30 * 60 + 15) / 86400.0); }},
    {"czas that is not a time gives midnight",
     {"czas 25:00:00"},
     [](const Nastawnia& n) { EXPECT_EQ(n.CzasSymulacji, 0.0); }},
    {"ekrany of 12 tokens",
     {"ekrany 3 2 1 1 50 30 40 1 1 1 1"},
     [](const Nastawnia& n) {
       EXPECT_EQ(n.LiczbaObrazow, (TPunkt{3, 2}));
       EXPECT_EQ(n.BiezacyObraz, (TPunkt{1, 1}));
       EXPECT_EQ(n.RozmiarBazowy, (TPunkt{50, 30}));
       EXPECT_EQ(n.RozmiarWidoku, (TPunkt{50, 30}));
       // The origin is the current screen times the screen size: 1 × 50 and 1 × 30.
       EXPECT_EQ(n.PoczatekObrazu, (TPunkt{50, 30}));
       // The line asks for 40 and the upper limit is 32. A later row asks for 8 and gets 10, the
       // lower limit.
       EXPECT_EQ(n.RozmiarKratki, 32);
       EXPECT_EQ(n.SymbSygnKPIe104 + n.SymbSygnKMIe104 + n.SymbSygnX2 + n.RozrWielZn, 4);
     }},
    {"ekrany of 5 tokens keeps the default screen and options",
     {"ekrany 2 1 1 0"},
     [](const Nastawnia& n) {
       EXPECT_EQ(n.LiczbaObrazow, (TPunkt{2, 1}));
       EXPECT_EQ(n.RozmiarBazowy, (TPunkt{64, 37}));
       // Screen (1, 0) at the default size of 64 by 37 starts at 1 × 64 and 0 × 37.
       EXPECT_EQ(n.PoczatekObrazu, (TPunkt{64, 0}));
       EXPECT_EQ(n.RozmiarKratki, 16);
       EXPECT_EQ(n.SymbSygnKPIe104 + n.SymbSygnKMIe104 + n.SymbSygnX2 + n.RozrWielZn, 0);
     }},
    {"ekrany with a cell size of 8 gives 10",
     {"ekrany 1 1 0 0 64 37 8 0 0 0"},
     [](const Nastawnia& n) { EXPECT_EQ(n.RozmiarKratki, 10); }},
    {"obraz short form",
     {"ekrany 1 1 0 0 64 37 20 0 0 0 0", "obraz 1 0 Peron_wschodni"},
     [](const Nastawnia& n) {
       const TObraz& o = n.Obrazy.at(0);
       EXPECT_EQ(o.X, 1);
       EXPECT_EQ(o.Y, 0);
       EXPECT_EQ(o.Nazwa, "Peron wschodni");
       // The short form has no sizes of its own and takes them from the ekrany line read before
       // it, as it does the cell size of 20.
       EXPECT_EQ(o.Szerokosc, 64);
       EXPECT_EQ(o.Wysokosc, 37);
       EXPECT_EQ(o.Skala, 20);
       EXPECT_EQ(o.Jawny, 0);
     }},
    {"obraz long form, name of several tokens",
     {"obraz x 2 40 20 50 Szlak_i Lipno_1 A"},
     [](const Nastawnia& n) {
       const TObraz& o = n.Obrazy.at(0);
       // The token "x" is not a number and counts as 0.
       EXPECT_EQ(o.X, 0);
       EXPECT_EQ(o.Y, 2);
       EXPECT_EQ(o.Szerokosc, 40);
       EXPECT_EQ(o.Wysokosc, 20);
       // The cell size of a screen has the same upper limit as the one in ekrany, so 50 becomes
       // 32.
       EXPECT_EQ(o.Skala, 32);
       EXPECT_EQ(o.Jawny, 1);
       // Underscores turn into blanks only in the first token of the name. The later tokens are
       // added with a blank between them and keep theirs, as in "Lipno_1".
       EXPECT_EQ(o.Nazwa, "Szlak i Lipno_1 A");
     }},
    {"obraz whose [3] is no number is short even with 7 tokens",
     {"obraz 0 0 Dworzec 40 20 16"},
     [](const Nastawnia& n) {
       // Token [3] is "Dworzec", so the numbers after it are part of the name and not sizes.
       EXPECT_EQ(n.Obrazy.at(0).Nazwa, "Dworzec 40 20 16");
       EXPECT_EQ(n.Obrazy.at(0).Jawny, 0);
     }},
    {"wariant keeps none, zakaz empties it in any case",
     {"wariant A B none", "zakaz A B NONE", "zakaz A C 7"},
     [](const Nastawnia& n) {
       // The two keywords share a layout but differ here: wariant stores the word, while zakaz
       // turns it into an empty string.
       EXPECT_EQ(n.WariantyPrzebiegow.at(0).Zwrotnica, "none");
       EXPECT_EQ(n.WariantyPrzebiegow.at(0).SygnalPoczatkowy, "A");
       EXPECT_EQ(n.WariantyPrzebiegow.at(0).SygnalKoncowy, "B");
       EXPECT_EQ(n.ZakazyPrzebiegow.at(0).Zwrotnica, "");
       EXPECT_EQ(n.ZakazyPrzebiegow.at(1).Zwrotnica, "7");
     }},
    {"przebBZ and przebBZm in any case; shorter ones skipped",
     {"PRZEBbz A J1 S2", "przebbzm Tm2 B2 Bk2 X", "przebBZ A B"},
     [](const Nastawnia& n) {
       // The third line has only two names after the keyword and is skipped without an alarm, so
       // two entries remain.
       ASSERT_EQ(n.PrzebiegiBZ.size(), 2u);
       EXPECT_EQ(n.PrzebiegiBZ[0].Rodzaj, 0);
       EXPECT_EQ(n.PrzebiegiBZ[0].Lancuch, (std::vector<std::string>{"A", "J1", "S2"}));
       // The final m in the keyword, in either case, gives kind 1.
       EXPECT_EQ(n.PrzebiegiBZ[1].Rodzaj, 1);
       EXPECT_EQ(n.PrzebiegiBZ[1].Lancuch.size(), 4u);
     }},
    {"zamien of exactly 3 tokens",
     {"zamien a:1,,b:2 c:3", "zamien a b c", "zamien a"},
     [](const Nastawnia& n) {
       // The lines with 4 and 2 tokens are skipped, and the empty item between the commas is
       // dropped from the patterns.
       ASSERT_EQ(n.ZamianyRozkazow.size(), 1u);
       EXPECT_EQ(n.ZamianyRozkazow[0].Wzorce, (std::vector<std::string>{"a:1", "b:2"}));
       EXPECT_EQ(n.ZamianyRozkazow[0].Zamiany, (std::vector<std::string>{"c:3"}));
     }},
    {"dependency entries of another token count are skipped without an alarm",
     {kSygn, "defOB Z1+", "defOB Z1+ A B", "defDo A 50", "defDo A 50 B C", "defZwTO A", "defZwTO A B C",
      "defZwTOm A", "defZwTOm A B C", "defSDH * A 40", "defSDH * A 40 40 40"},
     [](const Nastawnia& n) {
       // A wrong number of tokens drops the entry quietly, even where its names are known. Unknown
       // names in an entry of the right length do raise alarms.
       EXPECT_TRUE(n.DefinicjeZWOB.empty());
       EXPECT_TRUE(n.DefinicjeSygnDZ.empty());
       EXPECT_TRUE(n.DefinicjeSDH.empty());
     }},
    {"ct lines, unknown keywords and a keyword in the wrong case are ignored",
     {"ct ct1 1 1 2 2 3 3", "ODC it1 1 0 5 1 5 9 5 10 5 1 0 0 100 60", "kolejowo 1 2", "odc", "   ", ""},
     [](const Nastawnia& n) {
       // "odc" alone is passed over although a longer odc line with too few tokens is fatal. "ODC"
       // is an unknown keyword, since this one is matched with its case.
       EXPECT_TRUE(n.Odcinki.empty());
       EXPECT_EQ(n.EtapWczytywania, "inicjalizacja po wczytaniu");
     }},
};

INSTANTIATE_TEST_SUITE_P(Tabela, RegulyLinii, ::testing::ValuesIn(kPrzypadki));

// The dependency entries resolve their names against the elements read before them.
class Zaleznosci : public ::testing::Test {
 protected:
  // Elements come first so that the entries can find them. Indexes follow the order of reading: Z1
  // is 0 and Z2 is 1, A is 0 and B is 1, and it1 and P1 are 0. The keywords are written in mixed
  // case on purpose: the defOB and defZwTOm spellings all have to be recognised.
  void SetUp() override {
    Wczytaj(n, {kOdc, kZw, "zw Iz2 Z2 none none 7 5 8 5 9 5 9 4 100 40", kSygn, kSygnB, "prz P1 none 3 1 3 9",
                "defOB Z1/Z2+P Z1+,Z2-,it1,A,P1", "defob Z1-M Z2+", "DEFOB Z1/Z2- Z1+", "defDo A * Z2+",
                "defDo B 100 it1", "defZwTO A B", "defzwtom B Z1-", "defSDH * B 100 40", "defSDH A,B * x 0",
                "defSDH * * 10 10"});
  }
  Nastawnia n;
};

TEST_F(Zaleznosci, DefOB) {
  // A pair makes two definitions, so the three lines give 2 + 1 + 2 = 5.
  ASSERT_EQ(n.DefinicjeZWOB.size(), 5u);
  const TDefZWOB& a = *n.DefinicjeZWOB[0];
  const TDefZWOB& b = *n.DefinicjeZWOB[1];
  EXPECT_EQ(a.Zwrotnica, 0);
  EXPECT_EQ(b.Zwrotnica, 1);
  // Both halves of "Z1/Z2+P" must get the same suffix and the same lists. The list mixes element
  // kinds, and every item goes to the index list of its own kind.
  for (const TDefZWOB* d : {&a, &b}) {
    EXPECT_EQ(d->WPlus, 1);
    EXPECT_EQ(d->WMinus, 0);
    EXPECT_EQ(d->DlaPociagowych, 1);
    EXPECT_EQ(d->DlaManewrowych, 0);
    EXPECT_EQ(d->ZwrotnicePlus, (std::vector<int32_t>{0}));
    EXPECT_EQ(d->ZwrotniceMinus, (std::vector<int32_t>{1}));
    EXPECT_EQ(d->OdcinkiZal, (std::vector<int32_t>{0}));
    EXPECT_EQ(d->SygnalyZal, (std::vector<int32_t>{0}));
    EXPECT_EQ(d->PrzejazdyZal, (std::vector<int32_t>{0}));
    EXPECT_EQ(d->Wybrana, 0);
  }
  const TDefZWOB& c = *n.DefinicjeZWOB[2];
  // "Z1-M" asks for the minus position, and M limits it to shunting routes.
  EXPECT_EQ(c.WMinus, 1);
  EXPECT_EQ(c.DlaManewrowych, 1);
  EXPECT_EQ(c.DlaPociagowych, 0);
  // "Z1/Z2-": the one-character suffix goes to both.
  for (size_t i : {3u, 4u}) {
    EXPECT_EQ(n.DefinicjeZWOB[i]->WMinus, 1);
    // There is no P or M after the sign, so the definition holds for both kinds of route.
    EXPECT_EQ(n.DefinicjeZWOB[i]->DlaPociagowych, 1);
    EXPECT_EQ(n.DefinicjeZWOB[i]->DlaManewrowych, 1);
    EXPECT_EQ(n.DefinicjeZWOB[i]->ZwrotnicePlus, (std::vector<int32_t>{0}));
  }
  EXPECT_EQ(Alarmy(n), std::vector<std::string>{});
}

TEST_F(Zaleznosci, DefDoIDefZwTO) {
  // The "*" in "defDo A * Z2+" makes two definitions, one for 50 and one for 100; the other three
  // lines make one each.
  ASSERT_EQ(n.DefinicjeSygnDZ.size(), 5u);
  const auto& d = n.DefinicjeSygnDZ;
  EXPECT_EQ(d[0]->Sygnal, 0);
  EXPECT_EQ(d[0]->Rodzaj50, 1);
  EXPECT_EQ(d[0]->Rodzaj100, 0);
  EXPECT_EQ(d[1]->Rodzaj100, 1);
  EXPECT_EQ(d[1]->ZwrotnicePlus, (std::vector<int32_t>{1}));
  EXPECT_EQ(d[2]->Sygnal, 1);
  EXPECT_EQ(d[2]->Rodzaj100, 1);
  EXPECT_EQ(d[2]->OdcinkiZal, (std::vector<int32_t>{0}));
  EXPECT_EQ(d[3]->RodzajZWTO, 1);
  EXPECT_EQ(d[3]->SygnalyZal, (std::vector<int32_t>{1}));
  EXPECT_EQ(d[4]->RodzajZWTOm, 1);
  EXPECT_EQ(d[4]->ZwrotniceMinus, (std::vector<int32_t>{0}));
  // Exactly one kind is set per definition. "*" is therefore stored as two entries and not as one
  // with two flags.
  for (const auto& x : d) EXPECT_EQ(x->RodzajZWTO + x->RodzajZWTOm + x->Rodzaj50 + x->Rodzaj100, 1);
}

TEST_F(Zaleznosci, DefSDH) {
  ASSERT_EQ(n.DefinicjeSDH.size(), 2u);  // "* *" is skipped
  // "*" stands for any signal and is stored as an empty list, so code that reads the list must not
  // take empty as no match.
  EXPECT_TRUE(n.DefinicjeSDH[0]->SygnalyOd.empty());
  EXPECT_EQ(n.DefinicjeSDH[0]->SygnalyDo, (std::vector<int32_t>{1}));
  EXPECT_EQ(n.DefinicjeSDH[0]->PredkoscOd, 100);
  EXPECT_EQ(n.DefinicjeSDH[0]->PredkoscDo, 40);
  EXPECT_EQ(n.DefinicjeSDH[1]->SygnalyOd, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(n.DefinicjeSDH[1]->PredkoscOd, 40);  // not a number
  EXPECT_EQ(n.DefinicjeSDH[1]->PredkoscDo, 0);
}

TEST(Zaleznosci2, DefinicjeWidzaTylkoWczesniejszeLinie) {
  Nastawnia n;
  // Two entries stand before the elements they name, and two more have the wrong number of tokens.
  // The first entry finds neither A nor Z1, since both come later.
  Wczytaj(n, {"defZwTO A Z1+", kSygn, "defOB Z1+ A", "defOB Z1+ A B", "defDo A 50", kZw});
  ASSERT_EQ(n.DefinicjeSygnDZ.size(), 1u);
  // The definition is kept even though its signal is unknown, so users of the list must be ready
  // for an index of -1.
  EXPECT_EQ(n.DefinicjeSygnDZ[0]->Sygnal, -1);
  ASSERT_EQ(n.DefinicjeZWOB.size(), 1u);  // the entries with another token count are skipped
  EXPECT_EQ(n.DefinicjeZWOB[0]->Zwrotnica, -1);
  // A was read before this entry and is found, while Z1, in the last line, is not.
  EXPECT_EQ(n.DefinicjeZWOB[0]->SygnalyZal, (std::vector<int32_t>{0}));
  EXPECT_EQ(Alarmy(n), (std::vector<std::string>{"Nierozpoznana nazwa sygnalizatora w defDo/defZwTO: A",
                                                 "Nierozpoznana zależność OB/Do/ZwTO: Z1+",
                                                 "Nierozpoznana nazwa zwrotnicy w defOB: Z1"}));
}

TEST(KluczNazwyWczytywania, SlotySSPWedlugOpcjiWielkosciLiter) {
  Nastawnia n;
  // With the option off, "a" finds A. No signal B exists, and the unknown name is left out without
  // an alarm being checked here.
  Wczytaj(n, {kSygn, "przsz S1 none 3 1 3 9 1 T1 none none none none none none none 0 a-B"});
  EXPECT_EQ(n.PrzejazdySz.at(0).WSSP[0].Od, (std::vector<int32_t>{0}));
  EXPECT_TRUE(n.PrzejazdySz.at(0).WSSP[0].Do.empty());

  Nastawnia m;
  // The last token of ekrany switches the case option on. Now "a" finds nothing, while the exact
  // "A" on the to side does.
  Wczytaj(m, {kSygn, "ekrany 1 1 0 0 64 37 16 0 0 0 1",
              "przsz S1 none 3 1 3 9 1 T1 none none none none none none none 0 a-B,A"});
  EXPECT_TRUE(m.PrzejazdySz.at(0).WSSP[0].Od.empty());
  EXPECT_EQ(m.PrzejazdySz.at(0).WSSP[0].Do, (std::vector<int32_t>{0}));

  // The option switched on between two crossings: the slots of each follow the option of their line.
  Nastawnia k;
  Wczytaj(k, {kSygn, "przsz S1 none 3 1 3 9 1 T1 none none none none none none none 0 a-*",
              "ekrany 1 1 0 0 64 37 16 0 0 0 1",
              "przsz S2 none 3 1 3 9 1 T1 none none none none none none none 0 a-A"});
  EXPECT_EQ(k.PrzejazdySz.at(0).WSSP[0].Od, (std::vector<int32_t>{0}));
  EXPECT_TRUE(k.PrzejazdySz.at(1).WSSP[0].Od.empty());
  // In the second crossing only the exact "A" is found. The first one keeps the index it got
  // earlier, so slots are not looked up again when the option changes.
  EXPECT_EQ(k.PrzejazdySz.at(1).WSSP[0].Do, (std::vector<int32_t>{0}));
}

TEST(StanPrzedWczytaniem, TabliceSaOproznianeAObiektyZostaja) {
  Nastawnia n;
  // One empty element is put into each of three lists to see which of them the loader clears.
  n.Obiekty.push_back({});
  n.Odcinki.push_back({});
  n.Obrazy.push_back({});
  n.WybranyObraz = 3;
  Wczytaj(n, {kOdc});
  EXPECT_EQ(n.Odcinki.size(), 1u);
  EXPECT_EQ(n.Odcinki[0].NazwaIT, "it1");
  EXPECT_TRUE(n.Obrazy.empty());
  // The object added by hand is still there, so loading twice into one core would add the second
  // layout's objects to the first's.
  EXPECT_EQ(n.Obiekty.size(), 1u);
  // The chosen screen goes back to -1, since its old index 3 would point into a list that has been
  // emptied.
  EXPECT_EQ(n.WybranyObraz, -1);
}

}  // namespace
