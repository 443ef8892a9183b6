/*
 * Keeps the single container of what the module knows of the device: programs, user records and
 * global value triples, the triples starting from built-in defaults. Its range-checked accessors
 * fall back to program 0 or the spare user record. Each FX slot's status comes from matching the
 * slot's identity, version and name against the user records; the batch version caches recent
 * results, so many programs cost few searches. Received global values are clamped into ranges the
 * triples already hold, so those must be in place first.
 */
#include "quarro/core/QuarroContainer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tessary_editor::quarro::data
{
namespace
{
QuarroSingletonHolder<Container>& holder()
{
    static QuarroSingletonHolder<Container> instance;
    return instance;
}

GlobalValueBlock makeDefaultGlobalValues()
{
    // (min, max, value): the twelve settings, INPUT GAIN to AUTO POWER OFF.
    static constexpr uint8_t settings[globalSettingCount][3] = {
        {0, 16, 6}, {0, 2, 0}, {0, 2, 0}, {0, 2, 0}, {0, 2, 0},  {0, 2, 1},
        {0, 2, 1},  {0, 2, 0}, {0, 2, 0}, {0, 16, 0}, {0, 2, 0}, {0, 2, 1},
    };
    // The device's further triples are carried, never interpreted.
    static constexpr uint8_t further[][3] = {
        {1, 4, 1}, {0, 1, 0}, {0, 4, 1}, {0, 1, 0}, {0, 1, 0}, {0, 16, 0},
    };
    GlobalValueBlock block{};
    // Triples past the twelve settings take the further table in order, then repeat its second
    // entry {0, 1, 0}. For example, k = globalSettingCount + 7 gets further[1].
    for (int k = 0; k < globalTripleCount; ++k)
    {
        const uint8_t* triple = k < globalSettingCount ? settings[k]
                                : k - globalSettingCount < 6 ? further[k - globalSettingCount]
                                                             : further[1];
        std::memcpy(block.data() + 3 * k, triple, 3);
    }
    return block;
}

int fxSlotStatus(const uint8_t* slotBytes, const Quarro_UserGenericFXData* userRecords)
{
    const uint32_t developerId = get32(slotBytes + slot::developerId);
    const uint32_t unitId = get32(slotBytes + slot::unitId);
    // A built-in unit needs only a known unit id: one below builtInTypeCount, or the silent one.
    if (developerId == builtInDeveloperId)
        return unitId < uint32_t(builtInTypeCount) || unitId == silentUnitId ? Quarro_ProgramData::builtIn
                                                                             : Quarro_ProgramData::unitMissing;

    const uint32_t slotVersion = get32(slotBytes + slot::version);
    int status = Quarro_ProgramData::unitMissing;
    for (int i = 0; i < userSlotCount; ++i)
    {
        const auto& record = userRecords[i];
        const uint8_t* h = record.header.data();
        // A user record matches on developer id, unit id and name together.
        if (get32(h + header::developerId) != developerId || get32(h + header::unitId) != unitId ||
            !sameSlotName(slotBytes + slot::unitName, h + header::name))
            continue;
        const uint32_t headerVersion = get32(h + header::version);
        // A matching record whose version bits 8-14 are newer than the slot's, or whose bits 16-22
        // differ, ends the search as missing, even if a later record would fit.
        if ((headerVersion & 0x7F00) > (slotVersion & 0x7F00))
            return Quarro_ProgramData::unitMissing;
        if ((headerVersion & 0x7F0000) != (slotVersion & 0x7F0000))
            return Quarro_ProgramData::unitMissing;
        // A header match alone gives unitKnownByHeader. The search goes on, and a matching record
        // holding local data gives unitHeld at once.
        status = Quarro_ProgramData::unitKnownByHeader;
        if (record.holdsLocalData())
            return Quarro_ProgramData::unitHeld;
    }
    return status;
}
} // namespace

Container* Container::getInstance()
{
    return holder().get();
}

Container::Container() : globalValues(getDefaultGlobalValues())
{
}

Container::~Container()
{
    holder().clear(this);
}

Quarro_ProgramData& Container::program(int index)
{
    // Negative indexes fall back to program 0 too.
    if (index < 0 || index >= programCount)
    {
        std::printf("Program slot index error: %d\n", index);
        index = 0;
    }
    return programs[size_t(index)];
}

Quarro_UserGenericFXData& Container::userRecord(int index)
{
    if (index < 0 || index >= userSlotCount)
    {
        std::printf("User genericfx slot index error: %d\n", index);
        // A bad index lands on the spare record rather than on one of the 50 slots.
        index = spareUserRecord;
    }
    return userRecords[size_t(index)];
}

bool Container::hasReceivedGlobals() const
{
    // The two tags sit at bytes 0 and 28 of the raw block.
    return std::memcmp(rawGlobals.data(), "GLOB", 4) == 0 && std::memcmp(rawGlobals.data() + 28, "GLED", 4) == 0;
}

const GlobalValueBlock& Container::getDefaultGlobalValues()
{
    static const GlobalValueBlock block = makeDefaultGlobalValues();
    return block;
}

void decodeGlobalData(const RawGlobalBlock& raw, GlobalValueBlock& values)
{
    for (int k = 0; k < globalSettingCount; ++k)
    {
        const uint8_t min = values[size_t(3 * k)];
        const uint8_t max = values[size_t(3 * k + 1)];
        // Raw byte 4 + k is setting k, and values must already hold its min and max. For example,
        // min 0, max 16 and a received 20 store 16.
        const uint8_t received = raw[size_t(4 + k)];
        values[size_t(3 * k + 2)] = received < min ? min : received > max ? max : received;
    }
}

void updateProgramFXStatus(Quarro_ProgramData& record, const Quarro_UserGenericFXData* userRecords)
{
    for (int s = 0; s < fxSlotCount; ++s)
        record.fxStatus[size_t(s)] = fxSlotStatus(record.slotBytes(s), userRecords);
}

void updateProgramFXStatus(std::span<Quarro_ProgramData> records, const Quarro_UserGenericFXData* userRecords)
{
    // A user slot's change refreshes every program: most slots are alike in
    // the bytes that decide their status (identity, version, name), so each
    // is looked up once against the user records. A few recent ones are
    // kept, which bounds the look-up when all differ.
    struct Key
    {
        uint64_t words[3];
        uint32_t last;

        Key() = default;
        explicit Key(const uint8_t* bytes)
        {
            // The key covers the first 28 bytes, which end with the unit name; the assert keeps
            // that true.
            static_assert(slot::unitName + slot::unitNameSize == 28);
            std::memcpy(words, bytes, sizeof(words));
            std::memcpy(&last, bytes + sizeof(words), sizeof(last));
        }
        bool operator==(const Key& other) const
        {
            // One comparison: this runs for every slot of every program.
            return ((words[0] ^ other.words[0]) | (words[1] ^ other.words[1]) | (words[2] ^ other.words[2]) |
                    (last ^ other.last)) == 0;
        }
    };
    struct Known
    {
        Key key;
        int32_t status;
    };
    // A ring of 8 entries; once it is full, `next` overwrites the oldest. The results hold only
    // within this call, because the user records do not change during it.
    std::array<Known, 8> known; // the first `count` are filled
    size_t count = 0;
    size_t next = 0;
    size_t lastHit = 0;
    for (auto& record : records)
    {
        for (int s = 0; s < fxSlotCount; ++s)
        {
            const uint8_t* bytes = record.slotBytes(s);
            const Key key(bytes);
            auto& status = record.fxStatus[size_t(s)];
            // Alike slots mostly follow each other: the last one found is tried first.
            if (count != 0 && known[lastHit].key == key)
            {
                status = known[lastHit].status;
                continue;
            }
            const auto end = known.begin() + std::ptrdiff_t(count);
            const auto match = std::find_if(known.begin(), end, [&key](const Known& k) { return k.key == key; });
            if (match != end)
            {
                status = match->status;
                lastHit = size_t(match - known.begin());
                continue;
            }
            // A miss searches the user records and stores the result in the next ring place.
            status = fxSlotStatus(bytes, userRecords);
            known[next] = {key, status};
            lastHit = next;
            next = (next + 1) % known.size();
            count = std::min(count + 1, known.size());
        }
    }
}

void updateProgramFXStatus(Quarro_ProgramData& record)
{
    // Does nothing while the container is still being created.
    if (auto* container = Container::getInstance())
        updateProgramFXStatus(record, container->userRecords.data());
}

void copyProgram(Quarro_ProgramData& target, const Quarro_ProgramData& source)
{
    target = source;
    // An invalid program keeps the source's status words exactly as copied.
    if (target.state != Quarro_ProgramData::invalid)
        updateProgramFXStatus(target);
}
} // namespace tessary_editor::quarro::data
