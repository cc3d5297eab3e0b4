#include <string>

#include "board/main_form.h"
#include "scores/score_file.h"

namespace orbilan {

namespace {

bool only_spaces(const std::string& name) {
  return name.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void Orbilan2::Command2_Click() {
  // A press that the wait for the score file's lock let through (a screen
  // reader's action, say) starts no second End Game inside the first.
  if (score_file_.busy()) return;
  ScoreRecord record;
  record.name = to_record_name(boxes_.InputBox("Enter your name:", "", ""));
  // Copied after the box has closed: a tick while it was open counts.
  record.score = score;
  record.minutes = minutes;
  record.seconds = seconds;
  // The name is trimmed only for this test; the record keeps its spaces.
  if (!only_spaces(record.name) && !score_file_.append(record)) {
    boxes_.MsgBox("Your score could not be saved in \"" + std::string(score_file_name) + "\".",
                  stop_icon_style, "ERROR!");
  }

  Timer1.Enabled = false;
  clear_game();
  opener_.open(Form::Scores);
}

}  // namespace orbilan
