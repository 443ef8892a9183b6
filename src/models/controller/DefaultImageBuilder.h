#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

// Compile-time helpers that spell a default scene image the way the layouts
// describe it: a fill byte, then the bytes that differ.
template <std::size_t N> constexpr std::array<std::uint8_t, N> filledImage(std::uint8_t fill)
{
    std::array<std::uint8_t, N> image{};
    for (auto& b : image)
        b = fill;
    return image;
}

template <std::size_t N>
constexpr void setBytes(std::array<std::uint8_t, N>& image,
                        std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes)
{
    for (const auto& [offset, value] : bytes)
        image[offset] = value;
}

template <std::size_t N>
constexpr void setRange(std::array<std::uint8_t, N>& image, std::size_t first, std::size_t last,
                        std::uint8_t value)
{
    for (std::size_t i = first; i <= last; ++i)
        image[i] = value;
}
