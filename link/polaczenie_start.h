// The connection set-up as the step starts it: the first connection after the start dialog, the
// automatic TD2 mode's next try, and the reconnect of the TCP client.
#pragma once

struct Nastawnia;

// Opens the link chosen in the start dialog (frmStart): the link mode, the TD2 line terminator and, for
// the TCP modes, the connection; with no simulator chosen the test mode starts.
void Polacz(Nastawnia& n);
// The reconnect countdown ran out: the TCP client connects again to frmStart's address and port.
void PolaczPonownieTCP(Nastawnia& n);
