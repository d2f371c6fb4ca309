// The consistency checks run before every save. They only warn: a layout that fails them can still be
// saved.
#pragma once

#include <string>
#include <vector>

#include "editor/model_edytora.h"

namespace edytor {

// The warnings in the order the checks produce them; names as the model holds them.
std::vector<std::string> SprawdzPulpit(const TEdytor& e);

}  // namespace edytor
