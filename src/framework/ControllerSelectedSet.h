#pragma once

#include <set>
#include <vector>

// The selected panel controls, as indexes into the GUI controller's control
// list; each index at most once, walked in ascending order.
class ControllerSelectedSet
{
public:
    ControllerSelectedSet() = default;
    virtual ~ControllerSelectedSet() = default;

    void insert(int index) { indexes.insert(index); }
    void erase(int index) { indexes.erase(index); }
    void clear() { indexes.clear(); }
    bool contains(int index) const { return indexes.count(index) != 0; }
    bool isEmpty() const { return indexes.empty(); }
    int size() const { return (int) indexes.size(); }

    std::set<int>::const_iterator begin() const { return indexes.begin(); }
    std::set<int>::const_iterator end() const { return indexes.end(); }
    std::vector<int> toVector() const { return {indexes.begin(), indexes.end()}; }

private:
    std::set<int> indexes;
};
