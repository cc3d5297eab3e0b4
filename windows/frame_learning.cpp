#include "windows/frame_learning.h"

namespace orbilan {

namespace {

// A frame pushes the client area right and down, by less than a window.
bool frame_like(Corner offset) {
  return offset.x >= 0 && offset.y >= 0 && offset.x < largest_frame && offset.y < largest_frame &&
         offset != Corner{};
}

}  // namespace

bool worth_watching(const FrameLearning& learning) {
  return learning.state == Framing::unknown || learning.state == Framing::trial;
}

PlacementCheck check_placement(const FrameLearning& learning, Corner asked, Corner landed,
                               Corner main_corner, Corner distance, bool last_look) {
  PlacementCheck check;
  check.learning = learning;
  if (!worth_watching(learning)) return check;
  const Corner offset{landed.x - asked.x, landed.y - asked.y};
  if (offset == learning.frame) {
    // Where asked, with the frame allowed for (none yet when still unknown).
    check.learning.state = learning.state == Framing::trial ? Framing::learned : Framing::exact;
    return check;
  }
  if (learning.state == Framing::unknown && frame_like(offset)) {
    check.learning = {Framing::trial, offset};
    check.place_again = true;
    check.spot = {main_corner.x - offset.x + distance.x, main_corner.y - offset.y + distance.y};
    return check;
  }
  if (!last_look) {
    check.look_again = true;
    return check;
  }
  // Placed again with the frame allowed for, it did not land where asked
  // either, or it never came near: the manager places windows as it likes.
  check.learning = {Framing::own_way, {}};
  return check;
}

}  // namespace orbilan
