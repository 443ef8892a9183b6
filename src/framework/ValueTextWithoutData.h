#pragma once

// What a model's accessor names when asked for a value text without data.
// Models differ here, so each accessor is told its model's answer when it is
// built.
enum class ValueTextWithoutData
{
    empty,      // no data, no value to name
    ofValueZero // the text of the 0 that a read without data gives
};
