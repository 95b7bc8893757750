#pragma once
// The mouse wheel over a list, a number box or a date box changes its value only once the user
// clicked the control and while it keeps the focus: elsewhere the wheel scrolls the page the
// control sits on, so that scrolling a long page never changes (and saves) a value unseen. The
// wheel never takes the focus into such a control either.

namespace ui {

// Watches every such control of the running application (combo boxes and spin, number and date
// boxes alike, bound or not); once is enough, later calls do nothing.
void installWheelGuard();

} // namespace ui
