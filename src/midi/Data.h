#pragma once

#include <cstdint>

// A byte image exactly as the device stores it. Sets have no image of their
// own (size 0, no bytes).
class Data
{
public:
    virtual ~Data() = default;

    virtual int getSize() const = 0;

    std::uint8_t* getData() { return imageBytes(); }
    const std::uint8_t* getData() const { return const_cast<Data*>(this)->imageBytes(); }

    // Resets the image to the model's default image.
    virtual void initialise() = 0;

protected:
    // The first byte of the image, or nullptr when there is none.
    virtual std::uint8_t* imageBytes() = 0;
};
