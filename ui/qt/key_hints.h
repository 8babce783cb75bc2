#pragma once

namespace hirei {

struct WindowControls;

// Each button's tooltip and accessible description names its key, so that
// the keys can be found without the card.
void NameKeysOnButtons(const WindowControls& controls);

}  // namespace hirei
