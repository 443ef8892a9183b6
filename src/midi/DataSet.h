#pragma once

#include "midi/Data.h"

#include <memory>
#include <vector>

// An ordered list of owned images; it has no image of its own.
class DataSet : public Data
{
public:
    ~DataSet() override;

    int getSize() const override { return 0; }
    void initialise() override;

    // Appends an item and takes ownership; a null item is ignored.
    void add(Data* item);

    int getNumItems() const { return (int) items.size(); }
    // The item at index, or nullptr outside the list.
    Data* getItem(int index) const;

protected:
    std::uint8_t* imageBytes() override { return nullptr; }

private:
    std::vector<std::unique_ptr<Data>> items;
};
