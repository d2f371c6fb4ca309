// The automatic line-block end object, one per TBLin end; owned by ObiektySBL.
#pragma once

class TObjSBL {
 public:
  virtual ~TObjSBL() = default;
};
