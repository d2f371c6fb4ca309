// Layout files made to hurt: floods of alarms and lines far longer than any station writes. The load
// answers them with a bounded recorder and messages an operator can read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wczytywanie_pomoc.h"

namespace {

// k signals of one name (each at its own place, so that no other alarm comes).
std::vector<std::string> SygnalyJednejNazwy(int k) {
  std::vector<std::string> linie;
  for (int i = 0; i < k; ++i) {
    const std::string y = std::to_string(i);
    linie.push_back("sygn X 1 " + y + " 2 " + y + " 3 " + y + " 1 1 1 1 1 2 none 0 0 0 0 0 0 0 0 0");
  }
  return linie;
}

// Each signal raises one alarm per earlier namesake: k of them raise k(k-1)/2. The first thousand are
// recorded as they come, the rest as one alarm with their number.
TEST(PowodzAlarmow, AfterAThousandAlarmsTheRestAreCountedInOne) {
  struct Przypadek {
    int Sygnalow;
    size_t Zapisanych;
    const char* Podsumowanie;  // nullptr: none
  } przypadki[] = {
      {3, 3, nullptr},
      {45, 990, nullptr},
      {46, 1000, "Pominięto dalsze alarmy wczytywania: 35"},
      {200, 1000, "Pominięto dalsze alarmy wczytywania: 18900"},
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia n;
    Wczytaj(n, SygnalyJednejNazwy(p.Sygnalow));
    std::vector<std::string> oczekiwane(p.Zapisanych, "Powtórzona nazwa sygn.: X");
    if (p.Podsumowanie) oczekiwane.push_back(p.Podsumowanie);
    EXPECT_EQ(Alarmy(n), oczekiwane) << p.Sygnalow;
    EXPECT_EQ(n.Sygnaly.size(), size_t(p.Sygnalow));  // every signal is read all the same
  }
}

// A dependency entry whose list names nothing known raises one alarm per item: one line of them is
// bounded the same way, and counts towards the bound with the alarms of the other lines.
TEST(PowodzAlarmow, ADependencyListOfUnknownNamesIsBoundedToo) {
  std::string lista = "a0";
  for (int i = 1; i < 1500; ++i) lista += ",a" + std::to_string(i);
  Nastawnia n;
  std::vector<std::string> linie = SygnalyJednejNazwy(3);  // three alarms first
  linie.push_back("defOB Q+ " + lista);                    // one for Q, then one per item
  Wczytaj(n, linie);
  const std::vector<std::string> a = Alarmy(n);
  ASSERT_EQ(a.size(), 1001u);
  EXPECT_EQ(a[3], "Nierozpoznana nazwa zwrotnicy w defOB: Q");
  EXPECT_EQ(a[4], "Nierozpoznana zależność OB/Do/ZwTO: a0");
  EXPECT_EQ(a[999], "Nierozpoznana zależność OB/Do/ZwTO: a995");
  EXPECT_EQ(a[1000], "Pominięto dalsze alarmy wczytywania: 504");
}

// A fatal error is not allowed to lose the count either.
TEST(PowodzAlarmow, TheCountIsRecordedWhenALaterLineFails) {
  Nastawnia n;
  std::vector<std::string> linie = SygnalyJednejNazwy(46);
  linie.push_back("odc a b 0 5 1 5");
  EXPECT_THROW(Wczytaj(n, linie), EBladWczytywania);
  const std::vector<std::string> a = Alarmy(n);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a.back(), "Pominięto dalsze alarmy wczytywania: 35");
}

