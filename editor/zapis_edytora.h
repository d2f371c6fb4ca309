// Writing the editor's model as a layout file: the lines in their fixed order, the file written
// atomically, and the layout digest of exactly those bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/dialogi_edytora.h"
#include "editor/model_edytora.h"

namespace edytor {

// The lines of the layout file as the model stands now, without line ends.
std::vector<std::string> LiniePulpitu(const TEdytor& e);
// The file's bytes: every line followed by CR LF.
std::string TekstPulpitu(const TEdytor& e);

// A text as one token of a line: a quoted stretch the text leaves open (only the last token of a line
// read from a file can hold one) is closed, so that the written line reads back with the same tokens.
std::string JakoToken(std::string_view tekst);

// Writes the bytes to the file so that the old file is replaced only by a complete new one: a failed
// write leaves it as it was. A symbolic link is followed to the file it names; a file the user may not
// write is not replaced. False with `blad` describing the failure.
bool ZapiszPlikAtomowo(const std::string& nazwaPliku, std::string_view bajty, std::string& blad);

// Saving: the checks, the warnings window when there are warnings and a file name, the text, the file
// and the digest (64 hexadecimal digits) of exactly the bytes written. Without a file name no window
// and no file, only the digest. Cancelled in the warnings window (AnulujZapis set) or failed to write
// (an error box shown): nothing written and an empty digest. The model is never changed; a
// file written marks the extra entries as saved.
std::string ZapiszPlikPulpitu(TEdytor& e, const std::string& nazwaPliku, IDialogiEdytora& dialogi);

}  // namespace edytor
