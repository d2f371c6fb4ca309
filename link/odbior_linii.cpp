/*
 * Lines queued by the receiver thread are worked off on the main thread: ObsluzOdebraneLinie takes
 * them one by one, OdbierzLinie picks the dialect by TrybLacza.TD2TCP, and either dialect brings
 * the line to UTF-8 before cutting it up. Reports end in OdbierzMeldunek, while TD2 "/bl " replies
 * go to pPBLTD2 instead. PodlaczKlientowLacza needs the clients to be set already, since it binds
 * no events for a null one.
 */
#include "link/odbior_linii.h"

#include <charconv>

#include "common/vu_polskie.h"
#include "console/rejestrator.h"
#include "link/meldunki.h"
#include "model/nastawnia.h"

namespace {

constexpr size_t DlugoscSkrotuBL = 50;

void Dodaj(Nastawnia& n, const char* linia) {
  if (n.KolejkaStatusu) n.KolejkaStatusu->Dodaj(linia);
}

// TD2 and MaSzyna both send Polish letters in code page 1250 unless they speak UTF-8.
void NaUTF8(Nastawnia& n, std::string& linia, bool zapamietaj) {
  // UTF-8 is tested first, so letters already encoded are not converted a second time. The flag is
  // only set here, never cleared, so a later line without Polish letters does not undo it.
  if (VUHasPolishUTF8(linia)) {
    if (zapamietaj) n.NadawcaUTF8 = 1;
  } else if (VUHasPolishCP1250(linia)) {
    linia = VUCP1250ToUTF8(linia);
  }
}

// "Ready: Nowa Wieś nw.sc": the scenery's name is what stands before its file name.
void UstawScenerie(Nastawnia& n, const std::string& linia) {
  const std::string tekst = linia.substr(7);
  // Trailing blanks are passed over, so that the last blank found is the one in front of the file
  // name.
  size_t koniec = tekst.find_last_not_of(' ');
  if (koniec == std::string::npos) return;
  const size_t poczatek = tekst.find_last_of(' ', koniec);
  if (poczatek == std::string::npos) return;  // one word only
  if (!std::string_view(tekst).substr(poczatek + 1, koniec - poczatek).ends_with(".sc")) return;
  // Nothing but blanks before the file name, as in " nw.sc", gives no scenery name.
  if (tekst.find_first_not_of(' ') >= poczatek) return;
  if (n.pPBLTD2) n.pPBLTD2->UstawScenerie(tekst.substr(0, poczatek));
}

void OdbierzLinieTD2(Nastawnia& n, std::string linia) {
  NaUTF8(n, linia, true);
  // No return here: a "Ready: " line still goes on to OdbierzMeldunek.
  if (linia.starts_with("Ready: ")) UstawScenerie(n, linia);
  if (linia.starts_with("/bl ")) {
    Loguj(n, 'M', SkrotKomunikatuBL(linia));
    if (n.pPBLTD2) n.pPBLTD2->ObsluzKomunikat(linia);
    return;
  }
  OdbierzMeldunek(n, 0, linia);
}

void OdbierzLinieMaszyny(Nastawnia& n, std::string linia) {
  NaUTF8(n, linia, false);
  size_t od = 0;
  while (od <= linia.size()) {
    size_t do_ = linia.find(';', od);
    if (do_ == std::string::npos) do_ = linia.size();
    const std::string_view pozycja = std::string_view(linia).substr(od, do_ - od);
    od = do_ + 1;
    const size_t przecinek = pozycja.find(',');
    if (przecinek == std::string_view::npos || przecinek == 0) continue;
    int32_t kod = 0;
    const char* p = pozycja.data();
    const auto w = std::from_chars(p, p + przecinek, kod);
    // The code must be a number up to the comma, so "12a,x" is skipped. Only the first comma
    // divides: "3,ab;x;7,d,e" gives 3 with "ab" and 7 with "d,e".
    if (w.ec != std::errc{} || w.ptr != p + przecinek) continue;
    OdbierzMeldunek(n, kod, std::string(pozycja.substr(przecinek + 1)));
  }
}

}  // namespace

std::string SkrotKomunikatuBL(const std::string& linia) {
  if (linia.size() <= DlugoscSkrotuBL) return linia;
  // With a two-byte letter in bytes 49 and 50, byte 50 is a continuation byte, so the cut moves
  // back to 49 and the whole letter is left out.
  size_t dl = DlugoscSkrotuBL;
  while (dl > 0 && (uint8_t(linia[dl]) & 0xC0) == 0x80) --dl;
  return linia.substr(0, dl) + "...";
}

void OdbierzLinie(Nastawnia& n, const std::string& linia) {
  if (n.TrybLacza.TD2TCP)
    OdbierzLinieTD2(n, linia);
  else
    OdbierzLinieMaszyny(n, linia);
}

bool ObsluzOdebraneLinie(Nastawnia& n) {
  if (!n.WatekOdbioru) return false;
  return n.WatekOdbioru->Synchronizuj([&n](const TOdebranaLinia& o) {
    switch (o.Rodzaj) {
      case TOdebranaLinia::TRodzaj::Linia:
        OdbierzLinie(n, o.Linia);
        break;
      case TOdebranaLinia::TRodzaj::ZaDluga:
        Loguj(n, 'I', "Odrzucono od symulatora linię dłuższą niż 1 MiB");
        break;
      case TOdebranaLinia::TRodzaj::Zerwane:
        // The peer has gone: the client is dropped here, on the main thread, so that its event is too;
        // unless the main thread has meanwhile connected again, and the news is of the old connection.
        if (n.KlientTCP && !n.KlientTCP->Polaczony()) n.KlientTCP->Rozlacz();
        break;
    }
  });
}

void TCPClientConnected(Nastawnia& n) { Dodaj(n, "I/Połączony"); }

void TCPClientDisconnected(Nastawnia& n) { Dodaj(n, n.OczekiwanieNaTD2 ? "I/Rozłączony" : "A/Rozłączony"); }

void PodlaczKlientowLacza(Nastawnia& n) {
  n.TransportLacza.KlientTCP = n.KlientTCP;
  n.TransportLacza.KlientWM = n.KlientWM;
  if (n.KlientTCP) {
    // The handlers hold n by reference, so it must outlive the clients' events.
    n.KlientTCP->OnConnected = [&n] { TCPClientConnected(n); };
    n.KlientTCP->OnDisconnected = [&n] { TCPClientDisconnected(n); };
  }
  if (n.KlientWM)
    n.KlientWM->OnRekord = [&n](uint32_t dwData, const std::string& dane) { ObsluzWMCopyData(n, dwData, dane); };
}
