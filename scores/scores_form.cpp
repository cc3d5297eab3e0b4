#include "scores/scores_form.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "scores/score_file.h"
#include "scores/score_order.h"

namespace orbilan {

namespace {

// A control byte in the file (a line break, say) would shift the Name
// column's rows against the other two, so each shows as "?".
bool is_control(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Line k of a text whose lines end in line breaks; empty past its end.
std::string_view line_of(std::string_view text, std::size_t k) {
  for (; k > 0; --k) {
    const std::size_t end = text.find(line_break);
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end + line_break.size());
  }
  return text.substr(0, text.find(line_break));
}

void append_decimal(int value, std::string& text) {
  char digits[8];  // "-32768"
  text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// Why the list may lack games, as the box says it.
const char* reason(ScoreFileTrouble trouble) {
  switch (trouble) {
    case ScoreFileTrouble::in_use:
      return "Another copy of the game kept the file locked.";
    case ScoreFileTrouble::not_allowed:
      return "You are not allowed to read it.";
    case ScoreFileTrouble::not_a_file:
      return "It is not a regular file.";
    case ScoreFileTrouble::foreign_link:
      return "It is a link that another user owns.";
    case ScoreFileTrouble::foreign_target:
      return "It is a link to a file of another user.";
    case ScoreFileTrouble::folder_gone:
      return "The folder the game was started in no longer exists.";
    case ScoreFileTrouble::none:
    case ScoreFileTrouble::failed:
      break;
  }
  return "The system reported an error while reading it.";
}

}  // namespace

Scores::Scores(WindowOpener& opener, Boxes& boxes, ScoreFile& score_file)
    : opener_(opener), boxes_(boxes), score_file_(score_file) {}

void Scores::Form_Load() {
  // The header, then a blank line.
  for (Label& column : columns) column.Caption.append(line_break).append(line_break);

  // The records stay where the reading put them, in one block; the order
  // only says where each one stands. Entries 1..count: the records, then the
  // entries without one (score 0), which are never listed.
  const ScoreReading reading = score_file_.read(records_);
  const std::vector<std::int16_t> scores =
      scores_of(records_, static_cast<std::size_t>(reading.count));
  std::vector<std::uint32_t> order = exchange_order(scores);
  // The list reads from the last entry of the ordered table up, leaving out
  // every entry of 0 points.
  std::reverse(order.begin(), order.end());
  std::erase_if(order, [&scores](std::uint32_t entry) { return scores[entry] == 0; });
  listed_ = std::move(order);

  // A list that lacks games must not pass for the whole one: a player who
  // sees an empty list would believe the scores gone. Nothing the player did
  // went wrong, and the window still shows what was read, so this is no
  // "ERROR!" box with a stop icon but a warning, titled like the window it
  // speaks for. A file longer than the reading takes is only news: nothing
  // is lost and End Game still records behind the last record, so a plain
  // information box says so.
  if (!reading.complete()) {
    boxes_.MsgBox("Not every game in \"" + std::string(score_file_name) +
                      "\" could be read, so this list may be incomplete or empty." +
                      std::string(line_break) + reason(reading.trouble),
                  warning_icon_style, "Scores");
  } else if (reading.cut_short) {
    boxes_.MsgBox("Only the first " + std::to_string(score_file_.limits().records_read) +
                      " games in \"" + score_file_name + "\" are listed.",
                  information_icon_style, "Scores");
  }
}

void Scores::Command1_Click() { opener_.close(Form::Scores); }

std::string Scores::text(std::size_t column) const {
  std::string text = columns[column].Caption;
  for (std::size_t k = 0; k < listed(); ++k) {
    append_game(column, k, text);
    text += line_break;
  }
  return text;
}

std::string Scores::line(std::size_t column, std::size_t k) const {
  // The header's lines are the caption's.
  if (k < header_lines) return std::string(line_of(columns[column].Caption, k));
  std::string text;
  if (k >= line_count()) return text;
  append_game(column, k - header_lines, text);
  return text;
}

void Scores::append_game(std::size_t column, std::size_t k, std::string& text) const {
  const RecordView game = view_record(records_.record(listed_[k]));
  switch (column) {
    case 0: {
      char shown[2 * name_length];  // each byte at most two in UTF-8
      char* end = shown;
      for (const char byte : game.name) end = put_as_utf8(end, is_control(byte) ? '?' : byte);
      text.append(shown, end);
      break;
    }
    case 1:
      append_decimal(game.score, text);
      break;
    default:
      append_decimal(game.minutes, text);
      text += ':';
      append_decimal(game.seconds, text);
  }
}

}  // namespace orbilan
