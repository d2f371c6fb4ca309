// The smallest fixture of the console tests: a core object with a confirmed link and a wall clock set
// by hand, and its command pane read without the time stamps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/nastawnia.h"
#include "tests/console/uslugi_testowe.h"

struct RdzenKonsoli : ::testing::Test {
  Nastawnia n;
  ZegarTestowy zegar;

  void SetUp() override {
    n.Uslugi.Zegar = &zegar;
    n.BrakTransmisji = 0;
  }

  // The recorder's command pane without the two time stamps: "P W1 pociag", "I ...".
  std::vector<std::string> Wpisy() const {
    std::vector<std::string> w;
    for (const std::string& l : n.memLogInfo) w.push_back(l.substr(l.find(") ") + 2));
    return w;
  }
};
