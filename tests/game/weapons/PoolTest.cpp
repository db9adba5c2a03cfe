// The shuriken pools (templates by the equipped weapon and hero, copies per side, the rotation),
// the tagged object pool of the challenge mode with its growth rule and diagnostics, and the small
// support behaviours that return, deactivate or destroy objects.
#include <algorithm>
#include <functional>

#include "WeaponsFixture.h"
#include "engine/core/Log.h"
#include "engine/data/Prefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/ActiveSelf.h"
#include "game/effects/AutoDestruc.h"
#include "game/effects/AutoDestruct.h"
#include "game/weapons/AutoReturnPool.h"
#include "game/effects/Destroy.h"
#include "game/weapons/FiTieuPool.h"
#include "game/challenge/GenericObject.h"
#include "game/challenge/ObjectPooler.h"
#include "game/weapons/SkillFiTieuPool.h"

namespace lntest {
namespace {

using game::MyPooler::ObjectPooler;

// Tests of the two shuriken pools. MakePool gives a hand-made pool with plain templates, for
// checking the choice of template and the rotation; the tests further down use the shipped prefabs
// or build a skill pool of their own. A pool makes its copies on its first tick, so a test sets
// preferences and fields before that tick and asks for copies after it.
class FiTieuPoolTest : public WeaponsTest {
protected:
    // A pool with three templates told apart by name, as its scene data gives them.
    game::FiTieuPool* MakePool() {
        ln::GameObject* go = ln::GameObject::Create("Pool");
        go->SetTag("Pool");
        ln::GameObject* templates = ln::GameObject::Create("Templates", &go->transform());
        // With the holder switched off the templates stay idle, and only copies placed under the
        // pool itself can fly.
        templates->SetActive(false);
        auto* pool = go->AddComponent<game::FiTieuPool>();
        for (const char* name : {"Steel", "Twin", "Heavy"}) {
            ln::GameObject* t = ln::GameObject::Create(name, &templates->transform());
            // The templates all face right, so the left-hand copies show whether the pool really
            // turns them.
            t->AddComponent<game::FiTieu>()->dirF = game::DirFly::Right;
            pool->typeFiTieuArr.emplace_back(t);
        }
        return pool;
    }
};

TEST_F(FiTieuPoolTest, MakesThreeCopiesASideOfTheEquippedWeapon) {
    struct Row {
        bool keySet;
        int stored;
        const char* logLine;
        const char* copyOf;
    };
    // The stored number counts from 0 and the log line from 1, so a stored 1 logs 2 and picks the
    // second template, Twin. A missing key is written as 0. A stored 7 lies past the three
    // templates and falls back to Steel, yet stays stored as 7.
    const Row rows[] = {
        {false, 0, "TypeFiTieu: 1", "Steel"},
        {true, 1, "TypeFiTieu: 2", "Twin"},
        {true, 2, "TypeFiTieu: 3", "Heavy"},
        {true, 7, "TypeFiTieu: 8", "Steel"},  // a stale value: the first template
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.logLine);
        // Removes the key that the row before left behind; without this the row for a missing key
        // would depend on its place in the table.
        ln::Prefs::DeleteAll();
        if (row.keySet) ln::Prefs::SetInt("TypeFiTieuUsed", row.stored);
        // Listening starts before the pool exists, because the line is logged while the pool
        // starts up.
        ln::Log::Capture log;
        game::FiTieuPool* pool = MakePool();
        Tick();
        EXPECT_TRUE(ln::Prefs::HasKey("TypeFiTieuUsed"));
        EXPECT_EQ(ln::Prefs::GetInt("TypeFiTieuUsed"), row.stored);
        EXPECT_TRUE(std::find(log.lines().begin(), log.lines().end(), row.logLine) != log.lines().end());
        ASSERT_EQ(pool->FiL.size(), 3u);
        ASSERT_EQ(pool->FiR.size(), 3u);
        // One child is the templates' holder and the other six are the copies, three for each
        // side.
        EXPECT_EQ(pool->transform().childCount(), 1 + 6) << "the copies are the pool's children";
        for (int side = 0; side < 2; ++side)
            for (const auto& copy : side == 0 ? pool->FiL : pool->FiR) {
                ASSERT_TRUE(copy);
                EXPECT_EQ(copy->parent(), &pool->transform());
                EXPECT_FALSE(copy->gameObject().activeSelf());
                EXPECT_EQ(copy->gameObject().name, std::string(row.copyOf) + "(Clone)");
                const auto* fi = copy->gameObject().GetComponent<game::FiTieu>();
                // A left copy differs in two ways: its flight direction and a mirrored x scale of
                // -1.
                EXPECT_EQ(fi->dirF, side == 0 ? game::DirFly::Left : game::DirFly::Right);
                EXPECT_EQ(copy->localScale().x, side == 0 ? -1.0f : 1.0f);
            }
        // The pool is destroyed and a frame run before the next row makes another one with the
        // same tag.
        ln::Destroy(&pool->gameObject());
        Frames(1, 0.0);
    }
}

TEST_F(FiTieuPoolTest, TheFourthRightThrowReusesTheFirstCopyEvenInFlight) {
    game::FiTieuPool* pool = MakePool();
    Tick();
    ln::Transform* first = pool->GetFiR();
    // A copy comes from the pool switched off. The thrower places it first and then switches it
    // on, so that its flight begins at the chosen spot.
    first->SetPosition({0, 0, 0});
    first->gameObject().SetActive(true);
    Tick(3);
    const float flown = first->position().x;
    EXPECT_GT(flown, 0.0f);
    ln::Transform* second = pool->GetFiR();
    ln::Transform* third = pool->GetFiR();
    EXPECT_NE(second, first);
    EXPECT_NE(third, first);
    EXPECT_NE(second, third);
    // With three copies a side the turn goes first, second, third and back to first, without
    // asking whether that copy is free. A shuriken still in the air is therefore taken over, and
    // the pool never grows or refuses.
    EXPECT_EQ(pool->GetFiR(), first) << "the fourth throw";
    EXPECT_TRUE(first->gameObject().activeSelf()) << "taken over while still flying";
    // The left side turns on its own.
    ln::Transform* left = pool->GetFiL();
    // Four right throws have not moved the left side's turn, which still begins at its first copy.
    EXPECT_EQ(left, pool->FiL[0].get());
    EXPECT_EQ(pool->GetFiL(), pool->FiL[1].get());
}

TEST_F(FiTieuPoolTest, ThePoolsFromTheShippedPrefabsHoldTheEquippedShurikens) {
    // Both choices are stored before the pools are made, since they are read when the pools start.
    // Counted from 0, a stored 3 is the fourth hero, Miah.
    ln::Prefs::SetInt("TypeFiTieuUsed", 2);
    ln::Prefs::SetInt("SkinHeroUsed", 3);
    std::string err;
    ln::GameObject* poolGo = ln::Prefabs::Instantiate("FiTieuPool", nullptr, &err);
    ASSERT_NE(poolGo, nullptr) << err;
    ln::GameObject* skillGo = ln::Prefabs::Instantiate("SkillFiTieuPool", nullptr, &err);
    ASSERT_NE(skillGo, nullptr) << err;
    EXPECT_EQ(ln::GameObject::FindWithTag("Pool"), poolGo);
    EXPECT_EQ(ln::GameObject::FindWithTag("PoolSkill"), skillGo);
    Tick();
    auto* pool = poolGo->GetComponent<game::FiTieuPool>();
    auto* skill = skillGo->GetComponent<game::SkillFiTieuPool>();
    ln::Transform* fi = pool->GetFiR();
    ASSERT_NE(fi, nullptr);
    EXPECT_EQ(fi->gameObject().name, "FiTieu2(Clone)");
    EXPECT_EQ(fi->Find("Sprite")->gameObject().GetComponent<ln::SpriteRenderer>()->sprite->name, "shuriken2_spin_0");
    ASSERT_EQ(skill->listFi.size(), 30u);
    ln::Transform* s = skill->GetFiL();
    EXPECT_EQ(s->gameObject().name, "SkillFiTieuMiah(Clone)");
    // The skill copy carries a flag that sets it apart from an ordinary shuriken of the same
    // script.
    EXPECT_TRUE(s->gameObject().GetComponent<game::FiTieu>()->isSkill);

    // Thrown at an enemy, a shipped shuriken spins and vanishes as it touches.
    ln::GameObject* enemy = Target("Enemy", {2, 0}, {0.6f, 2});
    fi->SetPosition({0, 0, 0});
    fi->gameObject().SetActive(true);
    auto* sprite = fi->Find("Sprite")->gameObject().GetComponent<ln::SpriteRenderer>();
    // Stops as soon as the shuriken switches itself off; the limit of 60 ticks lets a shuriken
    // that never hits fail the next check instead of hanging the test.
    for (int i = 0; i < 60 && fi->gameObject().activeSelf(); ++i) Tick();
    EXPECT_FALSE(fi->gameObject().activeSelf());
    EXPECT_EQ(Rec(enemy)->hits.size(), 1u);
    // The star's front edge (0.26 ahead of its centre) stopped short of the enemy's face at x 1.7,
    // by less than one tick of travel (0.26 at 13 units/s).
    const float front = fi->position().x + 0.26f;
    EXPECT_LE(front, 1.7f);
    // The enemy is 0.6 wide around x 2, so its near face is at 2 - 0.3 = 1.7. One tick of travel
    // is 0.26, and the 0.3 allowed here leaves a little room for rounding.
    EXPECT_GE(front, 1.7f - 0.3f);
    EXPECT_EQ(sprite->sprite->name.rfind("shuriken2_spin_", 0), 0u);
    EXPECT_NE(sprite->sprite->name, "shuriken2_spin_0") << "the spin moved on from its first frame";
}

TEST_F(FiTieuPoolTest, TheSkillPoolFollowsTheHeroAndWithNoCopiesHandsOutNone) {
    ln::GameObject* go = ln::GameObject::Create("PoolSkill");
    go->SetTag("PoolSkill");
    ln::GameObject* templates = ln::GameObject::Create("Templates", &go->transform());
    templates->SetActive(false);
    auto* pool = go->AddComponent<game::SkillFiTieuPool>();
    for (const char* hero : {"Leo", "Alena", "Cory", "Miah"})
        pool->typeFiTieuArr.emplace_back(ln::GameObject::Create(hero, &templates->transform()));
    // Set before the first tick, when the copies are made, so this pool ends up with a template
    // but an empty list.
    pool->maxPool = 0;
    Tick();
    EXPECT_EQ(ln::Prefs::GetInt("SkinHeroUsed", -1), 0) << "written when missing";
    EXPECT_EQ(pool->fiTieuTemplate.get(), pool->typeFiTieuArr[0].get());
    // Asked twice, because the turn must neither index into the empty list nor break on the next
    // call after doing nothing.
    EXPECT_EQ(pool->GetFiL(), nullptr);
    EXPECT_EQ(pool->GetFiL(), nullptr);

    ln::Prefs::SetInt("SkinHeroUsed", 2);
    // The clone is taken from a pool with no copies, so the two found in its list are its own. It
    // picks its template afresh at its start, which is why it ends with Cory and not with the Leo
    // chosen by the first pool.
    ln::GameObject* go2 = ln::Instantiate(*go);
    auto* pool2 = go2->GetComponent<game::SkillFiTieuPool>();
    pool2->maxPool = 2;
    Tick();
    EXPECT_EQ(pool2->fiTieuTemplate->name, "Cory");
    ASSERT_EQ(pool2->listFi.size(), 2u);
    ln::Transform* a = pool2->GetFiL();
    EXPECT_EQ(a->gameObject().name, "Cory(Clone)");
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_NE(pool2->GetFiL(), a);
    // With two copies the third request comes round to the first again. None of them is switched
    // on by being handed out.
    EXPECT_EQ(pool2->GetFiL(), a);
}

// Tests of the tagged pooler. MakePooler builds one with its templates and pool list, and the
// tests then follow objects between the idle queue and the active list of their tag. Idle and Out
// read the pooler member, so they may be used only after MakePooler has set it.
class ObjectPoolerTest : public WeaponsTest {
protected:
    ObjectPooler* pooler = nullptr;

