/*
 * Builds the popup menus as plain lists of items and carries out the one that is picked. A builder
 * stores the clicked element's name, or the window for the picture menu, in Nastawnia; the picture
 * and TD2 actions read that selection back, so the builder has to run before UruchomPozycjeMenu.
 * Keyword items instead carry their complete command text and are enabled by checking that same
 * text. Line ends offer only the route's finish while a route start is chosen.
 */
#include "console/menu_popup.h"

#include <array>

#include "console/polecenia.h"
#include "console/wybor_przebiegu.h"
#include "console/mysz.h"
#include "interlocking/obj_sbl.h"
#include "link/pbl_td2.h"
#include "model/klucz.h"
#include "model/nastawnia.h"

namespace {

// One row of a popup table: a command keyword, or a separator ("-").
struct TWiersz {
  const char* Slowo;
  bool Specjalna;
};

TPozycjaMenu Separator(const Nastawnia& n) { return UtworzPozycjeMenu(n, "-", true, TAkcjaMenu::Brak, false); }

// The keyword rule: enabled when the check accepts the selection, a blank and the keyword; running
// that same text. The text keeps a special item's "*", which the executor drops.
TPozycjaMenu Slowo(Nastawnia& n, const std::string& wybor, const std::string& caption, bool specjalna,
                   const std::string& slowo) {
  // The checked and the executed text are one string, so an item cannot be enabled for one command
  // and run another. For element "A" and keyword "Stop" it is "A Stop".
  const std::string tekst = wybor + " " + slowo;
  TPozycjaMenu p = UtworzPozycjeMenu(n, caption, SprawdzPolecenie(n, tekst), TAkcjaMenu::Polecenie, specjalna);
  p.Polecenie = tekst;
  return p;
}

template <size_t N>
void Dodaj(Nastawnia& n, TMenuPopup& m, const std::string& wybor, const std::array<TWiersz, N>& wiersze) {
  for (const TWiersz& w : wiersze) {
    // Compared as std::string because == on two char pointers would compare addresses, not
    // characters.
    if (std::string(w.Slowo) == "-") {
      m.push_back(Separator(n));
    } else {
      m.push_back(Slowo(n, wybor, w.Slowo, w.Specjalna, w.Slowo));
    }
  }
}

TMenuPopup Naglowek(Nastawnia& n, const std::string& wybor) {
  return {UtworzPozycjeMenu(n, wybor, true, TAkcjaMenu::Brak, false), Separator(n)};
}

// The declared size must equal the number of rows: a larger one would leave rows with a null
// Slowo, from which Dodaj would construct a std::string.
constexpr std::array<TWiersz, 12> WierszeZwrotnicy{{{"Plus", false}, {"Minus", false}, {"-", false},
                                                     {"Stop", false}, {"oStop", false}, {"Zmk", false},
                                                     {"oZmk", false}, {"-", false}, {"PlusBZ", true},
                                                     {"MinusBZ", true}, {"KSR", true}, {"ZDS", true}}};

// Starts with a separator because MenuSygnalu puts "Anuluj" in front of these rows.
constexpr std::array<TWiersz, 15> WierszeSygnalu{
    {{"-", false}, {"Stoj", false}, {"-", false}, {"Stop", false}, {"oStop", false}, {"-", false},
     {"Sm", false}, {"oSm", false}, {"-", false}, {"SZ", true}, {"NSZ", true}, {"-", false},
     {"ZCZ", false}, {"oZCZ", false}, {"ZDP", true}}};

// The popup of a line end while a train route is being selected: only its finish.
TMenuPopup TylkoPociag(Nastawnia& n, const std::string& wybor) {
  TMenuPopup m = Naglowek(n, wybor);
  m.push_back(UtworzPozycjeMenu(n, "Pociag", true, TAkcjaMenu::Pociag, false));
  return m;
}

// The TD2 line of the popup's end: the last semi-automatic end of the selected name, else 1000 + the
// last automatic end of the selected name; -1 when neither.
int32_t LiniaTD2Wyboru(const Nastawnia& n) {
  // Values below 1000 index PBLe and values from 1000 up index BLinie: the automatic end at index
  // 2 gives 1002. RozlaczLinieTD2 relies on this split.
  int32_t linia = -1;
  const std::string pbl = KluczNazwy(n, n.WybranyPBL);
  for (size_t i = 0; i < n.PBLe.size(); ++i)
    if (KluczNazwy(n, n.PBLe[i].Nazwa) == pbl) linia = int32_t(i);
  // A semi-automatic match wins; automatic ends are searched only when there is none.
  if (linia >= 0) return linia;
  const std::string blin = KluczNazwy(n, n.WybranyBLin);
  for (size_t i = 0; i < n.BLinie.size(); ++i)
    if (KluczNazwy(n, n.BLinie[i].Nazwa) == blin) linia = 1000 + int32_t(i);
  return linia;
}

void PolaczLinieTD2(Nastawnia& n) {
  const int32_t linia = LiniaTD2Wyboru(n);
  if (linia < 0 || !n.pPBLTD2) return;
  // A sending end connected anew asks for its direction again once the connection is up.
  const std::string blin = KluczNazwy(n, n.WybranyBLin);
  // The flag goes to every end of that name that has an ObiektSBL, and is set before WybierzLinie
  // is called.
  for (TBLin& b : n.BLinie)
    if (b.ObiektSBL && KluczNazwy(n, b.Nazwa) == blin) b.ObiektSBL->PonowWBL = true;
  n.pPBLTD2->WybierzLinie(linia);
}

void RozlaczLinieTD2(Nastawnia& n) {
  const int32_t linia = LiniaTD2Wyboru(n);
  if (linia < 0 || !n.pPBLTD2) return;
  n.pPBLTD2->RozlaczLinie(linia);
  // Only a semi-automatic end has its StanPBL reset; the bound also keeps 1000 and above from
  // being used as an index into PBLe.
  if (linia < 1000) n.PBLe[size_t(linia)].StanPBL = 0;
}

}  // namespace

