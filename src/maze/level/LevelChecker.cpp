/*
 * Runs a breadth-first search over the states of a maze. The level's pieces are first indexed by
 * cell into a Model that stays fixed, while what changes in play is packed into a small State that
 * can be copied, hashed and compared. Each walked step copies a state, lets Leave release what the
 * hero stood on, then lets Enter test the next cell and apply what lies there, both passing
 * switches on through Signal. New states join the queue once and mark their cell. When the queue
 * runs dry, coins and pick-ups in unmarked cells become reported problems.
 */
#include "maze/level/LevelChecker.hpp"

#include "maze/MazeTypes.hpp"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

namespace maz {

namespace {

// Pieces indexed for the search. Bit sets are 64 wide: more of one kind than that is refused.
struct Model {
    const LevelMap* map = nullptr;
    struct Door {
        int cell;
        bool exitDoor;
        bool startOpen;
        bool activated;
        int needs; // key bit mask
        std::vector<SignalPair> receivers;
    };
    struct Lever {
        int cell;
        int needs;
        std::vector<SignalPair> sends;
    };
    struct Plate {
        int cell;
        int needs;
        SignalPair on, off;
    };
    struct Portal {
        int cell;
        int colour;
        bool startActive;
        int needs;
        std::vector<SignalPair> receivers;
        int partner = -1;
    };
    std::vector<Door> doors;
    std::vector<Lever> levers;
    std::vector<Plate> plates;
    std::vector<Portal> portals;
    std::vector<int> waters, blocks;    // cells
    std::unordered_map<int, int> keyAt; // cell -> key bit
    // Cell to the indices of the pieces in it, counted in the vectors above. The same index is the
    // bit number in State, so the vectors must not be reordered once a search has begun.
    std::unordered_map<int, std::vector<int>> doorAt, leverAt, plateAt, portalAt, waterAt, blockAt;
    std::unordered_set<int> exits;
    int start = -1;

