// Reading the dependency entries of the layout into their definition objects.
#include <algorithm>
#include <string>

#include "console/rejestrator.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "model/indeks_nazw.h"
#include "model/nastawnia.h"

namespace {

// Calls f on every non-empty item of a comma list.
template <typename F>
void DlaKazdejPozycji(std::string_view lista, F&& f) {
  size_t poczatek = 0;
  while (poczatek <= lista.size()) {
    size_t koniec = lista.find(',', poczatek);
    if (koniec == std::string_view::npos) koniec = lista.size();
    if (koniec > poczatek) f(lista.substr(poczatek, koniec - poczatek));
    poczatek = koniec + 1;
  }
}

void Dopisz(std::vector<int32_t>& cel, const std::vector<int32_t>& zrodlo) {
  cel.insert(cel.end(), zrodlo.begin(), zrodlo.end());
}

// The signals named in a list, in array order, each once.
std::vector<int32_t> SygnalyListy(const TIndeksNazw& nazwy, std::string_view lista) {
  std::vector<int32_t> wynik;
  DlaKazdejPozycji(lista, [&](std::string_view nazwa) {
    Dopisz(wynik, TIndeksNazw::Znajdz(nazwy.SygnalyWgNazwy, nazwa));
  });
  std::sort(wynik.begin(), wynik.end());
  wynik.erase(std::unique(wynik.begin(), wynik.end()), wynik.end());
  return wynik;
}

}  // namespace

void TDefDodZal::WczytajListe(Nastawnia& n, const TIndeksNazw& nazwy, std::string_view lista) {
  DlaKazdejPozycji(lista, [&](std::string_view pozycja) {
    const char ostatni = pozycja.back();
    if (ostatni == '+' || ostatni == '-') {
      const auto& zwrotnice = TIndeksNazw::Znajdz(nazwy.ZwrotniceWgNazwy, pozycja.substr(0, pozycja.size() - 1));
      if (!zwrotnice.empty()) {
        Dopisz(ostatni == '+' ? ZwrotnicePlus : ZwrotniceMinus, zwrotnice);
        return;
      }
    }
    if (const auto& l = TIndeksNazw::Znajdz(nazwy.OdcinkiWgNazwyIT, pozycja); !l.empty()) {
      Dopisz(OdcinkiZal, l);
    } else if (const auto& s = TIndeksNazw::Znajdz(nazwy.SygnalyWgNazwy, pozycja); !s.empty()) {
      Dopisz(SygnalyZal, s);
    } else if (const auto& p = TIndeksNazw::Znajdz(nazwy.PrzejazdyWgNazwy, pozycja); !p.empty()) {
      Dopisz(PrzejazdyZal, p);
    } else {
      Loguj(n, 'A', "Nierozpoznana zależność OB/Do/ZwTO: " + std::string(pozycja));
    }
  });
}

void TDefZWOB::Wczytaj(Nastawnia& n, const TIndeksNazw& nazwy, std::string_view naglowek) {
  struct TPrzyrostek {
    std::string_view Tekst;
    uint8_t Plus, Minus, Poc, Man;
  };
  static constexpr TPrzyrostek kPrzyrostki[] = {
      {"+P", 1, 0, 1, 0}, {"-P", 0, 1, 1, 0}, {"+M", 1, 0, 0, 1},
      {"-M", 0, 1, 0, 1}, {"+", 1, 0, 1, 1},  {"-", 0, 1, 1, 1},
  };
  std::string_view nazwa = naglowek;
  for (const auto& p : kPrzyrostki) {
    if (naglowek.size() >= p.Tekst.size() && naglowek.ends_with(p.Tekst)) {
      nazwa = naglowek.substr(0, naglowek.size() - p.Tekst.size());
      WPlus = p.Plus;
      WMinus = p.Minus;
      DlaPociagowych = p.Poc;
      DlaManewrowych = p.Man;
      break;
    }
  }
  const auto& zwrotnice = TIndeksNazw::Znajdz(nazwy.ZwrotniceWgNazwy, nazwa);
  if (zwrotnice.empty()) {
    Loguj(n, 'A', "Nierozpoznana nazwa zwrotnicy w defOB: " + std::string(nazwa));
  } else {
    Zwrotnica = zwrotnice.front();
  }
}

void TDefSygnDZ::Wczytaj(Nastawnia& n, const TIndeksNazw& nazwy, std::string_view sygnal,
                         std::string_view rodzaj) {
  const auto& sygnaly = TIndeksNazw::Znajdz(nazwy.SygnalyWgNazwy, sygnal);
  if (sygnaly.empty()) {
    Loguj(n, 'A', "Nierozpoznana nazwa sygnalizatora w defDo/defZwTO: " + std::string(sygnal));
  } else {
    Sygnal = sygnaly.front();
  }
  RodzajZWTO = rodzaj == "ZWTO";
  RodzajZWTOm = rodzaj == "ZWTOm";
  Rodzaj50 = rodzaj == "50";
  Rodzaj100 = rodzaj == "100";
  if (!(RodzajZWTO || RodzajZWTOm || Rodzaj50 || Rodzaj100)) {
    Loguj(n, 'A', "Nierozpoznany rodzaj defDo: " + std::string(rodzaj));
  }
}

void TDefSDH::Wczytaj(Nastawnia& n, const TIndeksNazw& nazwy, std::string_view od, std::string_view do_) {
  bool blad = false;
  if (od != "*") {
    SygnalyOd = SygnalyListy(nazwy, od);
    blad |= SygnalyOd.empty();
  }
  if (do_ != "*") {
    SygnalyDo = SygnalyListy(nazwy, do_);
    blad |= SygnalyDo.empty();
  }
  if (blad || (SygnalyOd.empty() && SygnalyDo.empty())) {
    Loguj(n, 'A', "Nieprawidłowe semafory w defSDH: " + std::string(od) + " " + std::string(do_));
  }
}
