// Stand-ins for the handler groups whose element commands are not built yet: each one takes nothing,
// so every object command ends "not executable" and the line-block hooks let every command go on.
#include "console/polecenia_grupy.h"

void PolecenieSygnalu(Nastawnia&, TPolecenie&, int32_t&) {}
