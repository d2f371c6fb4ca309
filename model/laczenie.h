// Post-load linking: resolves the references the layout file gives by name, derives the marks the
// painter and the interlocking use, checks switch circuits and couplings, builds the route tables and
// the track circuits. Runs once, right after the last layout line has been read.
#pragma once

struct Nastawnia;

void PolaczPoWczytaniu(Nastawnia& n);
