// The panel's colours, 0x00BBGGRR (blue in the high byte), as the element drawings name them.
#pragma once

#include <cstdint>

constexpr uint32_t KolorCzarny = 0x000000;
constexpr uint32_t KolorCzerwony = 0x0000FF;
constexpr uint32_t KolorCiemnoczerwony = 0x000080;
constexpr uint32_t KolorZielony = 0x00FF00;
constexpr uint32_t KolorZolty = 0x00FFFF;
constexpr uint32_t KolorPurpurowy = 0xFF00FF;  // magenta
constexpr uint32_t KolorBlekitny = 0xFFFF00;   // cyan: selections and route setting
constexpr uint32_t KolorOliwkowy = 0x00C0C0;
constexpr uint32_t KolorPomaranczowy = 0x00C0FF;
constexpr uint32_t KolorBialy = 0xFFFFFF;
constexpr uint32_t KolorSzary = 0x808080;      // the default element colour

// The panel background: black, or this while a special command waits for its confirmation.
constexpr uint32_t KolorTla = 0x000000;
constexpr uint32_t KolorTlaPotwierdzania = 0x283838;
