// The fixture of the object-command tests: a core object with a confirmed link, fake platform services,
// a confirmation that answers as told and remembers what it was asked, and small element builders.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/polecenia.h"
#include "model/nastawnia.h"
#include "tests/console/uslugi_testowe.h"

namespace obiekty_test {

// Answers every question with Odpowiedz; remembers each question's text and runs Wewnatrz while the
// question is open (a step or a command under the dialog).
class PotwierdzenieTestowe : public IPotwierdzenie {
 public:
  bool Odpowiedz = true;
  std::vector<std::string> Pytania;
  std::function<void()> Wewnatrz;
  void PokazModalnie(TStanPotwierdzenia& stan) override {
    Pytania.push_back(stan.Polecenie);
    if (Wewnatrz) Wewnatrz();
    stan.Potwierdzone = Odpowiedz;
  }
};

struct Obiekty : ::testing::Test {
  Nastawnia n;
  ZegarTestowy zegar;
  KlawiaturaTestowa klawiatura;
  PotwierdzenieTestowe potwierdzenie;

  void SetUp() override {
    n.Uslugi.Zegar = &zegar;
    n.Uslugi.Klawiatura = &klawiatura;
    n.Uslugi.Potwierdzenie = &potwierdzenie;
    n.BrakTransmisji = 0;
    n.GeneratorMeldunkow = 1;  // orders are recorded as given and answered by the test mode
  }

  // A pane without the two time stamps: "P W1 pociag", "I ...".
  static std::vector<std::string> BezCzasu(const std::vector<std::string>& pane) {
    std::vector<std::string> w;
    for (const std::string& l : pane) w.push_back(l.substr(l.find(") ") + 2));
    return w;
  }
  std::vector<std::string> Wpisy() const { return BezCzasu(n.memLogInfo); }
  // The orders sent, in the words they were recorded.
  std::vector<std::string> Rozkazy() const {
    std::vector<std::string> w;
    for (const std::string& l : BezCzasu(n.memLogRoz)) w.push_back(l.substr(2));
    return w;
  }
  void Czysc() {
    n.memLogInfo.clear();
    n.memLogRoz.clear();
    n.memLogAlarmy.clear();
    n.AlarmyNiepotwierdzone = 0;
    potwierdzenie.Pytania.clear();
  }
  bool Wykonaj(const std::string& tekst, TZrodloPolecenia z = TZrodloPolecenia::Operator) {
    return WykonajPolecenie(n, tekst, false, z);
  }

  int32_t Odcinek(const std::string& it, const std::string& tor = "1") {
    TOdcinek o;
    o.NazwaIT = it;
    o.NazwaToru = tor;
    n.Odcinki.push_back(o);
    return int32_t(n.Odcinki.size()) - 1;
  }
  int32_t Zwrotnica(const std::string& nazwa, const std::string& it, int32_t vplus = 100, int32_t vminus = 40) {
    TZwWk z;
    z.Nazwa = nazwa;
    z.NazwaIT = it;
    z.Vplus = vplus;
    z.Vminus = vminus;
    z.Wykolejnica = vminus == 0;
    n.ZwrotniceWk.push_back(z);
    return int32_t(n.ZwrotniceWk.size()) - 1;
  }
  int32_t Sygnal(const std::string& nazwa) {
    TSygn s;
    s.Nazwa = nazwa;
    s.StartPoc = s.StartMan = s.KoniecPoc = s.KoniecMan = 1;
    n.Sygnaly.push_back(s);
    return int32_t(n.Sygnaly.size()) - 1;
  }
};

using Linie = std::vector<std::string>;

}  // namespace obiekty_test
