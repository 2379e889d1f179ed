// The heads-up layer of a game that offers no way back, no banner and no tutorial: while it is
// up the home screen below it stays open but unseen. It is shown over the home screen, which the
// game itself brings back when it stops.
#pragma once

#include "foundation/popups/base_popup.h"

namespace Tovima::UI::Popups {

class QuietHeadsUpPopup : public BasePopup {
 protected:
  void BeforeShow(const std::any& data) override;
  void BeforeDismiss() override;

 private:
  void SetHomeVisible(bool on) const;
};

}  // namespace Tovima::UI::Popups
