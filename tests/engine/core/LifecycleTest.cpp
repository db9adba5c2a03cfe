// Object lifecycle: the order of hooks in a frame, activation of subtrees, deferred destroy,
// Ref nulling, instantiate and scenes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "support/EngineFixture.h"

namespace {

// Drives an engine frame by frame and checks which hooks objects receive, in what order, and what
// becomes of them when they are switched off, destroyed, cloned, reparented or left behind by a
// scene change. Recorder components append to this one shared list, so a test sees the order
// across objects as well as within one. The fixture empties the list before a test, and tests
// empty it again once their set-up noise is over. Killer destroys objects from inside a frame, and
// Holder supplies values to copy. The last test uses bare engine systems only.
std::vector<std::string> g_events;

// Records every hook it receives as "<label>.<hook>".
class Recorder : public ln::Behaviour {
    LN_TYPE(Recorder, ln::Behaviour)
public:
    // The default shows up in the log when a hook runs before the test has set a label: "r.Awake"
    // instead of "a.Awake".
    std::string label = "r";
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const std::string& hook) { g_events.push_back(label + "." + hook); }
};
LN_DEFINE_TYPE(Recorder)
void Recorder::Describe(ln::TypeBuilder<Recorder>& t) { t.Field("label", &Recorder::label); }

// Destroys its target from inside Update.
class Killer : public ln::Behaviour {
    LN_TYPE(Killer, ln::Behaviour)
public:
    // Reads null by itself once the object is gone, so Update can test it without being told of
    // the destruction.
    ln::Ref<ln::GameObject> target;
    // Not listed in Describe; tests set it directly on the component.
    bool destroySelfToo = false;
    void Update() override {
        if (target) ln::Destroy(target.get());
        // The request only queues the object, so this component is still alive while its own
        // Update finishes.
        if (destroySelfToo) ln::Destroy(&gameObject());
    }
};
LN_DEFINE_TYPE(Killer)
void Killer::Describe(ln::TypeBuilder<Killer>& t) { t.Field("target", &Killer::target); }

// Carries one value of each kind the clone test compares: a reference to an object, a reference to
// a component, a list and a plain number.
class Holder : public ln::Behaviour {
    LN_TYPE(Holder, ln::Behaviour)
public:
    ln::Ref<ln::GameObject> other;
    ln::Ref<Recorder> recorder;
    std::vector<float> numbers;
    int hp = 3;
};
LN_DEFINE_TYPE(Holder)
void Holder::Describe(ln::TypeBuilder<Holder>& t) {
    t.Field("other", &Holder::other).Field("recorder", &Holder::recorder).Field("numbers", &Holder::numbers).Field("hp", &Holder::hp);
}

class LifecycleTest : public lntest::EngineTest {
protected:
    // The base set-up comes first, and the list is emptied last. The list is global and outlives a
    // fixture, so events of an earlier test in the same process would otherwise be counted here.
    void SetUp() override {
        EngineTest::SetUp();
        g_events.clear();
    }
    // Makes an object named after its label, under the given parent or at the root when there is
    // none. The label is set after AddComponent, so the wake-up hooks are logged as "r.Awake" and
    // "r.OnEnable". The final clear drops them, along with whatever other recorders had logged
    // until then, so call this before the events a test wants to keep.
    Recorder* MakeRecorder(const std::string& label, ln::Transform* parent = nullptr) {
        ln::GameObject* go = ln::GameObject::Create(label, parent);
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        g_events.clear();  // AddComponent on an active object wakes it at once; tests look at what follows
        return r;
    }
};

// The step is 0.02 s, so a 0.05 s frame runs two ticks and keeps 0.01 s. The second frame adds
// nothing to that remainder and therefore goes straight to Update. Start is expected ahead of the
// first FixedUpdate, not just ahead of Update.
TEST_F(LifecycleTest, FrameRunsHooksInOrder) {
    // Built inside a construction scope so Awake sees the label set after AddComponent.
    engine().BeginConstruction();
    ln::GameObject* go = ln::GameObject::Create("a");
    go->AddComponent<Recorder>()->label = "a";
    engine().EndConstruction();
    Frames(1, 0.05);  // 0.05 s: two physics ticks in this frame
    Frames(1, 0.0);   // a frame with no tick
    const std::vector<std::string> expected = {
        "a.Awake", "a.OnEnable",                                     // construction scope closes
        "a.Start", "a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate",  // frame 1
        "a.Update", "a.LateUpdate",                                  // frame 2
    };
    EXPECT_EQ(g_events, expected);
}

