#pragma once

#include "base/CZQBResource.h"
#include "support/ScopedEnvironment.h"

namespace tessary_test
{
// The UI string table of one language for the life of the object: English
// ("en-US", locale "en") or Japanese ("ja-JP", locale "ja", which also picks
// the Japanese typeface). Nests with a host that holds the table already.
class ScopedStringTable
{
public:
    explicit ScopedStringTable(bool japanese = false)
    {
        environment.set("TESSARY_PREFERRED_LANGUAGE", japanese ? "ja-JP" : "en-US");
        environment.set("TESSARY_LOCALE_LANGUAGE", japanese ? "ja" : "en");
        CZQBResource::acquire();
    }
    ~ScopedStringTable() { CZQBResource::release(); }

    ScopedStringTable(const ScopedStringTable&) = delete;
    ScopedStringTable& operator=(const ScopedStringTable&) = delete;

private:
    ScopedEnvironment environment;
};
} // namespace tessary_test
