#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/runtime/Engine.h"
#include "game/combat/Unit.h"
#include "game/combat/UnitGrid.h"
#include "tests/support/TestEngine.h"

using engine::Vector3;

namespace {

constexpr float kRadius = 12;

/// The nearest-opponent rule over the given indices: the least distance, the first index among equals,
/// and only within the radius. -1 when none is in reach.
template <class Indices>
int Nearest(const std::vector<Unit*>& units, const Indices& indices, const Vector3& at) {
    float nearest = std::numeric_limits<float>::max();
    int found = -1;
    for (const size_t i : indices) {
        const float d = engine::Vec3::Distance(at, units[i]->transform()->position());
        if (d < nearest || (d == nearest && static_cast<int>(i) < found)) {
            nearest = d;
            found = static_cast<int>(i);
        }
    }
    return nearest < kRadius ? found : -1;
}

struct Crowd {
    engine::Engine eng{testsupport::TestOptions()};
    std::vector<Unit*> units;
    UnitGrid grid;
    uint64_t version = 1;

    Unit* Add(const Vector3& p) {
        engine::GameObject* o = engine::GameObject::Create("gunman");
        o->transform()->SetPosition(p);
        units.push_back(o->AddComponent<Unit>());  // no frame is stepped: Start never runs
        ++version;
        return units.back();
    }
    /// Whether the grid gives the same answer as measuring everyone.
    void ExpectSameAnswer(const Vector3& at) {
        std::vector<size_t> everyone(units.size());
        for (size_t i = 0; i < units.size(); ++i) everyone[i] = i;
        const UnitGrid::Nearest found = grid.FindNearest(units, version, at, kRadius);
        const int answer = found.distance < kRadius ? static_cast<int>(found.index) : -1;
        EXPECT_EQ(answer, Nearest(units, everyone, at)) << "at " << at.x << ", " << at.z;
        if (answer >= 0) {
            EXPECT_EQ(found.distance, engine::Vec3::Distance(at, units[found.index]->transform()->position()));
        }
    }
};

}  // namespace

TEST(UnitGrid, GivesTheSameNearestOpponentAsMeasuringEveryone) {
    struct Case {
        const char* name;
        int crowd;                    // random gunmen, placed first
        std::vector<Vector3> placed;  // besides them
    };
    const float cell = kRadius * 1.001f;
    const std::vector<Vector3> ties{{5, 0, 0}, {-5, 0, 0}, {0, 0, 5}, {5, 0, 0}};
    const std::vector<Vector3> atTheRadius{{kRadius - 1e-3f, 0, 0}, {0, 0, kRadius + 1e-3f}, {-kRadius, 0, 0}};
    const Case cases[] = {
        {"random crowd", 150, {}},
        {"on cell borders", 150, {{cell, 0, 0}, {-cell, 0, cell}, {2 * cell, 0, -2 * cell}, {0, 0, 0}}},
        {"ties at the same distance", 150, ties},
        {"just inside and just outside the radius", 150, atTheRadius},
        {"spread too far for a table of fine cells", 150, {{1e7f, 0, 0}, {1e7f + 5, 0, 0}, {-3e6f, 0, 5e6f}}},
        {"far away and not a number", 150,
         {{1e12f, 0, 1e12f}, {std::numeric_limits<float>::quiet_NaN(), 0, 0}, {std::numeric_limits<float>::infinity(), 0, 0}}},
        // Small sides, as in the early levels, measured without a table.
        {"a few with ties", 0, ties},
        {"a few at the radius", 2, atTheRadius},
        {"a few with one not a number", 3, {{std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1, 0, 1}}},
        {"a dozen", 12, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crowd crowd;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> coordinate(-60, 60);
        for (int i = 0; i < c.crowd; ++i) crowd.Add({coordinate(random), coordinate(random) * 0.01f, coordinate(random)});
        for (const Vector3& p : c.placed) crowd.Add(p);
        for (const Vector3& p : c.placed) crowd.ExpectSameAnswer(p);
        for (int i = 0; i < 200; ++i) crowd.ExpectSameAnswer({coordinate(random), 0, coordinate(random)});
        // Beyond the crowd's easternmost finite gunman, just inside and just outside its reach.
        Vector3 east{-std::numeric_limits<float>::max(), 0, 0};
        for (const Unit* u : crowd.units) {
            const Vector3 p = u->transform()->position();
            if (std::isfinite(p.x) && std::isfinite(p.z) && p.x > east.x) east = p;
        }
        for (const float beyond : {-0.5f, -1e-3f, 1e-3f, 0.5f}) crowd.ExpectSameAnswer(east + Vector3(kRadius + beyond, 0, 0));
        // Movement after the grid was built: it must not answer from the old places.
        for (size_t i = 0; i < crowd.units.size(); i += 3)
            crowd.units[i]->transform()->Translate({coordinate(random) * 0.2f, 0, coordinate(random) * 0.2f});
        for (int i = 0; i < 200; ++i) crowd.ExpectSameAnswer({coordinate(random), 0, coordinate(random)});
        for (const Vector3& p : c.placed) crowd.ExpectSameAnswer(p);  // some have left these places
    }
}

TEST(UnitGrid, FollowsASideThatGrowsAndShrinksOneGunmanAtATime) {
    // From one gunman to a crowd and back, asked after every change: small and large sides are searched
    // differently, and the grid must not keep anything of the other way.
    Crowd crowd;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-25, 25);
    const auto askAround = [&] {
        for (int i = 0; i < 12; ++i) crowd.ExpectSameAnswer({coordinate(random), 0, coordinate(random)});
        crowd.ExpectSameAnswer(crowd.units.back()->transform()->position());
    };
    for (int i = 0; i < 80; ++i) {
        crowd.Add({coordinate(random), 0, coordinate(random)});
        askAround();
    }
    while (crowd.units.size() > 1) {
        crowd.units.erase(crowd.units.begin() + static_cast<std::ptrdiff_t>(random() % crowd.units.size()));
        ++crowd.version;
        askAround();
    }
}
