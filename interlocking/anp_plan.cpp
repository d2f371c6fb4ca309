/*
 * Turns the text of a route-setting plan into lists of starts, number changes and routes.
 * RozbierzPlanANP goes through the lines once from the top; the first word and the number of
 * tokens decide what a line adds, and a line that fits no form is passed over. A definition
 * therefore serves only the routes below it. DlugaLiniaPlanuANP is a separate check of line
 * length, which the parsing does not call.
 */
#include "interlocking/anp_plan.h"

#include <unordered_map>

#include "common/tokenizer_pulpitu.h"
#include "common/vu_liczby.h"
#include "common/vu_teksty.h"

namespace {

constexpr std::string_view Spacja = "&space;";

std::vector<std::string> PodzielNaBlankach(std::string_view tekst) {
  std::vector<std::string> wynik;
  size_t i = 0;
  while (i < tekst.size()) {
    if (tekst[i] == ' ') {
      ++i;
      continue;
    }
    const size_t koniec = std::min(tekst.find(' ', i), tekst.size());
    wynik.emplace_back(tekst.substr(i, koniec - i));
    i = koniec;
  }
  return wynik;
}

TVUArrayOfString Lista(const std::string& token) { return VUSplit(token, ',', true); }

// The search resumes after the inserted text, so a replacement is not itself replaced. co must not
// be empty, or the loop would not end.
void ZamienWszystkie(std::string& s, std::string_view co, std::string_view na) {
  for (size_t p = s.find(co); p != std::string::npos; p = s.find(co, p + na.size())) s.replace(p, co.size(), na);
}

// Needs at least 13 tokens, as the indexes up to 12 are not checked here; RozbierzPlanANP tests
// the count first.
TANPPrzebieg Przebieg(const std::vector<std::string>& t) {
  TANPPrzebieg r;
  TVUArrayOfString filtr = Lista(t[1]);
  for (size_t i = 0; i < filtr.size(); ++i) r.FiltrPociagow += (i ? "," : "") + filtr[i];
  r.CzasOd = t[2];
  r.CzasDo = t[3];
  r.Postoj = float(VUStrToFloatDef(t[4], 0));
  r.OdcinkiWykrycia = Lista(t[5]);
  r.Strona = t[6];
  r.SygnalyPoczatkowe = Lista(t[7]);
  if (t[8] != "-") r.PunktyPosrednie = Lista(t[8]);
  r.PunktyKoncowe = Lista(t[9]);
  r.RodzajPrzebiegu = t[12];
  if (t.size() > 13) {
    TVUArrayOfString w = Lista(t[13]);
    // One entry names the order section. From four up, the last two are the condition's section
    // and parity and the rest its list: a,b,c,p gives {a, b}, c and p. Two or three entries set
    // nothing.
    if (w.size() == 1) {
      r.OdcinekKolejnosci = w[0];
    } else if (w.size() >= 4) {
      r.OdcinkiWarunku.assign(w.begin(), w.end() - 2);
      r.OdcinekWarunku = w[w.size() - 2];
      r.ParzystoscWarunku = w.back();
    }
  }
  return r;
}

}  // namespace

std::vector<std::string> TokenyLiniiPlanuANP(std::string_view linia) {
  std::string l;
  l.reserve(linia.size());
  // Blanks within quotes become a marker so that the split keeps a quoted field whole, and are put
  // back afterwards: start "a b" x gives three tokens, the second being a b.
  bool wCudzyslowie = false, zamieniono = false;
  for (char c : linia) {
    if (c == '"') wCudzyslowie = !wCudzyslowie;
    if (c == ' ' && wCudzyslowie) {
      l += Spacja;
      zamieniono = true;
    } else {
      l += c;
    }
  }
  std::vector<std::string> t = PodzielNaBlankach(l);
  for (std::string& s : t) {
    if (zamieniono) ZamienWszystkie(s, Spacja, " ");
    if (s.size() >= 2) {
      if (s.front() == '"') s.erase(0, 1);
      if (!s.empty() && s.back() == '"') s.pop_back();
    }
  }
  return t;
}

TPlanANP RozbierzPlanANP(std::string_view tekst) {
  TPlanANP plan;
  // The first definition of a name is the one that holds.
  std::unordered_map<std::string, std::string> definicje;
  std::vector<std::string_view> linie;
  PodzielNaLiniePulpitu(tekst, linie);
  for (std::string_view linia : linie) {
    std::vector<std::string> t = TokenyLiniiPlanuANP(linia);
    if (t.empty()) continue;
    const std::string slowo = t[0];  // a copy: the definition below rebuilds the token list
    if (slowo == "przebieg" && t.size() == 6) {
      auto d = definicje.find(t[5]);
      if (d != definicje.end()) {
        // The name gives way to the words of its definition: five tokens stay, so a definition of
        // eight words just reaches the 13 a route needs.
        t.pop_back();
        for (std::string& s : PodzielNaBlankach(d->second)) t.push_back(std::move(s));
      }
    }
    if (slowo == "definiuj" && t.size() == 3) definicje.emplace(t[1], t[2]);
    if (slowo == "start" && t.size() >= 3) plan.Starty.push_back({t[1], t[2], false});
    if (slowo == "zmiana" && t.size() == 7) {
      TANPZmiana z;
      z.OdcinkiZmiany = Lista(t[1]);
      z.CzasOd = t[2];
      z.CzasDo = t[3];
      z.Postoj = float(VUStrToFloatDef(t[4], 0));
      z.StaryNumer = t[5];
      z.NowyNumer = t[6];
      plan.Zmiany.push_back(std::move(z));
    }
    if (slowo == "przebieg" && t.size() >= 13) plan.Przebiegi.push_back(Przebieg(t));
  }
  return plan;
}

// Returns the number of the first overlong line, counted from 1, or 0 when there is none.
size_t DlugaLiniaPlanuANP(std::string_view tekst) {
  std::vector<std::string_view> linie;
  PodzielNaLiniePulpitu(tekst, linie);
  for (size_t i = 0; i < linie.size(); ++i)
    if (linie[i].size() > MaksDlugoscLiniiPlanuANP) return i + 1;
  return 0;
}
