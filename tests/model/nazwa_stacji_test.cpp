#include "model/nazwa_stacji.h"

#include <gtest/gtest.h>

namespace {

struct Przypadek {
  const char* sciezka;
  const char* nazwa;
};

class NazwaStacjiTest : public ::testing::TestWithParam<Przypadek> {};

TEST_P(NazwaStacjiTest, FromTheLayoutPath) {
  EXPECT_EQ(NazwaStacjiZeSciezki(GetParam().sciezka), GetParam().nazwa) << GetParam().sciezka;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, NazwaStacjiTest,
    ::testing::Values(
        Przypadek{"Abc.kvx", "abc"},
        Przypadek{"/home/dyzurny/stacje/Abc.kvx", "abc"},
        Przypadek{"C:\\Stacje\\Abc.STC", "abc"},
        Przypadek{"stacje/Abc.stc", "abc"},
        // A folder holding ".kvx" or ".stc" keeps them out of the name.
        Przypadek{"x.kvx.d/abc.kvx", "abc"},
        Przypadek{"moje.stc/Abc.kvx", "abc"},
        Przypadek{"a.stc\\b.kvx\\Abc.kvx", "abc"},
        // Only the first occurrence of each goes.
        Przypadek{"abc.kvx.kvx", "abc.kvx"},
        Przypadek{"abc.stc.kvx", "abc"},
        Przypadek{"abc.kvx.bak", "abc.bak"},
        Przypadek{"abc", "abc"},
        Przypadek{"katalog/", ""},
        // Only the ASCII letters are lowered.
        Przypadek{"ŁÓDŹ Kaliska.kvx", "ŁÓdŹ kaliska"}));

}  // namespace