TEST_F(LifecycleTest, FixedTicksFollowGameTimeAndTheFrameCap) {
    Recorder* r = MakeRecorder("a");
    // The real length of one frame in seconds, the time scale, and the number of physics ticks
    // expected over the whole case.
    struct Case {
        double frame;
        float scale;
        int ticks;
    };
    // 50 ticks a second of game time; a 1 s frame is capped at 0.1 s; scale 0 runs none.
    for (const Case c : {Case{1.0 / 60.0, 1.0f, 50}, Case{1.0, 1.0f, 5}, Case{1.0 / 60.0, 0.5f, 25}, Case{1.0 / 60.0, 0.0f, 0}}) {
        ln::Time::SetTimeScale(c.scale);
        g_events.clear();
        // Both choices cover one second of real time: a single long frame, or sixty of 1/60 s. At
        // scale 0.5 the sixty frames give 0.5 s of game time, which is 25 ticks. The long frame
        // counts for only 0.1 s, which is 5.
        const int frames = c.frame >= 1.0 ? 1 : 60;
        Frames(frames, c.frame);
        const auto ticks = std::count(g_events.begin(), g_events.end(), "a.FixedUpdate");
        // The margin of one tick absorbs the part of a step that may be carried over from the
        // previous case, since the same engine runs through them in turn.
        EXPECT_NEAR(static_cast<double>(ticks), c.ticks, 1.0) << "frame " << c.frame << " scale " << c.scale;
    }
    (void)r;
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateEvenAfterReenable) {
    Recorder* r = MakeRecorder("a");
    Frames(1);
    // Off and on again with no frame between. Both hooks are still logged, because SetActive calls
    // them at once and does not compare states at the next frame.
    r->gameObject().SetActive(false);
    r->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.Start"), 1);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.OnEnable"), 1);  // the re-enable
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.OnDisable"), 1);
}

// Follows one three-level chain down and back up. Hooks run parent first, and an object is awake
// only if it and its ancestors are active.
TEST_F(LifecycleTest, DeactivatingASubtreeDisablesEveryLevel) {
    Recorder* root = MakeRecorder("root");
    Recorder* child = MakeRecorder("child", &root->transform());
    Recorder* grandchild = MakeRecorder("grand", &child->transform());
    Frames(1);
    g_events.clear();

    root->gameObject().SetActive(false);
    EXPECT_EQ(g_events, (std::vector<std::string>{"root.OnDisable", "child.OnDisable", "grand.OnDisable"}));
    EXPECT_FALSE(grandchild->gameObject().activeInHierarchy());
    // The object's own flag is untouched by its parent. That is what lets it come back without a
    // call of its own when the chain above is active again.
    EXPECT_TRUE(grandchild->gameObject().activeSelf());
    g_events.clear();
    Frames(1);
    EXPECT_TRUE(g_events.empty()) << "inactive objects are not ticked";

    // A child deactivated on its own stays inactive when the root comes back.
    child->gameObject().SetActive(false);
    // The list was last emptied before the child was switched off, so the single event expected
    // next also shows that deactivating an object which is already inactive through its parent
    // runs no hook.
    root->gameObject().SetActive(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"root.OnEnable"}));
    // The grandchild's own flag was never cleared, so activating the child is enough to make it
    // active in the hierarchy.
    child->gameObject().SetActive(true);
    EXPECT_TRUE(grandchild->gameObject().activeInHierarchy());
}

