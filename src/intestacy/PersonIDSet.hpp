#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "domain/PersonID.hpp"

namespace corvane {

// A set of person ids for membership tests: a plain scan while small (the usual case, with no
// allocation beyond the list), hashed once it grows.
class PersonIDSet {
public:
    PersonIDSet() = default;
    explicit PersonIDSet(const std::vector<PersonID>& ids) {
        for (const auto& id : ids) insert(id);
    }

    void insert(const PersonID& id) {
        if (!hashed_.empty()) {
            hashed_.insert(id);
            return;
        }
        small_.push_back(id);
        if (small_.size() > smallLimit) {
            hashed_.insert(small_.begin(), small_.end());
            small_.clear();
        }
    }

    bool contains(const PersonID& id) const {
        if (!hashed_.empty()) return hashed_.contains(id);
        for (const auto& candidate : small_) {
            if (candidate == id) return true;
        }
        return false;
    }

    bool empty() const { return small_.empty() && hashed_.empty(); }

private:
    static constexpr std::size_t smallLimit = 16;
    std::vector<PersonID> small_;
    std::unordered_set<PersonID> hashed_;
};

}  // namespace corvane
