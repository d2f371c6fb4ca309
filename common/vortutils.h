// The utility unit that both programs share: everything in one include.
#pragma once

#include "common/vu_czas.h"
#include "common/vu_dialogi.h"
#include "common/vu_liczby.h"
#include "common/vu_polskie.h"
#include "common/vu_tablice.h"
#include "common/vu_teksty.h"