    // Row by row from the bottom left: in a map 10 wide, (3, 2) is cell 23, and 23 % 10 and 23 /
    // 10 give 3 and 2 back.
    int Cell(int x, int y) const { return y * map->width + x; }
};

// Ors one bit per key colour: enum values 0 and 2 give 1 | 4 = 5. A name that does not parse adds
// nothing, and no names give 0, which Unlocked accepts with no keys held.
int KeyMask(const LevelPiece& p) {
    int m = 0;
    for (auto& k : p.GetList("needs"))
        if (auto t = ParseEnum<KeyType>(k)) m |= 1 << static_cast<int>(*t);
    return m;
}

std::vector<SignalPair> Pairs(const LevelPiece& p, const std::string& key) {
    std::vector<SignalPair> out;
    for (auto& s : p.GetList(key))
        if (auto sp = ParseSignalPair(s)) out.push_back(*sp);
    return out;
}

// Holds what the search lets change. Two equal states have the same future, so the second one met
// is dropped. A new changing thing in the search needs a field here and a line in StateHash.
struct State {
    int cell = 0;
    // One bit for each key, so a KeyType value above 7 would be lost in the cast when the key is
    // picked up.
    uint8_t keys = 0;
    bool carrying = false;
    uint64_t levers = 0, doorsOpen = 0, portalsActive = 0, blocksFree = 0, plateBlocks = 0, watersFilled = 0;
    bool operator==(const State&) const = default;
};

// Leaving a field out of the hash would still give right answers, as operator== decides, but
// states differing only there would share a bucket and slow the search.
struct StateHash {
    size_t operator()(const State& s) const {
        uint64_t h = static_cast<uint64_t>(s.cell) * 0x9E3779B97F4A7C15ull;
        auto mix = [&](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
        // Bit 8 lies just above the eight key bits, so carrying cannot be mistaken for a key.
        mix(s.keys | (s.carrying ? 0x100u : 0u));
        mix(s.levers);
        mix(s.doorsOpen);
        mix(s.portalsActive);
        mix(s.blocksFree);
        mix(s.plateBlocks);
        mix(s.watersFilled);
        return static_cast<size_t>(h);
    }
};

// i must be 0 to 63, as a shift by 64 or more is undefined; CheckLevel refuses larger levels
// before any bit is touched.
bool Has(uint64_t bits, int i) {
    return (bits >> i) & 1u;
}
void Set(uint64_t& bits, int i, bool on) {
    if (on)
        bits |= (uint64_t{1} << i);
    else
        bits &= ~(uint64_t{1} << i);
}

// Answers at once on the doors and portals that list exactly this signal and trigger, so
// BLUE:OPEN_DOOR does not wake a receiver of BLUE:CLOSE_DOOR. Exit doors are passed over: they
// start open or open by contact. Sending the same signal twice running changes nothing the second
// time.
void Signal(const Model& m, State& s, SignalPair sig) {
    for (size_t i = 0; i < m.doors.size(); ++i)
        for (auto& r : m.doors[i].receivers)
            if (r.signal == sig.signal && r.trigger == sig.trigger && !m.doors[i].exitDoor) {
                if (sig.trigger == static_cast<int>(TriggerType::OPEN_DOOR))
                    Set(s.doorsOpen, static_cast<int>(i), true);
                if (sig.trigger == static_cast<int>(TriggerType::CLOSE_DOOR))
                    Set(s.doorsOpen, static_cast<int>(i), false);
            }
    for (size_t i = 0; i < m.portals.size(); ++i)
        for (auto& r : m.portals[i].receivers)
            if (r.signal == sig.signal && r.trigger == sig.trigger) {
                if (sig.trigger == static_cast<int>(TriggerType::ACTIVATE_PORTAL))
                    Set(s.portalsActive, static_cast<int>(i), true);
                if (sig.trigger == static_cast<int>(TriggerType::DEACTIVATE_PORTAL))
                    Set(s.portalsActive, static_cast<int>(i), false);
            }
}

// Each needed bit must be held: needs 5 passes with keys 7 but not with keys 4.
bool Unlocked(int needs, const State& s) {
    return (needs & s.keys) == needs;
}

// The hero leaves `from` (plates it held may come up).
void Leave(const Model& m, State& s, int from) {
    // Plates with a block on them stay down and locked ones do not answer, so neither sends its
    // off signal. This runs before Enter, so a door held open only by the plate being left is shut
    // again by the time the next cell is tested.
    auto it = m.plateAt.find(from);
    if (it == m.plateAt.end()) return;
    for (int p : it->second)
        if (!Has(s.plateBlocks, p) && Unlocked(m.plates[static_cast<size_t>(p)].needs, s))
            Signal(m, s, m.plates[static_cast<size_t>(p)].off);
}

// The hero tries to step onto `to`. Returns false when the way is shut.
bool Enter(const Model& m, State& s, int to, bool& won) {
    // A door may open before a later test fails, so after false the state can be partly changed;
    // callers pass a copy and throw it away.
    const LevelMap& map = *m.map;
    int x = to % map.width, y = to / map.width;
    CellKind k = map.Cell(x, y);
    if (k == CellKind::Hedge || k == CellKind::Empty) return false;
    if (auto it = m.waterAt.find(to); it != m.waterAt.end())
        for (int w : it->second)
            if (!Has(s.watersFilled, w)) return false;
    if (k == CellKind::Water && m.waterAt.find(to) == m.waterAt.end())
        return false; // painted water never fills
    if (auto it = m.doorAt.find(to); it != m.doorAt.end())
        for (int d : it->second) {
            const auto& door = m.doors[static_cast<size_t>(d)];
            if (Has(s.doorsOpen, d)) continue;
            if (door.activated && Unlocked(door.needs, s))
                Set(s.doorsOpen, d, true); // opens on contact and stays open
            else
                return false;
        }
    if (auto it = m.blockAt.find(to); it != m.blockAt.end())
        for (int b : it->second)
            if (Has(s.blocksFree, b)) {
                if (s.carrying) return false; // a second block is in the way
                Set(s.blocksFree, b, false);
                s.carrying = true;
            }
    s.cell = to;
    // Keys come before levers and plates, so a key lying in the same cell already unlocks them on
    // this step. The comparison skips the plate pass when the key was held before; otherwise
    // plates under blocks would signal again on each visit.
    if (auto it = m.keyAt.find(to); it != m.keyAt.end() && (s.keys | it->second) != s.keys) {
        s.keys |= static_cast<uint8_t>(it->second);
        // A locked plate held down by a block goes down as soon as the last key it needs is held.
        for (size_t p = 0; p < m.plates.size(); ++p)
            if (Has(s.plateBlocks, static_cast<int>(p)) && Unlocked(m.plates[p].needs, s))
                Signal(m, s, m.plates[p].on);
    }
    if (auto it = m.leverAt.find(to); it != m.leverAt.end())
        for (int l : it->second) {
            const auto& lever = m.levers[static_cast<size_t>(l)];
            // A locked lever stays unpulled and can be tried again later with the key; a pulled
            // one does nothing more.
            if (Has(s.levers, l) || !Unlocked(lever.needs, s)) continue;
            Set(s.levers, l, true);
            for (auto& sig : lever.sends)
                Signal(m, s, sig);
        }
    if (auto it = m.plateAt.find(to); it != m.plateAt.end())
        for (int p : it->second) {
            const auto& plate = m.plates[static_cast<size_t>(p)];
            // A plate under a block sends nothing here: it is already down, and the hero keeps it
            // down after lifting the block. The off signal waits for Leave, which then finds the
            // block bit cleared.
            if (Has(s.plateBlocks, p)) {
                if (!s.carrying) { // pick the block off the plate; the hero holds it down meanwhile
                    Set(s.plateBlocks, p, false);
                    s.carrying = true;
                }
            } else if (Unlocked(plate.needs, s)) {
                Signal(m, s, plate.on);
            }
        }
    if (m.exits.count(to)) won = true;
    return true;
}

} // namespace

// Builds the model, searches it, then turns what was not reached into problems. Each piece must
// lie inside the map, which ParseLevelMap checks, because cells index visitedCell directly.
// Without a Player, or with more than 64 of one kind, it returns early with exitReachable false,
// so ok() is false.
LevelCheckResult CheckLevel(const LevelMap& map, size_t maxStates) {
    LevelCheckResult result;
    const std::string name = std::filesystem::path(map.path).filename().string();
    Model m;
    m.map = &map;
    auto cellOf = [&](const LevelPiece& p) { return m.Cell(p.cellX, p.cellY); };
    for (const LevelPiece& p : map.pieces) {
        int c = cellOf(p);
        if (p.className == "Player")
            m.start = c;
        else if (p.className == "Exit")
            m.exits.insert(c);
        else if (p.className == "Key") {
            if (auto t = ParseEnum<KeyType>(p.Get("keyColor"))) m.keyAt[c] |= 1 << static_cast<int>(*t);
        } else if (p.className == "Door" || p.className == "ExitDoor") {
            // The size before push_back is the slot the door is about to take.
            m.doorAt[c].push_back(static_cast<int>(m.doors.size()));
            m.doors.push_back({c, p.className == "ExitDoor", p.GetBool("isOpen", false),
                               p.GetBool("isActivated", true), KeyMask(p), Pairs(p, "receivers")});
        } else if (p.className == "Lever") {
            m.leverAt[c].push_back(static_cast<int>(m.levers.size()));
            m.levers.push_back({c, KeyMask(p), Pairs(p, "sends")});
        } else if (p.className == "TriggerPlate") {
            auto on = Pairs(p, "onSend"), off = Pairs(p, "offSend");
            m.plateAt[c].push_back(static_cast<int>(m.plates.size()));
            m.plates.push_back(
                {c, KeyMask(p), on.empty() ? SignalPair{} : on[0], off.empty() ? SignalPair{} : off[0]});
        } else if (p.className == "Portal") {
            auto colour = ParseEnum<SignalType>(p.Get("signalType"));
            m.portalAt[c].push_back(static_cast<int>(m.portals.size()));
            m.portals.push_back({c, colour ? static_cast<int>(*colour) : -1, p.GetBool("isActive", true),
                                 KeyMask(p), Pairs(p, "receivers")});
        } else if (p.className == "Water") {
            m.waterAt[c].push_back(static_cast<int>(m.waters.size()));
            m.waters.push_back(c);
        } else if (p.className == "Block") {
            m.blockAt[c].push_back(static_cast<int>(m.blocks.size()));
            m.blocks.push_back(c);
        }
    }
    // Links both portals of a pair to each other. With more than two of a colour the last one
    // would win; ParseLevelMap admits only pairs.
    for (size_t i = 0; i < m.portals.size(); ++i)
        for (size_t j = 0; j < m.portals.size(); ++j)
            if (i != j && m.portals[i].colour == m.portals[j].colour)
                m.portals[i].partner = static_cast<int>(j);
    if (m.start < 0) {
        result.problems.push_back(name + ": no Player");
        return result;
    }
    if (m.doors.size() > 64 || m.levers.size() > 64 || m.plates.size() > 64 || m.portals.size() > 64 ||
        m.waters.size() > 64 || m.blocks.size() > 64) {
        result.problems.push_back(name + ": more than 64 pieces of one kind; the checker cannot prove it");
        return result;
    }

    State start;
    start.cell = m.start;
    for (size_t i = 0; i < m.doors.size(); ++i)
        Set(start.doorsOpen, static_cast<int>(i), m.doors[i].startOpen);
    for (size_t i = 0; i < m.portals.size(); ++i)
        Set(start.portalsActive, static_cast<int>(i), m.portals[i].startActive);
    for (size_t i = 0; i < m.blocks.size(); ++i)
        Set(start.blocksFree, static_cast<int>(i), true);

    std::unordered_map<State, int, StateHash> seen; // state -> steps
    std::deque<State> queue;
    std::vector<bool> visitedCell(static_cast<size_t>(map.width * map.height), false);
    seen.emplace(start, 0);
    queue.push_back(start);
    visitedCell[static_cast<size_t>(start.cell)] = true;
    // Takes a state in only once. At the limit new states are dropped, and the size check after
    // the loop reports that, so a cut-off search does not pass as proof.
    auto push = [&](const State& s, int steps) {
        if (seen.size() >= maxStates) return;
        if (seen.emplace(s, steps).second) {
            queue.push_back(s);
            visitedCell[static_cast<size_t>(s.cell)] = true;
        }
    };
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!queue.empty()) {
        State s = queue.front();
        queue.pop_front();
        int steps = seen[s];
        int x = s.cell % map.width, y = s.cell / map.width;
        // Walk.
        for (int d = 0; d < 4; ++d) {
            int nx = x + dx[d], ny = y + dy[d];
            if (!map.InBounds(nx, ny)) continue;
            State n = s;
            Leave(m, n, s.cell);
            bool won = false;
            if (!Enter(m, n, m.Cell(nx, ny), won)) continue;
            // A win ends play, so the state is not searched further and only its cell is marked.
            // The search itself goes on, since coins and pick-ups elsewhere still have to be
            // reached.
            if (won) {
                result.exitReachable = true;
                if (result.shortestExitSteps < 0) result.shortestExitSteps = steps + 1;
                visitedCell[static_cast<size_t>(n.cell)] = true;
                continue;
            }
            push(n, steps + 1);
            // Standing in a working portal carries the hero to its partner.
            if (auto it = m.portalAt.find(n.cell); it != m.portalAt.end())
                for (int pi : it->second) {
                    // Only the portal stepped into has to be active and unlocked; the partner's
                    // own switch and lock are not asked. The travel adds no step, and the hero is
                    // not sent straight back, because this loop follows a walked step only.
                    const auto& portal = m.portals[static_cast<size_t>(pi)];
                    if (portal.partner < 0 || !Has(n.portalsActive, pi) || !Unlocked(portal.needs, n))
                        continue;
                    State t = n;
                    Leave(m, t, n.cell);
                    t.cell = m.portals[static_cast<size_t>(portal.partner)].cell;
                    bool w2 = false;
                    State arrived = t;
                    if (Enter(m, arrived, t.cell, w2)) push(arrived, steps + 1);
                }
        }
        // Put a carried block down: on a plate here, or into water next to the hero.
        if (s.carrying) {
            if (auto it = m.plateAt.find(s.cell); it != m.plateAt.end())
                for (int p : it->second)
                    if (!Has(s.plateBlocks, p)) {
                        State n = s;
                        n.carrying = false;
                        Set(n.plateBlocks, p, true);
                        // A block on a locked plate stays silent until Enter picks up the last key
                        // it needs.
                        if (Unlocked(m.plates[static_cast<size_t>(p)].needs, n))
                            Signal(m, n, m.plates[static_cast<size_t>(p)].on);
                        // Setting a block down walks no tile, so the step count stays.
                        push(n, steps);
                    }
            for (int d = 0; d < 4; ++d) {
                int nx = x + dx[d], ny = y + dy[d];
                if (!map.InBounds(nx, ny)) continue;
                if (auto it = m.waterAt.find(m.Cell(nx, ny)); it != m.waterAt.end())
                    for (int w : it->second)
                        if (!Has(s.watersFilled, w)) {
                            State n = s;
                            n.carrying = false;
                            // The block is used up: neither blocksFree nor plateBlocks gets it
                            // back.
                            Set(n.watersFilled, w, true);
                            push(n, steps);
                        }
            }
        }
    }
    result.statesExplored = seen.size();
    // Also true when the search ended by itself exactly at the limit, as the size alone cannot
    // tell the two apart.
    if (seen.size() >= maxStates)
        result.problems.push_back(name + ": too many states to prove (" + std::to_string(maxStates) + ")");
    for (const LevelPiece& p : map.pieces) {
        const bool reached = visitedCell[static_cast<size_t>(cellOf(p))];
        if (p.className == "Coin" && !reached) result.unreachableCoins.push_back(p.id);
        if ((p.className == "Weapon" || p.className == "Armor") && !reached)
            result.unreachablePickups.push_back(p.id);
    }
    if (!result.exitReachable) result.problems.push_back(name + ": the exit cannot be reached");
    // A timed run must be finishable in its first countdown at the hero's own speed: the whole walk
    // to the exit is counted (a generous bound: the countdown starts only at the start zone).
    if (const LevelPiece* run = map.FindFirst("SpeedRun")) {
        if (const LevelPiece* stop = map.FindFirst("SpeedRunStop"))
            if (!visitedCell[static_cast<size_t>(cellOf(*stop))])
                result.problems.push_back(name + ": the speed-run finish cannot be reached");
        const LevelPiece* hero = map.FindFirst("Player");
        const float speed = hero ? hero->GetFloat("speed", 60) : 60;
        const float limit = run->GetFloat("defaultSeconds", 0);
        // Steps times units per tile, over units per second, gives seconds: 30 steps at speed 60
        // take kTileUnits / 2 seconds. The speed test keeps zero out of the division.
        if (result.exitReachable && speed > 0) {
            const float needed = static_cast<float>(result.shortestExitSteps) * LevelMap::kTileUnits / speed;
            result.timedRunSeconds = needed;
            if (needed > limit) {
                char line[160];
                std::snprintf(line, sizeof line,
                              ": the timed run needs %.1f s at the hero's speed, more than its %.1f s",
                              static_cast<double>(needed), static_cast<double>(limit));
                result.problems.push_back(name + line);
            }
        }
    }
    // Objects by their name in Tiled (what a designer searches for) and their id.
    auto named = [](const LevelPiece& p) {
        return (p.name.empty() ? std::string() : "\"" + p.name + "\" ") + "(object " + std::to_string(p.id) +
               ")";
    };
    for (const LevelPiece& p : map.pieces)
        for (int id : result.unreachableCoins)
            if (p.id == id) result.problems.push_back(name + ": coin " + named(p) + " cannot be reached");
    for (const LevelPiece& p : map.pieces)
        for (int id : result.unreachablePickups)
            if (p.id == id)
                result.problems.push_back(name + ": " + (p.className == "Weapon" ? "weapon" : "armour") +
                                          " " + named(p) + " cannot be reached");
    return result;
}

} // namespace maz
