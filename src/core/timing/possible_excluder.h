#pragma once

#include "route/entry_list.h"

#include <cstdint>
#include <vector>

namespace vr {

// The exclusion walk from record first on: records at or below lo are
// passed over, the first at or above hi ends the walk (true), one of another
// loop inside the range ends it too (false); possibles inside become excluded.
// walked, when given, counts the records passed.
bool ExcludeFrom(EntryList& timeline, std::size_t first, std::int32_t lo, std::int32_t hi,
                 std::int32_t loop, std::size_t* walked = nullptr);

// ExcludePossibles for many ranges over one timeline, with the same marks as
// the literal walk from the first record, in time near-linear in records
// plus ranges, however many ranges there are and however long. A route has a
// few hundred short ranges, which plain walks from the right start serve
// best; once the walks have passed more than a few times the records, the
// rest go through an index:
// - a running maximum of routeMile gives where the walk starts (every record
//   before the first one above lo is passed over anyway);
// - a tree of the records (largest routeMile, smallest and largest loop per
//   node) gives where it stops: the first record at or above hi, or the first
//   of another loop above lo;
// - possibles already excluded are skipped by a chain of next-pointers, so
//   no record is marked twice.
class PossibleExcluder {
public:
    explicit PossibleExcluder(EntryList& timeline);
    // With the running maximum of routeMile up to each record, gathered
    // while the timeline was written, so it need not be read for it.
    PossibleExcluder(EntryList& timeline, std::vector<std::int32_t> runningMax);
    bool Exclude(std::int32_t lo, std::int32_t hi, std::int32_t loop);

private:
    struct Node {
        std::int32_t maxRoute;
        std::int32_t minLoop;
        std::int32_t maxLoop;
    };
    // The first record from index on whose routeMile is at least value; the size when none.
    std::size_t FirstAtLeast(std::size_t index, std::int32_t value) const;
    // The first record from index on above lo and of another loop; the size when none.
    std::size_t FirstOtherLoop(std::size_t index, std::int32_t lo, std::int32_t loop) const;
    std::size_t FirstAtLeast(std::size_t node, std::size_t left, std::size_t right,
                             std::size_t index, std::int32_t value) const;
    std::size_t FirstOtherLoop(std::size_t node, std::size_t left, std::size_t right,
                               std::size_t index, std::int32_t lo, std::int32_t loop) const;
    // The next possible not yet excluded, from index on.
    std::size_t NextOpen(std::size_t index);
    // Builds the tree and the chain, once walks have grown long.
    void BuildIndex();

    EntryList& m_timeline;
    std::size_t m_size = 0;
    std::size_t m_leaves = 1;
    std::vector<std::int32_t> m_runningMax;
    std::vector<Node> m_tree;
    std::vector<std::size_t> m_next; // chain over records that are not open possibles
    std::size_t m_walked = 0;        // records the plain walks have passed
    bool m_indexed = false;
};

} // namespace vr
