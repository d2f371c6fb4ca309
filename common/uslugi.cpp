/*
 * Keeps one shared service table, built on first call with null pointers.
 */
#include "common/uslugi.h"

TUslugi& VUUslugi() {
  static TUslugi uslugi;
  return uslugi;
}
