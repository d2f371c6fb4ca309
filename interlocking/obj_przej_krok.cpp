#include "interlocking/obj_przej.h"

#include <algorithm>

#include "link/rozkazy.h"
#include "model/nastawnia.h"

namespace {
constexpr int32_t OpoznienieRogatek = 13000;  // ms the road signals warn before the barriers come down
}  // namespace

void TObjPrzej::Krok(Nastawnia& n, int32_t dt) {
  Odliczanie = std::max(0, Odliczanie - std::max(dt, 0));
  // The name is copied: an order may run code that touches the owning list.
  const std::string nz = Nazwa;
  if (ZadanieZamkniecia) {
    if (OtwieranieStartowe) {
      // No closing order has ever gone to these devices: the road users get their full warning.
      OtwieranieStartowe = false;
      ZamykanieSD = ZamykanieRgP = ZamykanieRgL = false;
    }
    if (MaSD && !ZamykanieSD) {
      ZamykanieSD = true;
      Odliczanie = OpoznienieRogatek;
      WyslijRozkaz(n, nz + "_SD:zamykaj");
    }
    if (MaRgP && !ZamykanieRgP && Odliczanie == 0) {
      ZamykanieRgP = true;
      WyslijRozkaz(n, nz + "_RgP:zamykaj");
    }
    if (MaRgL && !ZamykanieRgL && Odliczanie == 0 && (ZamknietyRgP || !MaRgP)) {
      ZamykanieRgL = true;
      WyslijRozkaz(n, nz + "_RgL:zamykaj");
    }
    return;
  }
  if (MaSD && ZamykanieSD && (OtwartyRgP || !MaRgP) && (OtwartyRgL || !MaRgL)) {
    ZamykanieSD = false;
    OtwieranieStartowe = false;
    Odliczanie = 0;
    WyslijRozkaz(n, nz + "_SD:otwieraj");
  }
  if (MaRgP && ZamykanieRgP) {
    ZamykanieRgP = false;
    WyslijRozkaz(n, nz + "_RgP:otwieraj");
  }
  if (MaRgL && ZamykanieRgL) {
    ZamykanieRgL = false;
    WyslijRozkaz(n, nz + "_RgL:otwieraj");
  }
}

void TObjPrzej::UstawStanPrzejazdu(Nastawnia& n) {
  Zamkniety = (ZamknietySD || !MaSD) && (ZamknietyRgP || !MaRgP) && (ZamknietyRgL || !MaRgL);
  Otwarty = (OtwartySD || !MaSD) && (OtwartyRgP || !MaRgP) && (OtwartyRgL || !MaRgL);
  if (Zamkniety == ZamknietyPoprz && Otwarty == OtwartyPoprz) return;
  ZamknietyPoprz = Zamkniety;
  OtwartyPoprz = Otwarty;
  // The feedback countdown stops only once the crossing is wholly closed or wholly open: a barrier stuck
  // half-way (an intermediate report) must still raise the alarm when the time runs out.
  const bool koncowy = Zamkniety || Otwarty;
  auto kopiuj = [&](auto& p) {
    p.Zamkniety = Zamkniety;
    p.Otwarty = Otwarty;
    if (koncowy) p.CzasKontroli = 0;
  };
  if (IndeksPrzejazdu >= 0) {
    if (size_t(IndeksPrzejazdu) < n.Przejazdy.size()) kopiuj(n.Przejazdy[size_t(IndeksPrzejazdu)]);
  } else if (IndeksPrzejazduSz >= 0 && size_t(IndeksPrzejazduSz) < n.PrzejazdySz.size()) {
    kopiuj(n.PrzejazdySz[size_t(IndeksPrzejazduSz)]);
  } else {
    return;
  }
  n.ZadanieRysowania = 1;
}
