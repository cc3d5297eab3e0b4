#pragma once
// Where a placed window lands under a window manager that frames windows
// without saying how thick the frames are. Such a manager (weston's, for
// XWayland) puts the frame's corner where the game asked and the window's
// client area a frame's width further, while the game takes the corner it
// knows of, the client area's, for the outer one: every placed window would
// sit off by the frame. The first placed window tells how far; the game
// then places that one again and every later one that much nearer.
//
// Plain logical pixels, no window system: the front end reads the places.

namespace orbilan {

struct Corner {
  int x = 0;
  int y = 0;
  friend bool operator==(const Corner&, const Corner&) = default;
};

// What the game knows of the frames the window manager adds unannounced.
enum class Framing {
  unknown,  // no placed window has been seen on the screen yet
  trial,    // one frame was learned; the window placed again shows if it holds
  learned,  // the frame held: every placed window allows for it
  exact,    // windows land where asked (no manager, or one that tells its frames)
  own_way,  // the manager places windows as it likes: the game leaves them be
};

struct FrameLearning {
  Framing state = Framing::unknown;
  // The frame's left and top that the game allows for, beyond those the
  // window manager tells of.
  Corner frame;
};

// A frame thicker than this, each way, is taken for the manager's own choice
// of place rather than a frame.
inline constexpr int largest_frame = 100;

// Whether a placed window should be watched once it is on the screen, to
// learn the frame or to see that it held. Once known, either way, never
// again: the game does not fight the window manager.
bool worth_watching(const FrameLearning& learning);

struct PlacementCheck {
  FrameLearning learning;  // what the game knows from now on
  // The window is not where asked nor a frame away: the manager may not have
  // placed it yet (it puts a new window at the screen's corner first), so
  // the game looks again a little later.
  bool look_again = false;
  bool place_again = false;
  Corner spot;  // where to ask for the window when it is placed again
};

// A look at a placed window that has come on the screen. All corners are as
// the game reckons them, with the frames the manager tells of but without
// the learned one: `asked` where the game asked for the window, `landed`
// where the server has it now, `main_corner` where the main window is now
// (right after the start the manager may have placed it only after the
// window was asked for), and `distance` how far from the main window's
// outer corner the window goes. After the last look the game gives up on a
// window that is not where it should be and leaves it to the manager.
PlacementCheck check_placement(const FrameLearning& learning, Corner asked, Corner landed,
                               Corner main_corner, Corner distance, bool last_look);

}  // namespace orbilan
