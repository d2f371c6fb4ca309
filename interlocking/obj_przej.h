// The crossing device object, one per station crossing and per SSP; owned by ObiektyPrzej. In the TD2
// mode it orders the road signals (SD) and the two barriers (RgP, RgL) and folds their reports into the
// crossing's closed and open states.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

struct Nastawnia;

class TObjPrzej {
 public:
  // zamykanieWyslane: the closing orders count as sent, so that the first steps send the opening orders
  // (a station crossing worked by the interlocking, and every SSP).
  TObjPrzej(std::string nazwa, bool maSD, bool maRgP, bool maRgL, int32_t indeksPrzejazduSz,
            int32_t indeksPrzejazdu, bool zamykanieWyslane)
      : Nazwa(std::move(nazwa)),
        IndeksPrzejazdu(indeksPrzejazdu),
        IndeksPrzejazduSz(indeksPrzejazduSz),
        MaSD(maSD),
        MaRgP(maRgP),
        MaRgL(maRgL),
        ZamykanieSD(zamykanieWyslane),
        ZamykanieRgP(zamykanieWyslane),
        ZamykanieRgL(zamykanieWyslane),
        OtwieranieStartowe(zamykanieWyslane) {}
  virtual ~TObjPrzej() = default;

  std::string Nazwa;               // also the stem of the device orders and reports
  int32_t IndeksPrzejazdu = -1;    // into Przejazdy, -1 for an SSP
  int32_t IndeksPrzejazduSz = -1;  // into PrzejazdySz, -1 for a station crossing
  bool MaSD = false, MaRgP = false, MaRgL = false;
  bool OtwartySD = false, OtwartyRgP = false, OtwartyRgL = false;
  bool ZamknietySD = false, ZamknietyRgP = false, ZamknietyRgL = false;
  bool Zamkniety = false, Otwarty = true;
  bool ZamknietyPoprz = false, OtwartyPoprz = true;
  bool ZadanieZamkniecia = false;
  bool ZamykanieSD = false, ZamykanieRgP = false, ZamykanieRgL = false;
  int32_t Odliczanie = 0;          // ms between the road signals and the barriers
  // The closing flags above stand only for the start-up's opening, and the road signals have not been
  // ordered yet (they wait for both barriers to report up). Should the field never answer, a closing
  // must not take the road signals for already warning: it starts the whole sequence from open.
  bool OtwieranieStartowe = false;

  // The step's share in the TD2 mode while the link is confirmed: orders the devices towards the
  // close demand (road signals first, the right barrier 13 s later, the left one once the right one is
  // down; both barriers up at once and the road signals off once both are up).
  void Krok(Nastawnia& n, int32_t dt);
  // Folds the devices' last reports into the crossing's closed and open states and copies a change into
  // the crossing's record.
  void UstawStanPrzejazdu(Nastawnia& n);
};