// The faulty line is quoted with its first 200 bytes at most, cut before a character that would not
// fit whole; the message of the fault stays as it is, and a faulty number is quoted the same way.
TEST(DlugaLinia, TheStageQuotesTheFirst200BytesOfTheLine) {
  const std::string dlugi(1 << 20, 'x');
  const std::string poczatek = "odc a \"";  // an unclosed quote: the rest of the line is one token
  const std::string litery = std::string(193 - 1, 'y') + "ą";  // "ą" takes bytes 200 and 201
  struct Przypadek {
    const char* Opis;
    std::string Linia;
    std::string Cytat;
    std::string Komunikat;
  } przypadki[] = {
      {"a megabyte line with an unclosed quote", poczatek + dlugi, poczatek + std::string(193, 'x') + "...",
       "Za mało elementów linii: 3 zamiast co najmniej 16"},
      {"a cut that would split a character", poczatek + litery + dlugi, poczatek + std::string(192, 'y') + "...",
       "Za mało elementów linii: 3 zamiast co najmniej 16"},
      {"a line of 200 bytes is quoted whole", "odc " + std::string(196, 'z'), "odc " + std::string(196, 'z'),
       "Za mało elementów linii: 2 zamiast co najmniej 16"},
      {"a megabyte number", "odc a b " + dlugi + " 5 1 5 9 5 10 5 0 0 0 160 160",
       "odc a b " + std::string(192, 'x') + "...", "'" + std::string(200, 'x') + "...' nie jest prawidłową liczbą całkowitą"},
  };
  for (const Przypadek& p : przypadki) {
    Nastawnia n;
    try {
      Wczytaj(n, {p.Linia});
      ADD_FAILURE() << p.Opis << ": no error";
    } catch (const EBladWczytywania& e) {
      EXPECT_EQ(e.what(), p.Komunikat) << p.Opis;
    }
    EXPECT_EQ(n.EtapWczytywania, "wczytywanie \"" + p.Cytat + "\"") << p.Opis;
  }
}

}  // namespace

// An SSP switch-on slot that names one name over and over, in several spellings of its key, takes each
// signal of that name once, in array order, however many signals share the name: the list's length
// and the signals' number no longer multiply into the slot's work and memory.
TEST(PowtarzanaNazwa, AnSspSlotTakesEachSignalOfANameOnce) {
  std::vector<std::string> linie = SygnalyJednejNazwy(300);
  linie.push_back("sygn Y 1 900 2 900 3 900 1 1 1 1 1 2 none 0 0 0 0 0 0 0 0 0");
  std::string od, do_;
  for (int i = 0; i < 20000; ++i) od += i % 2 ? "X," : "x,";
  for (int i = 0; i < 20000; ++i) do_ += "y,X,";
  linie.push_back("przsz P km 1 1 1 9 1 none none none none none none none none 0 " + od + "-" + do_);
  Nastawnia n;
  Wczytaj(n, linie);
  ASSERT_EQ(n.PrzejazdySz.size(), 1u);
  std::vector<int32_t> wszystkie(301);
  for (int32_t i = 0; i < 301; ++i) wszystkie[size_t(i)] = i;
  const std::vector<int32_t> iksy(wszystkie.begin(), wszystkie.end() - 1);
  EXPECT_EQ(n.PrzejazdySz[0].WSSP[0].Od, iksy);
  EXPECT_EQ(n.PrzejazdySz[0].WSSP[0].Do, wszystkie);
}

// The switch checks of the linking raise their alarms under the load's bound too: a file of many
// mismatched couplings (one alarm per pair) records the first ones after the load's own, then one alarm
// with the number left out.
TEST(PowodzAlarmow, TheLinkingsCouplingAlarmsShareTheBound) {
  std::vector<std::string> linie = SygnalyJednejNazwy(3);  // three alarms first
  for (int i = 0; i < 1100; ++i) {
    const std::string y = std::to_string(10 * i), y1 = std::to_string(10 * i + 1), k = std::to_string(i);
    linie.push_back("zw none A" + k + " B" + k + " none 1 " + y + " 2 " + y + " 3 " + y + " 3 " + y1 + " 100 40");
    linie.push_back("zw none B" + k + " X none 5 " + y + " 6 " + y + " 7 " + y + " 7 " + y1 + " 100 40");
  }
  Nastawnia n;
  Wczytaj(n, linie);
  const std::vector<std::string> a = Alarmy(n);
  ASSERT_EQ(a.size(), 1001u);
  EXPECT_EQ(a[2], "Powtórzona nazwa sygn.: X");
  EXPECT_EQ(a[3], "Niezgodne sprzężenie zwr./Wk A0/B0");
  EXPECT_EQ(a[999], "Niezgodne sprzężenie zwr./Wk A996/B996");
  EXPECT_EQ(a[1000], "Pominięto dalsze alarmy wczytywania: 103");
}
