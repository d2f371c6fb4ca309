// The rules of the ANP plan, rebuilt from the plan file at every ANP cycle.
#pragma once

struct TANPStart {};
struct TANPZmiana {};
struct TANPPrzebieg {};
