// The crossing device object, one per station crossing and per SSP; owned by ObiektyPrzej.
#pragma once

class TObjPrzej {
 public:
  virtual ~TObjPrzej() = default;
};
