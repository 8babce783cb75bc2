#pragma once

namespace hirei {

// Makes screen readers announce the speed box by its name with its text as
// the value, and the lesson window as a window. Qt otherwise names an
// editable combo box by its text on Linux and gives a plain top-level
// widget no window role.
void InstallAccessibleRoles();

}  // namespace hirei