TPozycjaMenu UtworzPozycjeMenu(const Nastawnia& n, const std::string& caption, bool enabled, TAkcjaMenu akcja,
                               bool specjalna) {
  TPozycjaMenu p;
  p.Caption = specjalna ? caption + "*" : caption;
  // A missing transmission disables whatever is built here, headers and separators included, even
  // when the caller passes true. The value is the one at the time the menu is built.
  p.Enabled = enabled && !n.BrakTransmisji;
  // The hint keeps the caption without the star of a special item.
  p.Hint = caption;
  p.Akcja = akcja;
  return p;
}

TMenuPopup MenuOdcinka(Nastawnia& n, int32_t i) {
  // The index is used unchecked, here and in the other builders that take i, so the caller must
  // pass one that lies inside the array.
  const TOdcinek& o = n.Odcinki[size_t(i)];
  n.WybranyOdcinek = o.NazwaIT;
  n.NumerPoczatkowy = o.NumerPociagu;
  const std::string wybor = n.WybranyOdcinek;
  TMenuPopup m = Naglowek(n, wybor);
  m.push_back(Slowo(n, wybor, "Zmk", false, "Zmk"));
  m.push_back(Slowo(n, wybor, "oZmk", false, "oZmk"));
  m.push_back(Separator(n));
  // The text stops at the colon, without a number. UruchomPozycjeMenu runs nothing for the action
  // Numer, so picking this item there has no effect.
  const std::string numer = wybor + " Numer:";
  TPozycjaMenu p = UtworzPozycjeMenu(n, "Numer...", SprawdzPolecenie(n, numer), TAkcjaMenu::Numer, false);
  p.Polecenie = numer;
  m.push_back(p);
  return m;
}

TMenuPopup MenuZwrotnicy(Nastawnia& n, int32_t i) {
  n.WybranaZwrotnica = n.ZwrotniceWk[size_t(i)].Nazwa;
  const std::string wybor = n.WybranaZwrotnica;
  TMenuPopup m = Naglowek(n, wybor);
  Dodaj(n, m, wybor, WierszeZwrotnicy);
  return m;
}

TMenuPopup MenuSygnalu(Nastawnia& n, int32_t i) {
  const TSygn& s = n.Sygnaly[size_t(i)];
  n.WybranySygnal = s.Nazwa;
  const std::string wybor = n.WybranySygnal;
  TMenuPopup m = Naglowek(n, wybor);
  // With SygnalAPO set the menu ends after the two stop commands, even while a route is being
  // selected.
  if (s.SygnalAPO) {
    m.push_back(Slowo(n, wybor, "Stop", false, "Stop"));
    m.push_back(Slowo(n, wybor, "oStop", false, "oStop"));
    return m;
  }
  bool pociag = false, manewr = false;
  // Without a selection under way both flags stay false and the ordinary menu follows. It also
  // follows when a selection is under way but this signal can finish neither kind of route.
  if (WyborWToku(n)) MozliweKonce(n, i, pociag, manewr);
  // One possible kind is enough to show both items; the impossible one is listed but disabled.
  if (pociag || manewr) {
    m.push_back(UtworzPozycjeMenu(n, "Pociag", pociag, TAkcjaMenu::Pociag, false));
    m.push_back(UtworzPozycjeMenu(n, "Manewr", manewr, TAkcjaMenu::Manewr, false));
    return m;
  }
  // Enabled by the state of the route selection, not by a command check, since its action calls
  // AnulujWyborPrzebiegu directly.
  m.push_back(UtworzPozycjeMenu(n, "Anuluj", SygnalWybranyLubNastawiany(n), TAkcjaMenu::Anuluj, false));
  Dodaj(n, m, wybor, WierszeSygnalu);
  return m;
}