    // A pooler with the given pools; templates are inactive objects named after their tag, with a
    // GenericObject unless `adjust` makes them otherwise.
    ObjectPooler* MakePooler(std::vector<game::MyPooler::Pool> pools, bool debug = true,
                             const std::function<void(ln::GameObject*)>& adjust = {}) {
        ln::GameObject* templates = ln::GameObject::Create("Templates");
        templates->SetActive(false);
        for (auto& p : pools) {
            ln::GameObject* t = ln::GameObject::Create(p.tag, &templates->transform());
            // The loop works on the by-value list itself, so the template set here travels with it
            // when the list is moved into the pooler below.
            p.template_ = t;
            // An adjust function replaces the GenericObject instead of adding to it, so the test
            // that passes one decides alone which scripts the copies carry.
            if (adjust) adjust(t);
            else t->AddComponent<game::GenericObject>()->poolTag = p.tag;
        }
        // Inside a level's object layer, with its fields set before Awake, as a scene file builds it.
        ln::GameObject* layer = ln::GameObject::Create("Objects");
        // Construction is held open until the fields are set. The pooler fills its pools when it
        // wakes, and waking as soon as it was added would find an empty list.
        engine().BeginConstruction();
        ln::GameObject* go = ln::GameObject::Create("Pooler", &layer->transform());
        pooler = go->AddComponent<ObjectPooler>();
        pooler->pools = std::move(pools);
        pooler->isDebug = debug;
        engine().EndConstruction();
        return pooler;
    }
    // Copies waiting to be handed out. Together with Out it accounts for the copies of a tag: a
    // request moves one from here to there, and a return moves it back.
    std::size_t Idle(const std::string& tag) { return pooler->poolDictionary[tag].size(); }
    std::size_t Out(const std::string& tag) { return pooler->activeObjects[tag].size(); }
};

TEST_F(ObjectPoolerTest, MakesEachPoolUnderItsHolderAndHandsOutPlacedObjects) {
    // Each row gives the tag, the template that MakePooler fills in, the starting size, whether
    // the pool may grow, and the limit on growth, where 0 stands for no limit.
    MakePooler({{"BloodFx", {}, 2, true, 0}, {"DamageTxt", {}, 3, false, 0}});
    EXPECT_EQ(ObjectPooler::Instance(), pooler);
    EXPECT_EQ(pooler->gameObject().scene(), &engine().persistentScene()) << "kept across scene loads";
    EXPECT_EQ(pooler->transform().parent(), nullptr) << "out of the layer, which stays with its scene";
    // Only the pooler moves to the persistent scene. It has to leave its parent for that, and the
    // layer it was built in must not be dragged along.
    EXPECT_EQ(ln::GameObject::FindByName("Objects")->scene(), &engine().activeScene());
    ASSERT_TRUE(pooler->parents["BloodFx"]);
    EXPECT_EQ(pooler->parents["BloodFx"]->gameObject().name, "BloodFx_Pool");
    EXPECT_EQ(pooler->parents["DamageTxt"]->childCount(), 3);
    EXPECT_EQ(Idle("BloodFx"), 2u);
    EXPECT_EQ(Idle("DamageTxt"), 3u);

    ln::GameObject* o = pooler->GetFromPool("BloodFx", {4, 2, 0}, 30.0f);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(o->transform().position(), ln::Vec3(4, 2, 0));
    EXPECT_NEAR(o->transform().rotation(), 30.0f, 1e-4f);
    auto* g = o->GetComponent<game::GenericObject>();
    EXPECT_TRUE(g->isActive) << "told it was requested";
    EXPECT_EQ(Idle("BloodFx"), 1u);
    EXPECT_EQ(Out("BloodFx"), 1u);
    // The reset list holds an entry for the object while it is out, and its return takes the entry
    // away again.
    EXPECT_EQ(pooler->onResetPools.size(), 1u);

    pooler->ReturnToPool("BloodFx", o);
    pooler->ReturnToPool("BloodFx", o);  // twice: still queued once
    EXPECT_FALSE(o->activeSelf());
    // Two and not three: the second return finds the object no longer out and must not queue it
    // again.
    EXPECT_EQ(Idle("BloodFx"), 2u);
    EXPECT_EQ(Out("BloodFx"), 0u);
    EXPECT_TRUE(pooler->onResetPools.empty());
    ln::GameObject* a = pooler->GetFromPool("BloodFx", {}, 0);
    ln::GameObject* b = pooler->GetFromPool("BloodFx", {}, 0);
    EXPECT_NE(a, b) << "a double return never hands one object to two callers";
}

TEST_F(ObjectPoolerTest, GrowthIsCountedOverAllPoolsTogether) {
    MakePooler({{"skeleton", {}, 0, true, 3}, {"spider", {}, 0, true, 3}, {"GuardBullet", {}, 0, true, 0}});
    ln::Log::Capture log;
    // The pools start with no copies, so each of these three requests has to make one.
    EXPECT_NE(pooler->GetFromPool("skeleton", {}, 0), nullptr);
    EXPECT_NE(pooler->GetFromPool("skeleton", {}, 0), nullptr);
    EXPECT_NE(pooler->GetFromPool("spider", {}, 0), nullptr);
    // Two skeletons and one spider make 3. This shared count is what a pool's own limit is held
    // against, so one pool's growth uses up the room of another.
    EXPECT_EQ(pooler->extensionSize, 3);
    EXPECT_TRUE(log.Contains("skeleton pool incremented!"));
    EXPECT_TRUE(log.Contains("spider pool incremented!"));

    EXPECT_EQ(pooler->GetFromPool("spider", {}, 0), nullptr) << "three grown in total: spider's limit is used up";
    EXPECT_TRUE(log.Contains("You have no room left for extension on your pool: spider."));
    EXPECT_EQ(pooler->GetFromPool("skeleton", {}, 0), nullptr);
    EXPECT_NE(pooler->GetFromPool("GuardBullet", {}, 0), nullptr) << "a pool without a limit still grows";
    // The unlimited pool grows past the total of 3, and its copy is counted too, which makes 4.
    EXPECT_EQ(pooler->extensionSize, 4);
    EXPECT_EQ(pooler->parents["skeleton"]->childCount(), 2) << "grown copies go under the holder";

    // Handing one back makes room for a request, not for growth.
    ln::GameObject* s = pooler->activeObjects["spider"][0].get();
    pooler->ReturnToPool("spider", s);
    // The very object just returned comes back, as it is the only one in the queue. The limit is
    // not consulted while a copy is waiting.
    EXPECT_EQ(pooler->GetFromPool("spider", {}, 0), s);
}

TEST_F(ObjectPoolerTest, AnUnknownTagChangesNothingAndFailuresAreLoggedOnlyWhenDebugging) {
    MakePooler({{"SwordHit", {}, 1, false, 0}, {"BloodFx", {}, 1, true, 0}});
    // One object is kept out, so that the active and reset lists compared below have something in
    // them to lose.
    ln::GameObject* held = pooler->GetFromPool("BloodFx", {}, 0);
    // Full copies of both tables rather than references, so that a request which quietly added an
    // entry for the unknown tag would show up as a difference.
    const auto idle = pooler->poolDictionary;
    const auto out = pooler->activeObjects;
    const std::size_t resets = pooler->onResetPools.size();
    ln::Log::Capture log;
    EXPECT_EQ(pooler->GetFromPool("GuardBulletVFX", {1, 1, 0}, 0), nullptr);
    EXPECT_TRUE(log.Contains("Pool tag not found!"));
    EXPECT_EQ(pooler->poolDictionary, idle);
    EXPECT_EQ(pooler->activeObjects, out);
    EXPECT_EQ(pooler->onResetPools.size(), resets);
    EXPECT_EQ(pooler->extensionSize, 0);
    EXPECT_TRUE(held->activeSelf());

    pooler->ResetPool("nope");
    EXPECT_TRUE(log.Contains("Couldn't reset the pool 'nope': Pool tag not found!"));
    pooler->ReturnToPool("nope", held);
    EXPECT_TRUE(held->activeSelf()) << "a return to no pool leaves the object alone";

    // The single copy goes out first; the next request then finds an empty queue in a pool whose
    // growth flag is off, and gets null.
    EXPECT_NE(pooler->GetFromPool("SwordHit", {}, 0), nullptr);
    EXPECT_EQ(pooler->GetFromPool("SwordHit", {}, 0), nullptr) << "a pool that may not grow";
    EXPECT_TRUE(log.Contains("You have no object left on your pool: SwordHit."));

    pooler->isDebug = false;
    // Earlier messages are dropped so that the check below sees only the two requests that follow,
    // one for each kind of failure: an unknown tag and an empty pool.
    log.Clear();
    pooler->GetFromPool("nope", {}, 0);
    pooler->GetFromPool("SwordHit", {}, 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ObjectPoolerTest, PooledObjectsReturnByTheirTimerAndByAReset) {
    MakePooler({{"BloodFx", {}, 2, true, 0}, {"DamageTxt", {}, 2, true, 0}});
    // A pooled object that returns itself after its timer.
    ln::GameObject* blood = pooler->GetFromPool("BloodFx", {}, 0);
    blood->GetComponent<game::GenericObject>()->defTimerToDestroy = 0.5f;
    // The pooler already made this call when it handed the object out, before the timer had its
    // value. Calling it again starts the countdown with 0.5 s, which ends between the checks at
    // 0.4 and 0.6.
    blood->GetComponent<game::GenericObject>()->OnRequestedFromPool();
    Seconds(0.4, 50.0);
    EXPECT_TRUE(blood->activeSelf());
    Seconds(0.2, 50.0);
    EXPECT_FALSE(blood->activeSelf());
    EXPECT_FALSE(blood->GetComponent<game::GenericObject>()->isActive);
    EXPECT_EQ(Idle("BloodFx"), 2u);
    // A return by timer clears the reset entry as a return by hand does, so a later reset will not
    // touch the object.
    EXPECT_TRUE(pooler->onResetPools.empty());

    // Reset one pool, then all.
    ln::GameObject* t1 = pooler->GetFromPool("DamageTxt", {}, 0);
    ln::GameObject* t2 = pooler->GetFromPool("DamageTxt", {}, 0);
    ln::GameObject* b1 = pooler->GetFromPool("BloodFx", {}, 0);
    pooler->ResetPool("DamageTxt");
    EXPECT_FALSE(t1->activeSelf());
    EXPECT_FALSE(t2->activeSelf());
    // An object of another tag stays out when a single pool is reset.
    EXPECT_TRUE(b1->activeSelf());
    EXPECT_EQ(Out("DamageTxt"), 0u);
    // Takes one text out again, so that the full reset has an object to bring back in each of the
    // two pools.
    pooler->GetFromPool("DamageTxt", {}, 0);
    pooler->ResetAllPools();
    EXPECT_FALSE(b1->activeSelf());
    EXPECT_EQ(Out("DamageTxt"), 0u);
    EXPECT_EQ(Out("BloodFx"), 0u);
    // Two copies in each pool make 4, so the resets have neither lost a copy nor queued one twice.
    EXPECT_EQ(Idle("DamageTxt") + Idle("BloodFx"), 4u);
    EXPECT_TRUE(pooler->onResetPools.empty());

}

TEST_F(ObjectPoolerTest, AnEffectWithAutoReturnGoesBackHalfASecondAfterEachUse) {
    MakePooler({{"SwordHit", {}, 1, false, 0}}, true, [](ln::GameObject* t) {
        // The name must equal the pool's tag, since that is where the effect hands itself back.
        t->AddComponent<game::AutoReturnPool>()->poolName = "SwordHit";
    });
    Frames(1);
    ln::GameObject* hit = pooler->GetFromPool("SwordHit", {}, 0);
    ASSERT_NE(hit, nullptr);
    // Makes sure that nothing but AutoReturnPool can bring the object back.
    ASSERT_EQ(hit->GetComponent<game::GenericObject>(), nullptr);
    // The request that ends one round begins the next. The second round shows that the half second
    // is counted anew from each switching on, not only from the first.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        Seconds(0.4, 50.0);
        EXPECT_TRUE(hit->activeSelf());
        EXPECT_EQ(pooler->GetFromPool("SwordHit", {}, 0), nullptr) << "the only copy is out";
        Seconds(0.2, 50.0);
        EXPECT_FALSE(hit->activeSelf());
        EXPECT_EQ(Idle("SwordHit"), 1u);
        EXPECT_EQ(pooler->GetFromPool("SwordHit", {}, 0), hit);
    }
}

TEST_F(ObjectPoolerTest, InstanceIsMadeOnDemand) {
    // No pooler was built in this test, so the call below has to make one itself, and the call
    // after it must give the same one.
    EXPECT_EQ(ln::GameObject::FindByName("ObjectPooler"), nullptr);
    ObjectPooler* p = ObjectPooler::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject().name, "ObjectPooler");
    EXPECT_EQ(ObjectPooler::Instance(), p);
    // A pooler made this way has no pools, so a request ends in null as for any unknown tag.
    EXPECT_EQ(p->GetFromPool("skeleton", {}, 0), nullptr);
    // The type is also registered under its dotted name, and a lookup by that name must give this
    // same type.
    EXPECT_EQ(ln::Types::Find("MyPooler.ObjectPooler"), &ObjectPooler::StaticType());
}

