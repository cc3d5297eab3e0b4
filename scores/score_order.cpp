#include "scores/score_order.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace orbilan {

// How the exchange works, pass by pass. Pass 1 carries the first of the
// running maxima to the front and each earlier one to the place of the next;
// it is linear and is done as it stands. From then on, before pass i the
// entries 1..i-1 are sorted and end with a highest score, so pass i touches
// only those and entry i: entry i goes after every entry of equal or lower
// score, and every group of equal higher scores passes its first member to its
// own end. So each group of equal scores is a queue: a newcomer of its score
// joins the back, and each newcomer of a lower score turns it by one.
//
// A group of s members turned r times is turned r mod s times, so each group
// keeps a ring of its members with a head: joining inserts the newcomer just
// before the head. The turns between two newcomers of a group are the entries
// of lower score that arrived between them, counted with a Fenwick tree over
// the distinct scores. The rings are rebuilt at the end from the insertion
// points alone, latest newcomer first, each taking the free place of its rank.

namespace {

// Counts over 1-based positions, with prefix sums and "the k-th free place".
class Fenwick {
 public:
  // All positions 0, or all 1.
  explicit Fenwick(std::size_t size, bool ones = false) : tree_(size + 1, 0) {
    if (ones) {
      for (std::size_t position = 1; position < tree_.size(); ++position)
        tree_[position] = static_cast<int>(position & (~position + 1));
    }
  }

  void add(std::size_t position, int amount) {
    for (; position < tree_.size(); position += position & (~position + 1))
      tree_[position] += amount;
  }
  // The sum over positions 1..position.
  int sum(std::size_t position) const {
    int total = 0;
    for (; position > 0; position -= position & (~position + 1)) total += tree_[position];
    return total;
  }
  // The smallest position whose prefix sum reaches k (k >= 1).
  std::size_t find(int k) const {
    std::size_t position = 0;
    std::size_t step = std::bit_floor(tree_.size() - 1);
    for (; step > 0; step /= 2) {
      if (position + step < tree_.size() && tree_[position + step] < k) {
        position += step;
        k -= tree_[position];
      }
    }
    return position + 1;
  }

 private:
  std::vector<int> tree_;
};

struct Group {
  std::vector<std::size_t> members;    // in the order they joined
  std::vector<std::size_t> insert_at;  // the ring place each one was inserted at
  std::size_t head = 0;                // the ring place of the group's first member
  std::size_t lower_at_last_join = 0;  // entries of lower score before the last newcomer
};

// The members of a group in their final order.
std::vector<std::size_t> unroll(const Group& group) {
  const std::size_t size = group.members.size();
  Fenwick free(size, true);
  std::vector<std::size_t> ring(size);
  for (std::size_t k = size; k-- > 0;) {
    const std::size_t place = free.find(static_cast<int>(group.insert_at[k]) + 1);
    free.add(place, -1);
    ring[place - 1] = group.members[k];
  }
  std::rotate(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(group.head), ring.end());
  return ring;
}

}  // namespace

std::vector<std::size_t> exchange_order(std::span<const std::int16_t> scores) {
  const std::size_t n = scores.size();
  std::vector<std::size_t> arrival(n);
  std::iota(arrival.begin(), arrival.end(), std::size_t{0});
  // Pass 1, literally.
  for (std::size_t j = 0; j < n; ++j) {
    if (scores[arrival[0]] < scores[arrival[j]]) std::swap(arrival[0], arrival[j]);
  }

  // Each score's rank among the distinct scores, through a table of every
  // 16-bit value: linear, where sorting the scores would not be.
  std::vector<std::uint32_t> rank(std::size_t{1} << 16, 0);
  const auto slot = [](std::int16_t score) { return static_cast<std::size_t>(score + 32768); };
  for (const std::int16_t score : scores) rank[slot(score)] = 1;
  std::size_t distinct = 0;
  for (std::uint32_t& present : rank)
    present = present != 0 ? static_cast<std::uint32_t>(distinct++) : 0;

  std::vector<Group> groups(distinct);
  Fenwick arrived(distinct);
  for (const std::size_t entry : arrival) {
    const std::size_t r = rank[slot(scores[entry])];
    const auto lower = static_cast<std::size_t>(arrived.sum(r));
    Group& group = groups[r];
    if (!group.members.empty()) {
      group.head = (group.head + lower - group.lower_at_last_join) % group.members.size();
    }
    group.insert_at.push_back(group.head);
    group.members.push_back(entry);
    group.head = (group.head + 1) % group.members.size();
    group.lower_at_last_join = lower;
    arrived.add(r + 1, 1);
  }

  std::vector<std::size_t> order;
  order.reserve(n);
  std::size_t lower = 0;  // entries of lower score than the group's
  for (Group& group : groups) {
    // The turns given by the lower entries that came after the last newcomer.
    group.head = (group.head + lower - group.lower_at_last_join) % group.members.size();
    const std::vector<std::size_t> members = unroll(group);
    order.insert(order.end(), members.begin(), members.end());
    lower += members.size();
  }
  return order;
}

void sort_scores(std::vector<ScoreRecord>& score_table, std::size_t count) {
  std::vector<std::int16_t> scores(count);
  for (std::size_t k = 0; k < count; ++k) scores[k] = score_table[k + 1].score;
  const std::vector<std::size_t> order = exchange_order(scores);
  std::vector<ScoreRecord> sorted(count);
  for (std::size_t p = 0; p < count; ++p) sorted[p] = std::move(score_table[order[p] + 1]);
  std::move(sorted.begin(), sorted.end(), score_table.begin() + 1);
}

std::vector<std::size_t> listed_entries(const std::vector<ScoreRecord>& score_table,
                                        std::size_t count) {
  std::vector<std::size_t> listed;
  for (std::size_t k = count; k >= 1; --k) {
    // Skips the entries without a record, and every game of 0 points with them.
    if (score_table[k].score != 0) listed.push_back(k);
  }
  return listed;
}

}  // namespace orbilan