TEST_F(LifecycleTest, ObjectsBuiltInactiveWakeOnFirstActivation) {
    engine().BeginConstruction();
    ln::GameObject* go = ln::GameObject::Create("late");
    go->AddComponent<Recorder>()->label = "late";
    // Must come before EndConstruction. Closing the scope wakes the objects that are active, and
    // this one has to miss that moment so that Awake is still owed to it.
    go->SetActive(false);
    engine().EndConstruction();
    Frames(2);
    EXPECT_TRUE(g_events.empty());
    go->SetActive(true);
    // The third frame of 1/60 s brings the clock to 0.05 s. Ticks fall at 0.02 and 0.04, and the
    // first of these passed while the object was asleep, so exactly one FixedUpdate is expected
    // here.
    Frames(1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.FixedUpdate",
                                                  "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyFromInsideACallbackIsDeferredToTheEndOfTheFrame) {
    Recorder* victim = MakeRecorder("victim");
    Recorder* victimChild = MakeRecorder("vchild", &victim->transform());
    // References are taken now because the raw pointers must not be used after the frame that
    // destroys the objects.
    ln::Ref<ln::GameObject> victimRef = &victim->gameObject();
    ln::Ref<Recorder> childRef = victimChild;
    auto* killer = ln::GameObject::Create("killer")->AddComponent<Killer>();
    killer->target = &victim->gameObject();
    killer->destroySelfToo = true;
    // A frame of zero length runs no physics tick, yet it still runs Update and the destroy queue
    // at its end.
    Frames(1, 0.0);

    // The victim was created first, so it still ran Update and LateUpdate this frame; then the
    // destroy queue ran its OnDisable and OnDestroy, parent before child.
    const std::vector<std::string> tail(g_events.end() - 4, g_events.end());
    // Both objects of the subtree are disabled before either is destroyed. The hooks run level by
    // level in two passes, not object by object.
    EXPECT_EQ(tail, (std::vector<std::string>{"victim.OnDisable", "vchild.OnDisable", "victim.OnDestroy", "vchild.OnDestroy"}));
    EXPECT_FALSE(victimRef) << "its reference is gone";
    EXPECT_FALSE(childRef);
    EXPECT_EQ(ln::GameObject::FindByName("killer"), nullptr);
    g_events.clear();
    Frames(2);
    EXPECT_TRUE(g_events.empty());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    Recorder* r = MakeRecorder("timed");
    ln::Ref<ln::GameObject> ref = &r->gameObject();
    // The delay counts on the scaled clock. After 0.45 s the object lives; two real seconds at
    // scale 0 add nothing; another 0.1 s makes 0.55 s, past the 0.5 s due time.
    ln::Destroy(&r->gameObject(), 0.5f);
    Seconds(0.45);
    EXPECT_TRUE(ref);
    ln::Time::SetTimeScale(0.0f);
    Seconds(2.0);
    EXPECT_TRUE(ref) << "a delayed destroy waits on game time";
    ln::Time::SetTimeScale(1.0f);
    Seconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ObjectsBeingDestroyedVanishFromQueries) {
    ln::GameObject* a = ln::GameObject::Create("a");
    a->SetTag("Enemy");
    ln::GameObject* b = ln::GameObject::Create("b");
    b->SetTag("Enemy");
    EXPECT_EQ(ln::GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
    // No frame runs after this call, so the object still exists when the next search is made.
    // Searches leave it out from the moment destruction is asked for, although a Ref to it would
    // still read as set until the end of the frame.
    ln::Destroy(a);
    EXPECT_EQ(ln::GameObject::FindWithTag("Enemy"), b);
    b->SetActive(false);
    EXPECT_EQ(ln::GameObject::FindWithTag("Enemy"), nullptr) << "tag search sees active objects only";
    EXPECT_EQ(ln::GameObject::FindByName("b"), b) << "name search sees inactive ones";
}

// Builds a two-level tree with one reference pointing out of it and one pointing to a component on
// its child, then checks that the clone keeps the first and redirects the second. Without the
// redirection the copy would go on driving the original's child.
TEST_F(LifecycleTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
    ln::GameObject* outside = ln::GameObject::Create("outside");
    ln::GameObject* root = ln::GameObject::Create("enemy");
    root->SetTag("Enemy");
    root->SetLayer(9);
    root->transform().SetPosition({3, 4, 0});
    ln::GameObject* sprite = ln::GameObject::Create("sprite", &root->transform());
    sprite->transform().SetLocalScale({-1, 1, 1});
    auto* rec = sprite->AddComponent<Recorder>();
    rec->label = "orig";
    auto* h = root->AddComponent<Holder>();
    h->other = outside;
    h->recorder = rec;
    h->numbers = {1.5f, 2.5f};
    h->hp = 7;
    // The recorder woke with its default label when it was added. Clearing here leaves only the
    // clone's own hooks to compare.
    g_events.clear();

    ln::GameObject* copy = ln::Instantiate(*root);
    EXPECT_EQ(copy->name, "enemy(Clone)");
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 9);
    // A clone made without a parent lands at the source's own position, not at the origin.
    EXPECT_EQ(copy->transform().position(), (ln::Vec3{3, 4, 0}));
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->hp, 7);
    EXPECT_EQ(hc->numbers, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_EQ(hc->other.get(), outside) << "a reference outside the copied tree stays";
    ASSERT_TRUE(hc->recorder);
    EXPECT_NE(hc->recorder.get(), rec) << "a reference inside the tree points at the copy";
    EXPECT_EQ(&hc->recorder->gameObject(), &copy->transform().GetChild(0)->gameObject());
    EXPECT_EQ(hc->recorder->label, "orig");
    EXPECT_EQ(copy->transform().GetChild(0)->localScale().x, -1.0f);
    // The copy woke after its fields were set.
    EXPECT_EQ(g_events, (std::vector<std::string>{"orig.Awake", "orig.OnEnable"}));

    // Cloning through a component hands back a component of the same class on the new copy, not
    // the source.
    Recorder* viaComponent = ln::Instantiate(*rec);
    ASSERT_NE(viaComponent, nullptr);
    EXPECT_NE(viaComponent, rec);
    EXPECT_EQ(viaComponent->label, "orig");
}

// The first half keeps a world position through SetParent: (12 - 10) / -1 gives local x -2. Moving
// the parent to the origin then puts the child at -1 * -2 = 2. The second half does the same for
// angles: world 30 under a parent at 90 needs local -60.
TEST_F(LifecycleTest, ReparentingKeepsWorldPoseAndMirrorsChildren) {
    ln::GameObject* parent = ln::GameObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({-1, 1, 1});
    ln::GameObject* child = ln::GameObject::Create("c");
    child->transform().SetPosition({12, 1, 0});
    child->transform().SetParent(&parent->transform());
    EXPECT_NEAR(child->transform().position().x, 12.0f, 1e-5f);
    EXPECT_NEAR(child->transform().localPosition().x, -2.0f, 1e-5f) << "mirrored parent flips local x";
    parent->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().position().x, 2.0f, 1e-5f) << "the child keeps its mirrored offset";
    EXPECT_NEAR(child->transform().position().y, 1.0f, 1e-5f);

    // Setting a world rotation under a rotated parent.
    parent->transform().SetLocalScale({1, 1, 1});
    parent->transform().SetRotation(90.0f);
    // The value is a world angle. The parent's turn is taken off before it is stored, so the local
    // angle read below differs from the one passed in.
    child->transform().SetRotation(30.0f);
    EXPECT_NEAR(child->transform().rotation(), 30.0f, 1e-3f);
    EXPECT_NEAR(child->transform().localRotation(), -60.0f, 1e-3f);
}