// Tests of the small scripts that clear objects away or switch them back on. Each test builds bare
// objects, lets time pass in steps that stop just before and just after the expected moment, and
// looks at what is left.
class SupportBehavioursTest : public WeaponsTest {
protected:
    void Play(double seconds) { Seconds(seconds); }

    // A short effect that ends by itself: three particles burst out at time 0 and live for 0.5 s,
    // with no steady emission after them. Looping must be off, or the effect would never count as
    // finished. The flag chooses what happens then, switching the object off for reuse or
    // destroying it.
    ln::GameObject* OneShotEffect(bool deactivate) {
        ln::GameObject* go = ln::GameObject::Create("Puff");
        auto* ps = go->AddComponent<ln::ParticleSystem>();
        ps->looping = false;
        ps->duration = 0.5f;
        ps->rateOverTime = 0;
        ps->bursts = {{0, 3}};
        ps->startLifetime = ln::ParticleRange{0.5f};
        go->AddComponent<game::AutoDestruct>()->Deactive = deactivate;
        return go;
    }
};

TEST_F(SupportBehavioursTest, FinishedEffectsAreDeactivatedOrDestroyed) {
    ln::GameObject* pooled = OneShotEffect(true);
    ln::GameObject* temp = OneShotEffect(false);
    // The raw pointer must not be used once the object is gone. The reference turns false at that
    // point, so it is what the test asks.
    const ln::Ref<ln::GameObject> tempRef(temp);
    Play(0.75);
    EXPECT_TRUE(pooled->activeSelf()) << "still alive at the first look";
    Play(0.75);
    // The effect's end is noticed by a look at intervals, not at once, so both objects last longer
    // than their particles: they are there at 0.75 s and gone by 1.5.
    EXPECT_FALSE(pooled->activeSelf());
    EXPECT_FALSE(tempRef) << "destroyed";

    pooled->SetActive(true);  // a new use starts the watch again
    Play(0.75);
    EXPECT_TRUE(pooled->activeSelf());
    Play(0.75);
    EXPECT_FALSE(pooled->activeSelf());

    // Without a particle effect it leaves the object alone.
    ln::GameObject* plain = ln::GameObject::Create("Plain");
    plain->AddComponent<game::AutoDestruct>();
    // Longer than the 1.5 s that was enough to clear the real effects above, so an object still
    // switched on here was left alone on purpose and not merely not looked at yet.
    Play(2.0);
    EXPECT_TRUE(plain->activeSelf());
}