TMenuPopup MenuPrzejazdu(Nastawnia& n, int32_t i) {
  n.WybranyPrzejazd = n.Przejazdy[size_t(i)].Opis;
  const std::string wybor = n.WybranyPrzejazd;
  TMenuPopup m = Naglowek(n, wybor);
  m.push_back(Slowo(n, wybor, "Zamk", false, "Zamk"));
  m.push_back(Slowo(n, wybor, "Otw", false, "Otw"));
  return m;
}

TMenuPopup MenuPrzejazduSz(Nastawnia& n, int32_t i) {
  const TPrzejazdSz& p = n.PrzejazdySz[size_t(i)];
  n.WybranyPrzejazdSz = p.Opis;
  const std::string wybor = n.WybranyPrzejazdSz;
  TMenuPopup m = Naglowek(n, wybor);
  // The captions are written without the Polish letters; the commands with them.
  for (int32_t tor = 1; tor <= 4; ++tor) {
    // Track 1 is offered whatever LiczbaTorow says, and the loop stops at 4. With 3 tracks the
    // menu gets three pairs, for tracks 1 to 3.
    if (tor > 1 && p.LiczbaTorow < tor) break;
    const std::string t = std::to_string(tor);
    m.push_back(Slowo(n, wybor, "WlCT" + t, true, "WłCT" + t));
    m.push_back(Slowo(n, wybor, "WylCT" + t, true, "WyłCT" + t));
  }
  // The order must follow WSSP: entry k is shown according to WSSP[k], so "AwSSP2P" belongs to
  // index 2.
  static constexpr std::array<const char*, 8> Awaryjne{"AwSSP1P", "AwSSP1N", "AwSSP2P", "AwSSP2N",
                                                       "AwSSP3P", "AwSSP3N", "AwSSP4P", "AwSSP4N"};
  for (size_t k = 0; k < Awaryjne.size(); ++k) {
    // Left out only when both ends are empty; one filled end is enough.
    if (p.WSSP[k].Od.empty() && p.WSSP[k].Do.empty()) continue;
    // Enabled without asking SprawdzPolecenie, so only a missing transmission disables it. The
    // star appears in the caption alone; the command is built from the bare word.
    TPozycjaMenu a = UtworzPozycjeMenu(n, Awaryjne[k], true, TAkcjaMenu::Polecenie, true);
    a.Polecenie = wybor + " " + Awaryjne[k];
    m.push_back(a);
  }
  m.push_back(Separator(n));
  m.push_back(Slowo(n, wybor, "Zeruj", true, "Zeruj"));
  return m;
}

TMenuPopup MenuBLinii(Nastawnia& n, int32_t i) {
  const TBLin& b = n.BLinie[size_t(i)];
  n.WybranyBLin = b.Nazwa;
  const std::string wybor = n.WybranyBLin;
  // The name is stored before this exit, so the selection is up to date for the short menu too.
  if (!n.WyborPrzebieguPoc.empty()) return TylkoPociag(n, wybor);
  // An end without an ObiektSBL is treated as kind 0: it gets "Pzk" and "AZK", but no "oStop".
  const int32_t k = b.ObiektSBL ? b.ObiektSBL->Rodzaj : 0;
  TMenuPopup m = Naglowek(n, wybor);
  // The action runs the caption as shown, a special item's "*" included.
  const auto slowo = [&](const char* s, bool specjalna) {
    const std::string caption = specjalna ? std::string(s) + "*" : std::string(s);
    // The bare word is passed as the caption because UtworzPozycjeMenu adds the star itself;
    // passing the starred text would show two.
    TPozycjaMenu p = Slowo(n, wybor, s, specjalna, caption);
    m.push_back(p);
  };
  slowo("Wbl", false);
  slowo("oWbl", false);
  // Kind 2 has "Poz" in this place. Kind 1 has "Pzk" here and gets its "Poz" further down, after
  // "oZKB".
  slowo(k != 2 ? "Pzk" : "Poz", false);
  slowo("Zwbl", false);
  if (k == 1) {
    slowo("ZKB", false);
    slowo("oZKB", false);
    slowo("Poz", false);
  }
  m.push_back(Separator(n));
  slowo("Stop", false);
  if (k != 0) slowo("oStop", false);
  m.push_back(Separator(n));
  if (k != 2) {
    slowo("AZK", true);
  } else {
    slowo("PozA", true);
    slowo("Awbl", true);
    slowo("Azwbl", true);
  }
  // The TD2 items need both the TD2 TCP link and an end marked LiniaTD2.
  if (n.TrybLacza.TD2TCP && b.LiniaTD2) {
    m.push_back(Separator(n));
    m.push_back(UtworzPozycjeMenu(n, "TD2Pol >", true, TAkcjaMenu::TD2Polacz, false));
    // Disabled while the end is marked as not connected; the connect item above has no such
    // condition.
    m.push_back(UtworzPozycjeMenu(n, "TD2Rozl", !b.Niepolaczony, TAkcjaMenu::TD2Rozlacz, false));
  }
  return m;
}

