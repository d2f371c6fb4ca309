#include "interlocking/utwierdzenia.h"

#include "model/nastawnia.h"

void ObsluzUtwierdzenie(Nastawnia& /*n*/, int32_t /*element*/, int32_t /*kierunek*/, bool /*utwierdzeniePoc*/,
                        bool /*utwierdzenieMan*/, bool /*zwolnienieCzasowe*/, bool /*anulowanieZwolnienia*/,
                        bool /*utwierdzenieZaleznoscia*/, bool /*natychmiastowe*/, int32_t /*rodzajStartu*/,
                        bool /*oznaczenieSm*/) {}

bool SprawdzWarunkiPrzebiegu(Nastawnia& /*n*/, const std::string& /*start*/, const std::string& /*koniec*/,
                             bool /*pociagowy*/, bool /*manewrowy*/, bool /*automatyczny*/, bool /*utwierdzony*/,
                             int32_t& predkoscPrzebiegu, int32_t& predkoscNastepnego, bool& torLewy,
                             bool& wolnoPoSzybkim, int32_t& nastepnySygnal) {
  predkoscPrzebiegu = 160;
  predkoscNastepnego = 0;
  torLewy = wolnoPoSzybkim = false;
  nastepnySygnal = -1;
  return false;
}

bool SprawdzPrzebiegOdSygnalu(Nastawnia& n, const std::string& start, const std::string& koniec, bool pociagowy,
                              bool manewrowy, bool automatyczny, bool utwierdzony, int32_t& predkoscPrzebiegu,
                              int32_t& predkoscNastepnego, bool& torLewy, bool& wolnoPoSzybkim) {
  int32_t nastepny = -1;
  return SprawdzWarunkiPrzebiegu(n, start, koniec, pociagowy, manewrowy, automatyczny, utwierdzony,
                                 predkoscPrzebiegu, predkoscNastepnego, torLewy, wolnoPoSzybkim, nastepny);
}

void PowiazElementy(Nastawnia& /*n*/, const std::string& /*biezacy*/, const std::string& /*poprzedni*/) {}

bool SprawdzPareElementow(const Nastawnia& n, const TParaElementow& para) {
  for (int i = 0; i < 4; i += 2) {
    if (const int32_t o = para[i]; o >= 0 && o < int32_t(n.Odcinki.size())) {
      const TOdcinek& e = n.Odcinki[o];
      if (!e.NumerPociagu.empty() || e.UtwierdzonyPoc || e.UtwierdzonyMan) return false;
    }
    if (const int32_t z = para[i + 1]; z >= 0 && z < int32_t(n.ZwrotniceWk.size())) {
      const TZwWk& e = n.ZwrotniceWk[z];
      if (e.UtwierdzonaPoc || e.UtwierdzonaMan) return false;
    }
  }
  return true;
}

void WyczyscPareElementow(TParaElementow& para) { para = {-1, -1, -1, -1}; }

int32_t LiczCzasZwolnienia(bool natychmiastowe, bool pociagowy, bool pociagObecny) {
  if (natychmiastowe || !pociagObecny) return 1;
  return pociagowy ? 90000 : 15000;
}

void PrzeliczZablokowania(Nastawnia& /*n*/) {}