TEST_F(SupportBehavioursTest, TemporaryObjectsAreDestroyedAfterTheirTime) {
    ln::GameObject* corpse = ln::GameObject::Create("Corpse");
    corpse->AddComponent<game::AutoDestruc>();
    ln::GameObject* bomb = ln::GameObject::Create("Bomb");
    bomb->AddComponent<game::Destroy>()->lifetime = 2.5f;
    // Both are watched through references, because each object is destroyed while the test still
    // runs.
    const ln::Ref<ln::GameObject> c(corpse), b(bomb);
    // The waits add up to 0.9, 1.1, 2.4 and 2.6 s. The corpse therefore goes after about one
    // second by default, and the bomb at the 2.5 s it was given.
    Play(0.9);
    EXPECT_TRUE(c);
    Play(0.2);
    EXPECT_FALSE(c);
    Play(1.3);
    EXPECT_TRUE(b);
    Play(0.2);
    EXPECT_FALSE(b);
}

TEST_F(SupportBehavioursTest, ActiveSelfSwitchesItsWholeHierarchyBackOn) {
    ln::GameObject* root = ln::GameObject::Create("Fx");
    ln::GameObject* a = ln::GameObject::Create("A", &root->transform());
    ln::GameObject* b = ln::GameObject::Create("B", &a->transform());
    root->AddComponent<game::ActiveSelf>();
    // The list holds the root itself, its child and its grandchild. It is already full right after
    // the component is added, which is why the hierarchy is built first.
    EXPECT_EQ(root->GetComponent<game::ActiveSelf>()->childs.size(), 3u);
    // Each child is switched off on its own, so switching the root on again would not by itself
    // change their own flags. Seeing them on at the end shows that the script went through its
    // list.
    a->SetActive(false);
    b->SetActive(false);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

}  // namespace
}  // namespace lntest