TMenuPopup MenuPBL(Nastawnia& n, int32_t i) {
  const TPBL& b = n.PBLe[size_t(i)];
  n.WybranyPBL = b.Nazwa;
  const std::string wybor = n.WybranyPBL;
  if (!n.WyborPrzebieguPoc.empty()) return TylkoPociag(n, wybor);
  TMenuPopup m = Naglowek(n, wybor);
  static constexpr std::array<TWiersz, 6> Wiersze{
      {{"Wbl", false}, {"oWbl", false}, {"Poz", false}, {"Ko", false}, {"dPo", true}, {"dKo", true}}};
  Dodaj(n, m, wybor, Wiersze);
  if (n.TrybLacza.TD2TCP && b.Zewnetrzna) {
    m.push_back(Separator(n));
    // The command text serves only to decide whether the item is enabled. Picking it runs the TD2
    // action, and Polecenie stays empty.
    m.push_back(UtworzPozycjeMenu(n, "TD2Pol >", SprawdzPolecenie(n, wybor + " td2pol"), TAkcjaMenu::TD2Polacz,
                                  false));
    m.push_back(UtworzPozycjeMenu(n, "TD2Rozl", SprawdzPolecenie(n, wybor + " td2rozl"),
                                  TAkcjaMenu::TD2Rozlacz, false));
  }
  return m;
}

TMenuPopup MenuObrazow(Nastawnia& n, int32_t okno) {
  TMenuPopup m;
  for (size_t i = 0; i < n.Obrazy.size(); ++i) {
    TPozycjaMenu p = UtworzPozycjeMenu(n, n.Obrazy[i].Nazwa, true, TAkcjaMenu::Obraz, false);
    // The picture's index travels in Tag, so the picture list must keep its order between building
    // the menu and running the item.
    p.Tag = int32_t(i);
    m.push_back(p);
  }
  // Remembers the window the menu was opened for; the action Obraz later passes it to
  // PrzejdzDoObrazu together with Tag.
  n.WybranyObraz = okno;
  return m;
}

void UruchomPozycjeMenu(Nastawnia& n, const TPozycjaMenu& p) {
  switch (p.Akcja) {
    case TAkcjaMenu::Polecenie:
      WykonajPolecenie(n, p.Polecenie, false, TZrodloPolecenia::Operator);
      break;
    // Both finishes share one path and differ only in which forcing flag is 1 during the call.
    case TAkcjaMenu::Pociag:
    case TAkcjaMenu::Manewr:
      (p.Akcja == TAkcjaMenu::Pociag ? n.WymuszonyPociag : n.WymuszonyManewr) = 1;
      ZakonczPrzebieg(n);
      // Both flags are cleared after the call, so the next finish is not forced by this choice.
      n.WymuszonyPociag = n.WymuszonyManewr = 0;
      break;
    case TAkcjaMenu::Anuluj:
      AnulujWyborPrzebiegu(n);
      break;
    case TAkcjaMenu::Obraz:
      PrzejdzDoObrazu(n, n.WybranyObraz, p.Tag);
      break;
    case TAkcjaMenu::TD2Polacz:
      PolaczLinieTD2(n);
      break;
    case TAkcjaMenu::TD2Rozlacz:
      RozlaczLinieTD2(n);
      break;
    // Headers, separators and the number item do nothing here.
    case TAkcjaMenu::Numer:
    case TAkcjaMenu::Brak:
      break;
  }
}

void PopupMenu1Close(Nastawnia& n) {
  // Closing only raises two flags; the route selection itself is not cleared in this function.
  n.MenuZamkniete = 1;
  n.CzyscWyborPrzebiegu = 1;
}