TEST_F(LifecycleTest, RefReadsNullOnlyAfterDestruction) {
    ln::GameObject* go = ln::GameObject::Create("x");
    auto* rec = go->AddComponent<Recorder>();
    ln::Ref<Recorder> r = rec;
    ln::Ref<ln::GameObject> g = go;
    EXPECT_EQ(r.get(), rec);
    // The reference stays set until the frame ends, as the next check shows, and the object that
    // carried the component is not touched.
    ln::Destroy(rec);  // only the component
    EXPECT_TRUE(r);
    Frames(1);
    EXPECT_FALSE(r);
    EXPECT_TRUE(g);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    // A new object may reuse the slot; the old reference still reads null.
    ln::GameObject::Create("y")->AddComponent<Recorder>();
    EXPECT_FALSE(r);
}

TEST_F(LifecycleTest, ComponentLookupAcrossTheHierarchy) {
    ln::GameObject* root = ln::GameObject::Create("root");
    ln::GameObject* mid = ln::GameObject::Create("mid", &root->transform());
    ln::GameObject* leaf = ln::GameObject::Create("leaf", &mid->transform());
    auto* deep = leaf->AddComponent<Recorder>();
    auto* top = root->AddComponent<Holder>();
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), deep);
    EXPECT_EQ(leaf->GetComponentInParent<Holder>(), top);
    // The leaf's own flag stays true, but it is now inactive through its parent. That is enough
    // for the default child search to skip it; passing true takes inactive objects in.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
    // The path is relative to this transform and leaves its own name out, while FindByPath starts
    // from a root object and wants the leading slash. Both reach inactive objects.
    EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
    EXPECT_EQ(ln::GameObject::FindByPath("/root/mid/leaf"), leaf);
    EXPECT_EQ(ln::GameObject::Find("/root/mid/leaf"), nullptr) << "Find sees active objects only";
}

