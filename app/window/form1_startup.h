#pragma once

namespace hirei {

class Form1;

// Start-up of the window: Load (title and scene reset), then shown at its
// place with the focus on the first control in tab order.
void OpenForm1(Form1& form);

}  // namespace hirei
