// What the loader records as alarms, and the faults that stop it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "common/sha256.h"
#include "wczytywanie_pomoc.h"

namespace {

// Feeds short layouts to the loader and compares the alarms they leave, the exceptions they cause
// and the digest taken of their text. Two tables drive the first part: one pairs lines with the
// alarms expected, the other pairs a fatal line with its message. An alarm lets loading go on to
// its last stage, while a fatal line ends it and keeps what was read before. The remaining tests
// pass whole texts or files, because line ends, a byte-order mark and size matter to the digest.
struct TPrzypadekAlarmu {
  const char* Opis;
  std::vector<std::string> Linie;
  std::vector<std::string> Alarmy;
};

// GoogleTest finds this by the argument's type and prints the description. Without it a failing
// case would be shown as raw bytes.
void PrintTo(const TPrzypadekAlarmu& p, std::ostream* os) { *os << p.Opis; }

class AlarmyWczytywania : public ::testing::TestWithParam<TPrzypadekAlarmu> {};

TEST_P(AlarmyWczytywania, TekstyAlarmow) {
  Nastawnia n;
  // Each case gets a new core object, so namesakes from one case cannot raise alarms in another.
  Wczytaj(n, GetParam().Linie);
  EXPECT_EQ(Alarmy(n), GetParam().Alarmy);
  EXPECT_EQ(n.EtapWczytywania, "inicjalizacja po wczytaniu");  // alarms never stop the loading
}

// Has the 24 tokens a signal needs. It stands above the table because objects in one source file
// are initialised in the order of their definitions, and the table copies this text.
const std::string kSygnA = "sygn A 1 5 2 5 3 5 1 1 1 1 1 2 none 0 0 0 0 0 0 0 0 0";

// Alarms are compared as a whole list, so their number and order count too, and an empty list
// means that none may appear. The points of a section run outer start, start, end, outer end: in
// "1 5 1 5 9 5 10 5" the first two are both (1,5), which gives the alarm for it1. An alarm about a
// section quotes its start point even when the end is at fault, as for it2.
const TPrzypadekAlarmu kAlarmy[] = {
    {"section whose start is its outer point",
     {"odc it1 none 1 5 1 5 9 5 10 5 0 0 0 160 160"},
     {"Nieprawidłowe współrzędne odc.: it1 (1,5)"}},
    {"section whose end is its outer point at the start",
     {"odc it2 none 0 5 1 5 0 5 10 5 0 0 0 160 160"},
     {"Nieprawidłowe współrzędne odc.: it2 (1,5)"}},
    {"section without a circuit name is not checked",
     {"odc none none 1 5 1 5 9 5 9 5 0 0 0 160 160"},
     {}},
    {"two switches of one name",
     {"zw a Z1 none none 4 5 5 5 6 5 6 4 100 40", "zw a Z1 none none 7 5 8 5 9 5 9 4 100 40"},
     {"Powtórzona nazwa zw./wk.: Z1"}},
    {"three switches of one name: one alarm per earlier namesake",
     {"zw a Z1 none none 4 5 5 5 6 5 6 4 100 40", "zw a Z1 none none 7 5 8 5 9 5 9 4 100 40",
      "zw a Z1 none none 10 5 11 5 12 5 12 4 100 40", "zw a z1 none none 13 5 14 5 15 5 15 4 100 40"},
     {"Powtórzona nazwa zw./wk.: Z1", "Powtórzona nazwa zw./wk.: Z1", "Powtórzona nazwa zw./wk.: Z1"}},
    {"switch whose position is a branch point",
     {"zw a Z1 none none 4 5 5 5 5 5 6 4 100 40"},
     {"Nieprawidłowe współrzędne zw./wk.: Z1"}},
    {"repeater whose point after is its position",
     {"sygn A 1 5 2 5 2 5 0 0 0 0 0 0 none 0 0 0 0 0 0 0 0 1 0 0 0"},
     {"Nieprawidłowe współrzędne powt.: A"}},
    {"two signals of one name, the second badly placed",
     {kSygnA, "sygn A 1 5 1 5 3 5 1 1 1 1 1 2 none 0 0 0 0 0 0 0 0 0"},
     {"Powtórzona nazwa sygn.: A", "Nieprawidłowe współrzędne sygn.: A"}},
    {"crossings with one name and one label",
     {"prz P1 km1 3 1 3 9", "prz P1 km1 4 1 4 9"},
     {"Powtórzona nazwa przej.: P1", "Powtórzona etykieta przej.: km1"}},
    {"crossings without a label are no namesakes",
     {"prz P1 none 3 1 3 9", "prz P2 NONE 4 1 4 9", "przsz S1 none 3 1 3 9 1", "przsz S2 none 4 1 4 9 1"},
     {}},
    {"SSP with one name and one label",
     {"przsz S1 km2 3 1 3 9 1", "przsz S1 km2 4 1 4 9 1"},
     {"Powtórzona nazwa przej. sz.: S1", "Powtórzona etykieta przej. sz.: km2"}},
    {"external PBL end with a partner",
     {"pbl KolBor/1 BorKol 18 20 2 0 Bk2 A Za Zw13 SZ1"},
     {"Blokada Eap zewnętrzna KolBor nie może mieć drugiego obiektu strzałki"}},
    {"dependency entries with unknown names and kinds",
     {kSygnA, "defOB Q+ A", "defDo X 75 Y", "defZwTO A Q-", "defSDH A,X Y 40 40", "defSDH * X 40 40"},
     {"Nierozpoznana nazwa zwrotnicy w defOB: Q", "Nierozpoznana nazwa sygnalizatora w defDo/defZwTO: X",
      "Nierozpoznany rodzaj defDo: 75", "Nierozpoznana zależność OB/Do/ZwTO: Y",
      "Nierozpoznana zależność OB/Do/ZwTO: Q-", "Nieprawidłowe semafory w defSDH: A,X Y",
      "Nieprawidłowe semafory w defSDH: * X"}},
    {"dependency pair whose list names nothing: the list is read once",
     {"zw a Z1 none none 4 5 5 5 6 5 6 4 100 40", "zw a Z2 none none 7 5 8 5 9 5 9 4 100 40",
      "defOB Z1/Z2+ Q"},
     {"Nierozpoznana zależność OB/Do/ZwTO: Q"}},
};

// ValuesIn copies the table, so adding a row above is enough to add a test.
INSTANTIATE_TEST_SUITE_P(Tabela, AlarmyWczytywania, ::testing::ValuesIn(kAlarmy));

struct TPrzypadekBledu {
  const char* Opis;
  std::string Linia;
  std::string Komunikat;
};

void PrintTo(const TPrzypadekBledu& p, std::ostream* os) { *os << p.Opis; }

// A second fixture class keeps the two tables apart, since a parameterised test is tied to the one
// parameter type of its class.
class BledyWczytywania : public ::testing::TestWithParam<TPrzypadekBledu> {};

// A fatal line stops the loading; what came before it stays, the stage names the line.
TEST_P(BledyWczytywania, PrzerywajaWczytywanie) {
  const auto& p = GetParam();
  Nastawnia n;
  try {
    // The fatal line stands between two sections. The first one has its end equal to its outer
    // end, (9,5), so it also raises an alarm; the last one must not be reached.
    Wczytaj(n, {"odc it1 none 0 5 1 5 9 5 9 5 0 0 0 160 160", p.Linia, "odc it2 none 0 5 1 5 9 5 10 5 0 0 0 160 160"});
    FAIL() << "no error";
  } catch (const EBladWczytywania& e) {
    EXPECT_EQ(e.what(), p.Komunikat);
  }
  // The stage quotes the fatal line in full, which is how the caller can tell the user where
  // loading stopped.
  EXPECT_EQ(n.EtapWczytywania, "wczytywanie \"" + p.Linia + "\"");
  // Asserted because the next line reads element 0. A size of 1 shows that neither the fatal line
  // nor the one after it added a section.
  ASSERT_EQ(n.Odcinki.size(), 1u);
  EXPECT_EQ(n.Odcinki[0].NazwaIT, "it1");
  // The alarm raised before the stop has to survive it.
  EXPECT_EQ(Alarmy(n), (std::vector<std::string>{"Nieprawidłowe współrzędne odc.: it1 (1,5)"}));
}

// Token counts include the keyword, so "obj 0 1" has 3. Numbers must be whole and use the complete
// token: "1.5", "9a" and "-2x" fail although each begins with digits or a sign and a digit. The
// last row fails by size, since 99999999999 is above 2147483647, the largest 32-bit value.
// Optional tokens at the end of a line are checked as strictly as the required ones once they are
// present.
const TPrzypadekBledu kBledy[] = {
    {"odc of 15 tokens", "odc a b 0 5 1 5 9 5 10 5 0 0 0 160",
     "Za mało elementów linii: 15 zamiast co najmniej 16"},
    {"odc with a coordinate that is no integer", "odc a b 0 5 1.5 5 9 5 10 5 0 0 0 160 160",
     "'1.5' nie jest prawidłową liczbą całkowitą"},
    {"odc with a time that is no integer", "odc a b 0 5 1 5 9 5 10 5 0 0 x 160 160",
     "'x' nie jest prawidłową liczbą całkowitą"},
    {"odc whose overview id is no integer", "odc a b 0 5 1 5 9 5 10 5 0 0 0 160 160 1 x",
     "'x' nie jest prawidłową liczbą całkowitą"},
    {"zw of 14 tokens", "zw a Z1 none none 4 5 5 5 6 5 6 4 100",
     "Za mało elementów linii: 14 zamiast co najmniej 15"},
    {"zw with a speed that is no integer", "zw a Z1 none none 4 5 5 5 6 5 6 4 100 v",
     "'v' nie jest prawidłową liczbą całkowitą"},
    {"zw whose shift is no integer", "zw a Z1 none none 4 5 5 5 6 5 6 4 100 40 0 0 0 y",
     "'y' nie jest prawidłową liczbą całkowitą"},
    {"sygn of 23 tokens", "sygn A 1 5 2 5 3 5 1 1 1 1 1 2 none 0 0 0 0 0 0 0 0",
     "Za mało elementów linii: 23 zamiast co najmniej 24"},
    {"sygn whose kind is no integer", "sygn A 1 5 2 5 3 5 1 1 1 1 1 2 none 0 typ 0 0 0 0 0 0 0",
     "'typ' nie jest prawidłową liczbą całkowitą"},
    {"repeater with a bad point", "sygn A 1 5 2 5 3 q 0 0 0 0 0 0 none 0 0 0 0 0 0 0 0 1",
     "'q' nie jest prawidłową liczbą całkowitą"},
    {"sygn whose braking speed is no integer", "sygn A 1 5 2 5 3 5 1 1 1 1 1 2 none 0 0 0 -2x 0 0 0 0 0",
     "'-2x' nie jest prawidłową liczbą całkowitą"},
    {"prz of 6 tokens", "prz P1 none 3 1 3", "Za mało elementów linii: 6 zamiast co najmniej 7"},
    {"prz whose road end is no integer", "prz P1 none 3 1 3 9a", "'9a' nie jest prawidłową liczbą całkowitą"},
    {"przsz of 7 tokens", "przsz S1 none 3 1 3 9", "Za mało elementów linii: 7 zamiast co najmniej 8"},
    {"przsz whose track count is no integer", "przsz S1 none 3 1 3 9 dwa",
     "'dwa' nie jest prawidłową liczbą całkowitą"},
    {"blin of 8 tokens", "blin A B S2 S1 5 6 2", "Za mało elementów linii: 8 zamiast co najmniej 9"},
    {"blin whose default state is no integer", "blin A B S2 S1 5 6 2 odjazd",
     "'odjazd' nie jest prawidłową liczbą całkowitą"},
    {"pbl of 11 tokens", "pbl A B 2 20 2 0 none Bk1 a b", "Za mało elementów linii: 11 zamiast co najmniej 12"},
    {"pbl whose orientation is no integer", "pbl A B 2 20 lewo 0 none Bk1 a b c",
     "'lewo' nie jest prawidłową liczbą całkowitą"},
    {"obj of 3 tokens", "obj 0 1", "Za mało elementów linii: 3 zamiast co najmniej 4"},
    {"obj whose kind is no integer", "obj tekst 1 2 x", "'tekst' nie jest prawidłową liczbą całkowitą"},
    {"ekrany of 4 tokens", "ekrany 1 1 0", "Za mało elementów linii: 4 zamiast co najmniej 5"},
    {"ekrany whose screen width is no integer", "ekrany 1 1 0 0 szer 37",
     "'szer' nie jest prawidłową liczbą całkowitą"},
    {"ekrany whose cell size is no integer", "ekrany 1 1 0 0 64 37 duzo 0 0 0",
     "'duzo' nie jest prawidłową liczbą całkowitą"},
    {"a number beyond 32 bits", "obj 0 1 99999999999 x", "'99999999999' nie jest prawidłową liczbą całkowitą"},
};

INSTANTIATE_TEST_SUITE_P(Tabela, BledyWczytywania, ::testing::ValuesIn(kBledy));

// A plain test beside the table: the table's cases carry the prefix Tabela/, so the two suites do
// not clash.
TEST(BledyWczytywania, PlikKtoregoNieMa) {
  Nastawnia n;
  EXPECT_THROW(WczytajPulpit(n, std::string(KVX_SOURCE_DIR) + "/examples/nie-ma-takiego.kvx"), EBladWczytywania);
  // The exception must come before anything is added to the model.
  EXPECT_TRUE(n.Odcinki.empty());
}

TEST(SkrotPulpitu, NiezaleznyOdKoncowLinii) {
  const std::string linie[] = {"odc it1 none 0 5 1 5 9 5 10 5 0 0 0 160 160", "czas 08:00:00"};
  // The reference form: each line closed by CR and LF, the last one included.
  const std::string crlf = linie[0] + "\r\n" + linie[1] + "\r\n";
  // The variants use CR LF, LF or CR alone, mix them, or leave out the last line end. All have to
  // give the digest of the reference form, so an unclosed last line counts as if it were closed.
  for (const std::string& tekst : {crlf, linie[0] + "\n" + linie[1] + "\n", linie[0] + "\r" + linie[1],
                                   linie[0] + "\n" + linie[1], linie[0] + "\r\n" + linie[1] + "\n",
                                   linie[0] + "\n" + linie[1] + "\r\n"}) {
    Nastawnia n;
    WczytajPulpitZTekstu(n, tekst);
    EXPECT_EQ(n.SkrotPulpitu, LiczSHA256(crlf));
  }
}

TEST(SkrotPulpitu, PustyPlikDajePustySkrotIPustyModel) {
  Nastawnia n;
  WczytajPulpitZTekstu(n, "");
  // A text without lines leaves the digest as an empty string. It is not the SHA-256 of zero
  // bytes, so a caller can tell "nothing read" by empty().
  EXPECT_EQ(n.SkrotPulpitu, "");
  EXPECT_TRUE(n.Odcinki.empty() && n.Sygnaly.empty() && n.Obiekty.empty());
  EXPECT_EQ(Alarmy(n), std::vector<std::string>{});
}

TEST(SkrotPulpitu, PustaLiniaLiczySieDoSkrotu) {
  Nastawnia n;
  // One line end makes one empty line. It is hashed in the CR LF form, so this text differs from
  // an empty file.
  WczytajPulpitZTekstu(n, "\n");
  EXPECT_EQ(n.SkrotPulpitu, LiczSHA256("\r\n"));
}

// A byte-order mark in front does not hide the first keyword, yet the digest keeps it.
TEST(ZnacznikKolejnosciBajtow, PomijanyPrzyCzytaniuAleWSkrocie) {
  const std::string linia = "czas 10:00:00";
  Nastawnia n;
  // The three bytes are the UTF-8 byte-order mark.
  WczytajPulpitZTekstu(n, "\xEF\xBB\xBF" + linia + "\r\n");
  // The time is kept as a fraction of a day: 10 hours are 10/24. A mark left on the keyword would
  // make the line unknown, and the value would not be set.
  EXPECT_DOUBLE_EQ(n.CzasSymulacji, 10.0 / 24.0);
  EXPECT_EQ(n.SkrotPulpitu, LiczSHA256("\xEF\xBB\xBF" + linia + "\r\n"));
}

TEST(WczytajPulpit, CzytaPlikZDysku) {
  const std::string sciezka = ::testing::TempDir() + "wczytywanie_test.kvx";
  {
    // Binary mode keeps the single LF on every platform, and the inner block closes the file
    // before it is read.
    std::ofstream plik(sciezka, std::ios::binary);
    plik << "odc it1 none 0 5 1 5 9 5 10 5 0 0 0 160 160\n";
  }
  Nastawnia n;
  WczytajPulpit(n, sciezka);
  EXPECT_EQ(n.Odcinki.size(), 1u);
  // The file ends its line with LF alone, yet the digest is that of the CR LF form, as for text
  // held in memory.
  EXPECT_EQ(n.SkrotPulpitu, LiczSHA256("odc it1 none 0 5 1 5 9 5 10 5 0 0 0 160 160\r\n"));
  std::remove(sciezka.c_str());
}

}  // namespace

