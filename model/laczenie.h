// Post-load linking: after the last layout line is read, the references the file gives by name are
// resolved, the marks the painter and the interlocking use are derived, switch circuits and couplings
// are checked (alarms in the recorder), the line-block ends are registered with the TD2 line-block
// component, and every signal's route table and the track circuits are built.
#pragma once

struct Nastawnia;

// Runs every linking step once, in order; later steps use the marks of earlier ones. Nothing here
// aborts: faults found become recorder alarms and linking goes on.
void PolaczPoWczytaniu(Nastawnia& n);