// The kept world matrix follows every change up the chain, and equals, bit for bit, the product
// of the local matrices taken innermost first (what replays were recorded with).
TEST_F(LifecycleTest, WorldPosesFollowChangesUpTheChainAndMatchAFreshProduct) {
    ln::GameObject* a = ln::GameObject::Create("a");
    ln::GameObject* b = ln::GameObject::Create("b", &a->transform());
    ln::GameObject* c = ln::GameObject::Create("c", &b->transform());
    ln::GameObject* other = ln::GameObject::Create("other");
    other->transform().SetLocalPosition({-3.3f, 7.1f, 0});
    other->transform().SetLocalRotation(-12.5f);
    // Recomputes the matrix from local values, with no stored result involved. It starts at the
    // object and multiplies each ancestor in from the left, giving A * (B * C). Float products
    // depend on grouping, so (A * B) * C could differ in the last bits and fail the comparison.
    auto fresh = [](const ln::Transform& t) {
        ln::Affine2D m = ln::Affine2D::TRS(t.localPosition(), t.localRotation(), t.localScale());
        for (const ln::Transform* p = t.parent(); p; p = p->parent())
            m = ln::Affine2D::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
        return m;
    };
    // Compares with == on purpose: a tolerance would hide a change in the order of multiplication.
    auto same = [](const ln::Affine2D& x, const ln::Affine2D& y) {
        return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty && x.tz == y.tz && x.sz == y.sz;
    };
    ln::Transform& t = c->transform();
    // The entries build on one another and must run in this order. Turning "other", for instance,
    // affects the object only after the parent has been moved beneath it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the grandparent moves", [&] { a->transform().SetLocalPosition({1.7f, -0.3f, 0}); }},
        {"the parent turns", [&] { b->transform().SetLocalRotation(33.3f); }},
        {"the grandparent mirrors", [&] { a->transform().SetLocalScale({-1.25f, 0.8f, 1}); }},
        {"the object itself moves", [&] { t.SetLocalPosition({0.1f, 0.2f, 0}); }},
        {"the parent moves to another chain", [&] { b->transform().SetParent(&other->transform(), false); }},
        {"the new grandparent turns", [&] { other->transform().SetLocalRotation(80.0f); }},
        {"the object moves to the root", [&] { t.SetParent(nullptr, false); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Reading the matrix makes sure a stored result exists beforehand. Without this call, a
        // change that failed to mark the result as out of date could go unnoticed.
        t.localToWorldMatrix();  // kept from before the change
        change();
        EXPECT_TRUE(same(t.localToWorldMatrix(), fresh(t)));
        EXPECT_TRUE(same(t.localToWorldMatrix(), fresh(t))) << "asked twice";
        // The origin sent through the matrix gives its translation, which has to equal the
        // position the transform reports.
        const ln::Vec3 p = t.position(), q = fresh(t).Apply(ln::Vec3{});
        EXPECT_TRUE(p.x == q.x && p.y == q.y);
    }
}

// Look-ups by class answer as the language's cast would: through the type table for classes that
// declare their type, through the cast for others (a class without a type of its own, an
// interface).
class Plain : public Recorder {};  // no LN_TYPE: it shares Recorder's type info
// An interface that is no component. Its virtual destructor makes it polymorphic, which a dynamic
// cast to and from it needs.
struct Marker {
    virtual ~Marker() = default;
};
// Marker is a second base, so its part of the object may sit at another address than the Behaviour
// part. A look-up that just reinterpreted the pointer would return the wrong one.
class Marked : public ln::Behaviour, public Marker {
    LN_TYPE(Marked, ln::Behaviour)
};
LN_DEFINE_TYPE(Marked)
void Marked::Describe(ln::TypeBuilder<Marked>&) {}

TEST_F(LifecycleTest, ComponentLookupsByClassAnswerAsACastWould) {
    ln::GameObject* go = ln::GameObject::Create("x");
    auto* recorder = go->AddComponent<Recorder>();
    auto* marked = go->AddComponent<Marked>();
    // Plain and Recorder share one type info, so the table alone would say yes here. The answer
    // has to come from the object's real class.
    EXPECT_EQ(go->GetComponent<Plain>(), nullptr) << "a Recorder is no Plain";
    EXPECT_EQ(go->GetComponent<Recorder>(), recorder);
    // With two behaviours that fit, the first one added is returned. The transform is not among
    // the candidates, as the list at the end shows too.
    EXPECT_EQ(go->GetComponent<ln::Behaviour>(), recorder);
    EXPECT_EQ(go->GetComponent<ln::Transform>(), &go->transform());
    EXPECT_EQ(go->GetComponent<Marker>(), static_cast<Marker*>(marked));
    EXPECT_EQ(go->GetComponent<const Marked>(), marked);
    ln::GameObject* other = ln::GameObject::Create("y");
    auto* plain = other->AddComponent<Plain>();
    EXPECT_EQ(other->GetComponent<Plain>(), plain);
    EXPECT_EQ(other->GetComponent<Recorder>(), plain);
    EXPECT_EQ(other->GetComponent<Marked>(), nullptr);
    std::vector<ln::Behaviour*> behaviours;
    go->GetComponents(behaviours);
    EXPECT_EQ(behaviours, (std::vector<ln::Behaviour*>{recorder, marked}));
}

// A scene is a builder that fills the scene and returns whether it worked. The test runs a queued
// load that succeeds, then immediate loads that fail, and checks what survives each.
TEST_F(LifecycleTest, ScenesLoadByNameWithoutCaseAndKeepPersistentObjects) {
    int builds = 0;
    ln::SceneManager::Register("Truc1", [&](ln::Scene&, std::string&) {
        ++builds;
        // The label is set after AddComponent, yet "level.Awake" is expected below. Builders
        // therefore run with waking held back until they have returned.
        ln::GameObject::Create("level")->AddComponent<Recorder>()->label = "level";
        return true;
    });
    ln::SceneManager::Register("Broken", [&](ln::Scene&, std::string& err) {
        ln::GameObject::Create("half")->AddComponent<Recorder>()->label = "half";
        err = "missing tileset";
        return false;
    });
    ln::GameObject* keeper = ln::GameObject::Create("ads");
    keeper->AddComponent<Recorder>()->label = "ads";
    // Without this the object would go with the old scene, as "old" does.
    ln::DontDestroyOnLoad(keeper);
    ln::GameObject::Create("old")->AddComponent<Recorder>()->label = "old";
    g_events.clear();

    ln::SceneManager::LoadScene("truc1");
    EXPECT_EQ(builds, 0) << "a load waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(builds, 1);
    // The name is reported as it was registered, not as the caller spelled it.
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Truc1");
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "old.OnDestroy"), g_events.end());
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "level.Awake"), g_events.end());
    EXPECT_EQ(ln::GameObject::FindByName("ads"), keeper);

    g_events.clear();
    std::string err;
    ln::Log::Capture log;
    // Loads at once instead of at the end of the frame, so the result and the error text can be
    // checked directly. The half-built objects are thrown away without any hook, neither Awake nor
    // OnDestroy.
    EXPECT_FALSE(ln::SceneManager::LoadSceneNow("broken", &err));
    EXPECT_NE(err.find("missing tileset"), std::string::npos);
    EXPECT_TRUE(g_events.empty()) << "nothing of a scene that failed to build wakes";
    EXPECT_EQ(ln::SceneManager::GetActiveScene().name(), "Truc1") << "the running scene is kept";
    EXPECT_EQ(ln::GameObject::FindByName("half"), nullptr);
    EXPECT_FALSE(ln::SceneManager::LoadSceneNow("nowhere", &err));
    EXPECT_NE(err.find("unknown scene 'nowhere'"), std::string::npos);
}

}  // namespace

namespace {

// An engine system made inside another system's frame hook (a sprite's first drawing, say) must
// not disturb the pass that is running.
struct LateSystem : ln::EngineSystem {
    int animates = 0;
    void Animate() override { ++animates; }
};
// The number only makes distinct types, because the engine keeps one system per type. Three of
// them leave others still to be visited after the first has caused LateSystem to be created.
template <int N>
struct Spawner : ln::EngineSystem {
    void Animate() override { ln::Engine::Get().System<LateSystem>(); }
};

// The first spawner to run creates LateSystem, and the other requests find the one that exists.
// Being animated once in the first frame and once in the second gives 2; a count of 1 would mean
// it missed the pass that created it.
TEST(EngineSystemsTest, SystemsCreatedDuringAPassAreSafe) {
    ln::Engine engine;
    engine.System<Spawner<0>>();
    engine.System<Spawner<1>>();
    engine.System<Spawner<2>>();
    engine.Frame(1.0 / 60.0);
    engine.Frame(1.0 / 60.0);
    ASSERT_NE(engine.FindSystem<LateSystem>(), nullptr);
    EXPECT_EQ(engine.FindSystem<LateSystem>()->animates, 2) << "it joins the pass it was made in";
}

}  // namespace
