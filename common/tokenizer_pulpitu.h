// What both programs read alike in a layout file: its lines, the tokens of a line and the keywords.
// The views returned point into the caller's text and live as long as it does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Splits a file's text into lines. CR LF, LF and CR each end a line; a final line end adds no empty
// line, so an empty text has no lines at all. Nothing inside a line is converted.
void PodzielNaLiniePulpitu(std::string_view tekst, std::vector<std::string_view>& linie);

// The text of the lines as the editor writes it: every line followed by CR LF.
std::string TekstLiniiPulpitu(const std::vector<std::string_view>& linie);

// Splits one line into tokens at blanks (only the byte 0x20 separates; a tab is an ordinary byte).
// A single or double quote opens a quoted stretch that the next quote of the same kind closes; a doubled
// quote inside it stands for itself and keeps it open. Blanks inside do not split, and the quotes stay
// part of the token. Runs of blanks give no empty tokens. `tokeny` is cleared first.
void PodzielLiniePulpitu(std::string_view linia, std::vector<std::string_view>& tokeny);

// The same, as owned texts (for callers that keep the tokens).
std::vector<std::string> TokenyLiniiPulpitu(std::string_view linia);

// Calls f on every non-empty item of a comma list (a token such as "T1,T2"), in order.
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

// Line kinds by their keyword, token [0].
enum class TRodzajLiniiPulpitu : uint8_t {
  Nieznana,
  Odc, Zw, Ct, Sygn, Prz, Przsz, Blin, Pbl, Obj, Czas, Ekrany, Obraz, Wariant, Zakaz, Zamien,
  PrzebBZ, PrzebBZm, DefOB, DefDo, DefZwTO, DefZwTOm, DefSDH,
};

// The kind of a line from its keyword. The settings, element and most extra keywords match only exactly
// as written; the through-route and dependency keywords match in any mix of ASCII letter case.
TRodzajLiniiPulpitu RozpoznajSlowoKluczowe(std::string_view slowo);

// The kind of a line by its first word, without splitting the whole line. It equals the kind of the
// line's token [0]: a keyword holds no quote, so a word that is one ends where that token ends.
TRodzajLiniiPulpitu RodzajLiniiPulpitu(std::string_view linia);