namespace {

// A file large enough to have its digest taken beside the reading of its lines.
std::string DuzyPlik(const std::string& ostatnia) {
  std::string tekst = "\xEF\xBB\xBF";
  // The lines have 43 characters plus the digits of their number. For 0 to 5999 that makes 258000
  // + 22890 = 280890 bytes, which is above the 262144 that the first test below asks for.
  for (int i = 0; i < 6000; ++i) {
    tekst += "odc it" + std::to_string(i) + " none 0 5 1 5 9 5 10 5 0 0 0 160 160\n";
  }
  return tekst + ostatnia + "\n";
}

// Puts a CR before each LF. The text passed in must have no CR of its own, or the result would
// hold two in a row.
std::string SkrotCrLf(const std::string& tekst) {
  std::string crlf;
  for (char c : tekst) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return LiczSHA256(crlf);
}

TEST(DuzyPlikPulpitu, SkrotIOdcinkiJakWMalym) {
  const std::string tekst = DuzyPlik("czas 01:00:00");
  // 256 << 10 is 262144 bytes. If the text were shortened below that, the tests would pass without
  // covering large files, so the size is asserted first.
  ASSERT_GE(tekst.size(), 256u << 10);
  Nastawnia n;
  WczytajLiniePulpitu(n, tekst);  // the linking of 6000 loose sections is not what is tested here
  EXPECT_EQ(n.Odcinki.size(), 6000u);
  EXPECT_EQ(n.Odcinki[0].NazwaIT, "it0");  // the byte-order mark is no part of the keyword
  // Computed here in one simple pass, so it does not share the way the loader handles large texts.
  EXPECT_EQ(n.SkrotPulpitu, SkrotCrLf(tekst));
}

TEST(DuzyPlikPulpitu, BladWOstatniejLiniiZostawiaSkrot) {
  const std::string tekst = DuzyPlik("obj 0 1");
  Nastawnia n;
  // The line has 3 tokens where 4 are needed, so loading fails only after all 6000 sections have
  // been read.
  EXPECT_THROW(WczytajLiniePulpitu(n, tekst), EBladWczytywania);
  EXPECT_EQ(n.Odcinki.size(), 6000u);
  EXPECT_EQ(n.EtapWczytywania, "wczytywanie \"obj 0 1\"");
  // The digest has to be complete even when an exception leaves the loader, and it covers the
  // fatal line as well.
  EXPECT_EQ(n.SkrotPulpitu, SkrotCrLf(tekst));
}

}  // namespace
