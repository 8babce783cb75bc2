#pragma once

class QAccessibleInterface;

namespace hirei {

class Stage;
struct Element;

// The stage's interface for screen readers: the pictures, shapes, the dot
// and the labels it paints are its children, graphics by their names and
// descriptions and labels by their texts, then the controls.
QAccessibleInterface* NewStageAccessible(Stage* stage);

// Tells screen readers that a label the stage paints shows a new text.
void AnnounceNewText(Stage& stage, const Element& label);

}  // namespace hirei
