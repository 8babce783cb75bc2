#pragma once

namespace hirei {

struct StageControls;

// Each button's tooltip and accessible description names its key, so that
// the keys can be found without the card.
void NameKeysOnButtons(const StageControls& controls);

}  // namespace hirei
