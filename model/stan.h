// The station model's state: element arrays, tables, owning lists and the global values.
#pragma once

struct TStanModelu {
};
