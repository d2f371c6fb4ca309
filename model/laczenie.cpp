#include "model/laczenie.h"

#include "model/nastawnia.h"

void PolaczPoWczytaniu(Nastawnia&) {
  // The linking steps come with their own work; until then the model stays as the loader left it.
}
