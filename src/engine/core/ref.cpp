/*
 * Lends each tracked object a life cell from a pool and, when the object dies, moves the cell on
 * to a new generation, so that handles holding the old number read as empty.
 */
#include "engine/core/ref.h"

#include <deque>
#include <string>
#include <vector>

#include "engine/core/fault.h"

namespace engine {
namespace {

struct CellPool {
    // A deque, because growing it at the end leaves the existing cells at their addresses.
    std::deque<LifeCell> cells;
    std::vector<LifeCell*> spare;
};

// Never destroyed: static handles may be read until the process ends.
CellPool& Pool() {
    static auto* pool = new CellPool;
    return *pool;
}

}  // namespace

Tracked::Tracked() {
    CellPool& pool = Pool();
    if (pool.spare.empty()) pool.spare.push_back(&pool.cells.emplace_back());
    cell_ = pool.spare.back();
    pool.spare.pop_back();
    cell_->target = this;
}

Tracked::~Tracked() {
    *cell_ = {cell_->generation + 1};
    Pool().spare.push_back(cell_);
}

std::string TypeInSignature(std::string_view signature) {
    size_t start = signature.find("T = ");
    if (start == signature.npos) return std::string(signature);
    // Skips the four characters of `T = `, so `[T = Foo]` yields `Foo`.
    signature.remove_prefix(start + 4);
    return std::string(signature.substr(0, signature.find_first_of(";]")));
}

void FaultEmptyRef(const char* where) {
    throw Fault("an empty handle to " + TypeInSignature(where) + " was used");
}

}  // namespace engine
