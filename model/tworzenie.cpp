/*
 * Brings the station object up and takes it down. Creation runs in one fixed order: pixel
 * corrections, status queue and line-block component first, then the layout, then the station name
 * and caption taken from its path, and last the receiver thread. Each stage is noted in
 * EtapWczytywania, which the outer function appends to the text of a failure. Shut-down stops the
 * thread before freeing what it uses, and the close question reuses that same stop.
 */
#include "model/tworzenie.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "common/vu_polskie.h"
#include "console/archiwum.h"
#include "interlocking/obj_przej.h"
#include "interlocking/obj_sbl.h"
#include "interlocking/zaleznosci_dodatkowe.h"
#include "link/pbl_zdarzenia.h"
#include "model/nastawnia.h"
#include "model/nazwa_stacji.h"
#include "model/wczytywanie.h"
#include "panel/obrazy.h"
#include "panel/poprawki_pikseli.h"

namespace {

// The error_code overload keeps a file system error from throwing; such a path then counts as no
// file and the open dialog takes over.
bool IstniejacyPlik(const std::string& sciezka) {
  std::error_code blad;
  return !sciezka.empty() && std::filesystem::is_regular_file(sciezka, blad);
}

// Steps 1 to 25 of the creation; the values that only start empty, at 0 or at their start value are
// the core object's member initialisers, so they are not assigned again here.
bool Utworz(Nastawnia& n, const TWczytajPulpit& wczytaj) {
  n.EtapWczytywania = "inicjalizacja";
  WypelnijPoprawkiPikseli(n);
  n.KolejkaStatusu = std::make_unique<TKolejkaStatusu>();
  if (n.Uslugi.Zegar) n.OstatniTakt = n.Uslugi.Zegar->GetTickCount();

  n.pPBLTD2 = std::make_unique<TPBLTD2>();
  PodlaczZdarzeniaPBL(n);

  n.edtLogZapis = WybierzNazweEksportu(n);

  std::string sciezka = n.ParametryWywolania.empty() ? std::string() : n.ParametryWywolania.front();
  bool wybrany = IstniejacyPlik(sciezka);
  // An argument that names no regular file is dropped without a message. Without a dialog service
  // nothing is chosen, and creation goes on with no layout.
  if (!wybrany) {
    sciezka.clear();
    wybrany = n.Uslugi.Dialogi && n.Uslugi.Dialogi->OtworzPlik(FiltrPlikuPulpitu, sciezka);
  }
  if (wybrany) {
    n.EtapWczytywania = "wczytywanie";
    if (wczytaj) {
      wczytaj(n, sciezka);
    } else {
      WczytajPulpit(n, sciezka);
    }
    n.NazwaStacji = sciezka;
  }

  n.NazwaStacji = NazwaStacjiZeSciezki(n.NazwaStacji);
  n.Caption = std::string(TytulPulpitu) + ": " + VUPolishUpperCase(n.NazwaStacji);
  n.PierwszyTakt = 1;
  UstawObraz(n, n.BiezacyObraz.X, n.BiezacyObraz.Y, -1, n.RozmiarKratki, n.RozmiarWidoku.Y,
             n.RozmiarWidoku.X);
  n.WatekOdbioru = std::make_unique<TRxStringThread>(n.KlientTCP);
  return wybrany;
}

}  // namespace

bool UtworzNastawnie(Nastawnia& n, const TWczytajPulpit& wczytaj) {
  try {
    return Utworz(n, wczytaj);
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string(e.what()) + " (" + n.EtapWczytywania + ")");
  }
}

bool PotwierdzZamkniecie(Nastawnia& n) {
  // Without a dialog service the answer counts as OK, so the close is not blocked.
  const int32_t odpowiedz =
      n.Uslugi.Dialogi ? n.Uslugi.Dialogi->MessageBox("Zamknięcie", "Czy na pewno zakończyć?",
                                                      MB::OKCANCEL | MB::ICONQUESTION)
                       : MB::IDOK;
  if (odpowiedz != MB::IDOK) return false;
  ZatrzymajWatekOdbioru(n);
  return true;
}

void ZatrzymajWatekOdbioru(Nastawnia& n) {
  if (!n.WatekOdbioru) return;
  n.WatekOdbioru->Terminate();
  n.WatekOdbioru->WaitFor();
  n.WatekOdbioru.reset();
}

void ZamknijNastawnie(Nastawnia& n) {
  // The thread goes first: it writes the status queue freed below.
  ZatrzymajWatekOdbioru(n);
  // ObiektSBL is a plain pointer to an object owned by ObiektySBL, so it is cleared before the
  // owner frees that object.
  for (TBLin& b : n.BLinie) b.ObiektSBL = nullptr;
  n.ObiektySBL.clear();
  n.ObiektyPrzej.clear();
  n.DefinicjeSDH.clear();
  n.DefinicjeZWOB.clear();
  n.DefinicjeSygnDZ.clear();
  n.KolejkaStatusu.reset();
  n.OknaPulpitu.clear();
  n.pPBLTD2.reset();
}
