#include "interlocking/obj_przej.h"

// The devices are not ordered separately yet: the crossing's own orders stand for them.
void TObjPrzej::Krok(int32_t /*dt*/) {}
