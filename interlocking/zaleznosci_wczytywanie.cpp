// Reading the dependency entries of the layout into their definition objects.
#include <algorithm>
#include <string>

#include "common/tokenizer_pulpitu.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "model/indeks_nazw.h"
#include "model/nastawnia.h"
#include "model/wczytywanie.h"

namespace {

// Appends every element of the name to `cel`; false when there is none.
bool Dopisz(std::vector<int32_t>& cel, const TIndeksNazw& indeks, std::string_view nazwa) {
  // One name may belong to several elements, so success is judged by the growth of the list.
  const size_t przed = cel.size();
  indeks.DlaKazdego(nazwa, [&](int32_t i) { cel.push_back(i); });
  return cel.size() > przed;
}

// The signals named in a list, in array order, each once.
std::vector<int32_t> SygnalyListy(const TNazwyElementow& nazwy, std::string_view lista) {
  std::vector<int32_t> wynik;
  DlaKazdejPozycji(lista, [&](std::string_view nazwa) { Dopisz(wynik, nazwy.Sygnaly, nazwa); });
  // Sorting must precede unique, which removes only adjacent duplicates. Unknown names add nothing
  // and raise no alarm here.
  std::sort(wynik.begin(), wynik.end());
  wynik.erase(std::unique(wynik.begin(), wynik.end()), wynik.end());
  return wynik;
}

}  // namespace

void TDefDodZal::WczytajListe(Nastawnia& n, const TNazwyElementow& nazwy, std::string_view lista) {
  DlaKazdejPozycji(lista, [&](std::string_view pozycja) {
    // Reading the last character requires a non-empty item.
    const char ostatni = pozycja.back();
    // If no switch bears the name before the sign, the whole text is tried below: "5+" is first
    // switch "5" in plus, then an element called "5+".
    if ((ostatni == '+' || ostatni == '-') &&
        Dopisz(ostatni == '+' ? ZwrotnicePlus : ZwrotniceMinus, nazwy.Zwrotnice,
               pozycja.substr(0, pozycja.size() - 1))) {
      return;
    }
    // The chain stops at the first kind that knows the name, so a name shared by a section and a
    // signal adds only the section.
    if (!Dopisz(OdcinkiZal, nazwy.Odcinki, pozycja) && !Dopisz(SygnalyZal, nazwy.Sygnaly, pozycja) &&
        !Dopisz(PrzejazdyZal, nazwy.Przejazdy, pozycja)) {
      AlarmWczytywania(n, "Nierozpoznana zależność OB/Do/ZwTO: " + std::string(pozycja));
    }
  });
}

void TDefZWOB::Wczytaj(Nastawnia& n, const TNazwyElementow& nazwy, std::string_view naglowek) {
  struct TPrzyrostek {
    std::string_view Tekst;
    uint8_t Plus, Minus, Poc, Man;
  };
  // For example "12-M" gives switch "12", minus, shunting only, while "12+" gives plus for both
  // kinds.
  static constexpr TPrzyrostek kPrzyrostki[] = {
      {"+P", 1, 0, 1, 0}, {"-P", 0, 1, 1, 0}, {"+M", 1, 0, 0, 1},
      {"-M", 0, 1, 0, 1}, {"+", 1, 0, 1, 1},  {"-", 0, 1, 1, 1},
  };
  // Without a known suffix the whole head is the name and all flags stay 0, so the entry matches
  // no query.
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
  const int32_t zwrotnica = nazwy.Zwrotnice.Pierwszy(nazwa);
  if (zwrotnica < 0) {
    AlarmWczytywania(n, "Nierozpoznana nazwa zwrotnicy w defOB: " + std::string(nazwa));
  } else {
    Zwrotnica = zwrotnica;
  }
}

void TDefSygnDZ::Wczytaj(Nastawnia& n, const TNazwyElementow& nazwy, std::string_view sygnal,
                         std::string_view rodzaj) {
  const int32_t pierwszy = nazwy.Sygnaly.Pierwszy(sygnal);
  if (pierwszy < 0) {
    AlarmWczytywania(n, "Nierozpoznana nazwa sygnalizatora w defDo/defZwTO: " + std::string(sygnal));
  } else {
    Sygnal = pierwszy;
  }
  // Whole texts are compared, so "ZWTOm" does not also count as "ZWTO" and at most one flag is
  // set. The kind is read even after an unknown signal, so one entry can raise both alarms.
  RodzajZWTO = rodzaj == "ZWTO";
  RodzajZWTOm = rodzaj == "ZWTOm";
  Rodzaj50 = rodzaj == "50";
  Rodzaj100 = rodzaj == "100";
  if (!(RodzajZWTO || RodzajZWTOm || Rodzaj50 || Rodzaj100)) {
    AlarmWczytywania(n, "Nierozpoznany rodzaj defDo: " + std::string(rodzaj));
  }
}

void TDefSDH::Wczytaj(Nastawnia& n, const TNazwyElementow& nazwy, std::string_view od, std::string_view do_) {
  bool blad = false;
  if (od != "*") {
    SygnalyOd = SygnalyListy(nazwy, od);
    // An empty list means any signal, so a list of names that resolves to nothing has to be
    // reported here.
    blad |= SygnalyOd.empty();
  }
  if (do_ != "*") {
    SygnalyDo = SygnalyListy(nazwy, do_);
    blad |= SygnalyDo.empty();
  }
  // With "*" on both sides the entry names no signal at all, which is reported as well.
  if (blad || (SygnalyOd.empty() && SygnalyDo.empty())) {
    AlarmWczytywania(n, "Nieprawidłowe semafory w defSDH: " + std::string(od) + " " + std::string(do_));
  }
}
