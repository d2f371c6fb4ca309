// The life of the core object inside the main window: its creation (the start values, the choice and
// loading of the layout, the station name and caption, the receiver thread), the close question and
// its shut-down.
#pragma once

#include <functional>
#include <string>

struct Nastawnia;

// The filter of the open dialog shown when the command line names no existing layout file.
inline constexpr const char* FiltrPlikuPulpitu = "Plik .kvx|*.kvx|Plik .stc|*.stc|*.*|*.*";

using TWczytajPulpit = std::function<void(Nastawnia&, const std::string&)>;

// The main window's creation on a fresh core object (whose members already hold their start values).
// The layout is the first command-line argument when it names an existing file, otherwise the file
// the operator picks in the open dialog. Returns false when that dialog was cancelled: the program is
// then to end as soon as its event loop would start (creation went on with no layout).
// An error of any step leaves as std::runtime_error whose text ends with " (" + the stage + ")";
// nothing after the failed step is done (no station name, no caption, no start-up, no thread).
// Any other thrown object passes unchanged.
bool UtworzNastawnie(Nastawnia& n, const TWczytajPulpit& wczytaj = nullptr);

// The close question. true: the operator confirmed, the receiver thread is stopped and the window may
// close; false: the program goes on.
bool PotwierdzZamkniecie(Nastawnia& n);

// Stops the receiver thread, waits for it and frees it; does nothing when there is none.
void ZatrzymajWatekOdbioru(Nastawnia& n);

// The main window's destruction: stops the receiver thread, frees the owning lists (clearing every
// reference into them), the status queue, the extra panel windows and the TD2 line-block component.
// Safe to call more than once.
void ZamknijNastawnie(Nastawnia& n);
