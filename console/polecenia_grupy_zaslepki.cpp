// Stand-ins for the handler groups whose element commands are not built yet: each one takes nothing,
// so every object command ends "not executable" and the line-block hooks let every command go on.
#include "console/polecenia_grupy.h"

TKoniecPolecenia PolecenieLiniiSBL(Nastawnia&, TPolecenie&) { return TKoniecPolecenia::Dalej; }
TKoniecPolecenia WskazanieKierunkuSBL(Nastawnia&, TPolecenie&) { return TKoniecPolecenia::Dalej; }
void PolecenieBezObiektu(Nastawnia&, TPolecenie&, int32_t&) {}
void PolecenieCzas(Nastawnia&, TPolecenie&, int32_t&) {}
void PolecenieOdcinka(Nastawnia&, TPolecenie&, int32_t&) {}
void PolecenieZwrotnicy(Nastawnia&, TPolecenie&, int32_t&) {}
void PoleceniePBL(Nastawnia&, TPolecenie&, int32_t&) {}
void PolecenieSygnalu(Nastawnia&, TPolecenie&, int32_t&) {}
void PoleceniePrzebiegu(Nastawnia&, TPolecenie&, int32_t&) {}
void PoleceniePrzejazdu(Nastawnia&, TPolecenie&, int32_t&) {}
void PolecenieSSP(Nastawnia&, TPolecenie&, int32_t&) {}
