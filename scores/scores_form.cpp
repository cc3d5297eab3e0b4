#include "scores/scores_form.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "scores/score_file.h"
#include "scores/score_order.h"

namespace orbilan {

namespace {

constexpr std::string_view line_break = "\n\r";

// A control byte in the file (a line break, say) would shift the Name
// column's rows against the other two, so each shows as "?".
bool is_control(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// Most names are printable ASCII throughout (0x20 to 0x7E): shown byte for
// byte. Tested eight bytes at a time; a name shorter than eight bytes never
// comes from the file.
bool is_plain(std::string_view name) {
  constexpr std::uint64_t ones = ~std::uint64_t{0} / 255;
  constexpr std::uint64_t highs = ones * 0x80;
  const auto plain_word = [](std::uint64_t x) {
    const std::uint64_t below_blank = (x - ones * 0x20) & ~x & highs;
    const std::uint64_t above_tilde = ((x + ones * (127 - 0x7E)) | x) & highs;
    return (below_blank | above_tilde) == 0;
  };
  if (name.size() < sizeof(std::uint64_t)) return false;
  for (std::size_t at = 0;; at += sizeof(std::uint64_t)) {
    // The last word ends with the name, overlapping the one before.
    const std::size_t from = std::min(at, name.size() - sizeof(std::uint64_t));
    std::uint64_t word;
    std::memcpy(&word, name.data() + from, sizeof word);
    if (!plain_word(word)) return false;
    if (from + sizeof word == name.size()) return true;
  }
}

// The length of a name that is not plain, as the column shows it.
std::size_t shown_length(std::string_view name) {
  std::size_t length = 0;
  for (const char byte : name) length += is_control(byte) ? 1 : utf8_length(byte);
  return length;
}

// The longest decimal text of a 16-bit number: "-32768".
constexpr std::size_t decimal_room = 6;

std::size_t decimal_length(int value) {
  std::size_t length = value < 0 ? 2 : 1;  // the sign and the last digit
  for (unsigned rest = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
       rest >= 10; rest /= 10)
    ++length;
  return length;
}

// Writes the columns' lines into texts already sized for them.
class ColumnWriter {
 public:
  explicit ColumnWriter(std::string& text, std::size_t from) : at_(text.data() + from) {}

  // Plain names are shown byte for byte.
  void shown_name(std::string_view name, bool plain) {
    if (plain) {
      put(name);
      return;
    }
    for (const char byte : name) at_ = put_as_utf8(at_, is_control(byte) ? '?' : byte);
  }
  void decimal(int value) { at_ = std::to_chars(at_, at_ + decimal_room, value).ptr; }
  void put(std::string_view text) { at_ = std::copy(text.begin(), text.end(), at_); }

 private:
  char* at_;
};

}  // namespace

Scores::Scores(WindowOpener& opener, Dialogs& dialogs) : opener_(opener), dialogs_(dialogs) {}

void Scores::Form_Load() {
  for (Label& column : columns) column.Caption += "\n\r\n\r";

  // The records stay where the reading put them, in one block; the order
  // only says where each one stands.
  std::string records;
  const ScoreReading reading = read_score_records(records);
  const auto count = static_cast<std::size_t>(reading.count);
  const std::size_t in_file = records.size() / record_size;
  const auto record = [&records](std::size_t k) {
    return view_record(std::string_view(records).substr(k * record_size, record_size));
  };
  // One pass in file order takes each entry's score and what its lines will
  // take in each column, which does not depend on the order. Entries
  // 1..count: the records, then the entries without one (score 0), which
  // are never listed. Each column is then sized once, to its final length.
  std::vector<std::int16_t> scores(count, 0);
  std::vector<unsigned char> plain(in_file, 0);
  std::array<std::size_t, 3> length{};
  for (std::size_t k = 0; k < columns.size(); ++k) length[k] = columns[k].Caption.size();
  listed = 0;
  for (std::size_t k = 0; k < in_file; ++k) {
    const RecordView entry = record(k);
    scores[k] = entry.score;
    if (entry.score == 0) continue;
    ++listed;
    plain[k] = is_plain(entry.name);
    length[0] += (plain[k] ? entry.name.size() : shown_length(entry.name)) + line_break.size();
    length[1] += decimal_length(entry.score) + line_break.size();
    length[2] +=
        decimal_length(entry.minutes) + 1 + decimal_length(entry.seconds) + line_break.size();
  }
  const std::vector<std::size_t> order = exchange_order(scores);

  std::array<std::size_t, 3> header{};
  for (std::size_t k = 0; k < columns.size(); ++k) {
    header[k] = columns[k].Caption.size();
    columns[k].Caption.resize(length[k]);
  }
  ColumnWriter names(columns[0].Caption, header[0]);
  ColumnWriter points(columns[1].Caption, header[1]);
  ColumnWriter times(columns[2].Caption, header[2]);
  // The list reads from the last entry of the ordered table up, leaving out
  // every entry of 0 points. The records come in its order, scattered over
  // the block: each is asked for from memory a few lines ahead.
  constexpr std::size_t ahead = 8;
  for (std::size_t p = count; p-- > 0;) {
    if (p >= ahead) __builtin_prefetch(records.data() + order[p - ahead] * record_size);
    if (scores[order[p]] == 0) continue;
    const RecordView entry = record(order[p]);
    names.shown_name(entry.name, plain[order[p]]);
    names.put(line_break);
    points.decimal(entry.score);
    points.put(line_break);
    times.decimal(entry.minutes);
    times.put(":");
    times.decimal(entry.seconds);
    times.put(line_break);
  }
  // This is news, not a failure: nothing is lost and End Game still records
  // behind the last record, so it is no "ERROR!" box with a stop icon but a
  // plain information box, titled like the window it speaks for.
  if (reading.cut_short)
    dialogs_.MsgBox("Only the first " + std::to_string(score_file_limits().records_read) +
                        " games in \"" + score_file_name + "\" are listed.",
                    information_icon_style, "Scores");
}

void Scores::Command1_Click() { opener_.close(Form::Scores); }

}  // namespace orbilan
