#include "interlocking/sygnalizacja.h"

#include "model/nastawnia.h"

void UstawSygnal(Nastawnia& /*n*/, int32_t /*sygnal*/, int32_t /*predkosc*/, int32_t /*predkoscNastepnego*/,
                 bool /*manewrowy*/) {}
void UstawSygnalyOstrzegawcze(Nastawnia& /*n*/, int32_t /*sygnal*/) {}
void UstawStoj(Nastawnia& /*n*/, int32_t /*sygnal*/) {}
const char* SufiksSygnaluGlownego(int32_t /*klasa*/, int32_t /*predkoscNastepnego*/) { return nullptr; }
