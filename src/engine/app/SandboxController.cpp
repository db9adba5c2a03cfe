/*
 * Builds a demonstration scene in code and drives it with one behaviour. BuildSandboxScene creates
 * the controller's object first, then the world, the HUD and the pause panel, and wires the
 * widgets to the controller by method name. When the controller starts, it looks its objects up by
 * path, type and name, so the names used in the builder are part of the contract between the two
 * halves. From then on widget calls and input actions change its public counters, while Update
 * moves the ninja and writes the coin count to the HUD.
 */
#include "engine/app/SandboxController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace ln {

LN_DEFINE_TYPE(SandboxController)
void SandboxController::Describe(TypeBuilder<SandboxController>& t) {
    // The strings are what the outside sees: the Message names must match the ones the scene
    // builder passes to Call. The compiler checks the member pointers but not that match, so a
    // renamed method needs its string changed in both places.
    t.Field("speed", &SandboxController::speed)
        .Field("clicks", &SandboxController::clicks)
        .Field("jumps", &SandboxController::jumps)
        .Field("coins", &SandboxController::coins)
        .Field("volume", &SandboxController::volume)
        .Field("musicOn", &SandboxController::musicOn)
        .Field("pauses", &SandboxController::pauses)
        .Message("OnPlayClicked", &SandboxController::OnPlayClicked)
        .Message("Jump", &SandboxController::Jump)
        .Message("AddCoins", &SandboxController::AddCoins)
        .Message("OnVolume", &SandboxController::OnVolume)
        .Message("OnMusic", &SandboxController::OnMusic)
        .Message("Pause", &SandboxController::Pause)
        .Message("Resume", &SandboxController::Resume);
}

// The input listener captures this, so it must go before the object does. An id of 0 means Start
// never registered one. During shutdown the engine or its input system may already be gone, hence
// the two further checks before the removal.
void SandboxController::OnDestroy() {
    if (jumpListener_ && Engine::Exists())
        if (InputSystem* in = Engine::Get().FindSystem<InputSystem>()) in->RemoveActionListener(jumpListener_);
}

void SandboxController::Start() {
    // The lookups happen once and the results are kept as Refs. Each use calls get() and tests the
    // pointer, so a scene without one of these objects skips that part of the work and the rest
    // still runs.
    ninja_ = GameObject::Find("/World/Ninja");
    joystick_ = GameObject::FindObjectOfType<Joystick>();
    if (GameObject* ct = GameObject::FindByName("CoinText")) coinText_ = ct->GetComponent<Text>();
    // One listener serves both Jump and Pause, despite the name of the id. Testing pressed drops
    // the release, so holding an action counts once.
    jumpListener_ = Input::AddListener([this](InputAction a, bool pressed) {
        if (a == InputAction::Jump && pressed) Jump();
        if (a == InputAction::Pause && pressed) Pause();
    });
}

void SandboxController::OnPlayClicked() { ++clicks; }

// Reached from the input listener, from Button_Jump and by message name, so each route counts the
// jump and awards coins in the same way.
void SandboxController::Jump() {
    ++jumps;
    // Random, so replays show the generator is seeded and driven the same way.
    coins += Random::RangeInclusive(1, 250);
    if (GameObject* ninja = ninja_.get()) {
        Vec3 p = ninja->transform().localPosition();
        // The height depends only on the count, with no fall afterwards: the ninja stays there
        // until the next jump. As jumps has already been raised, the first gives 1 % 3 = 1 and y =
        // -0.9, the second -0.4, and the third returns to the starting -1.4.
        p.y = -1.4f + 0.5f * static_cast<float>(jumps % 3);
        ninja->transform().SetLocalPosition(p);
    }
}

// Changes only the total; the HUD text follows at the next Update. A negative amount subtracts,
// and nothing stops the total from going below zero.
void SandboxController::AddCoins(int amount) { coins += amount; }
void SandboxController::OnVolume(float v) { volume = v; }
void SandboxController::OnMusic(bool on) { musicOn = on; }

// This is not a toggle: a second call while paused raises pauses again and leaves the game paused.
// The time scale is set even when no PauseCanvas is found.
void SandboxController::Pause() {
    ++pauses;
    if (GameObject* p = GameObject::FindByName("PauseCanvas")) p->SetActive(true);
    Time::SetTimeScale(0.0f);
}

// Sets the scale to exactly 1, not to whatever it was before Pause, so a different scale set
// earlier is lost.
void SandboxController::Resume() {
    if (GameObject* p = GameObject::FindByName("PauseCanvas")) p->SetActive(false);
    Time::SetTimeScale(1.0f);
}

// Adds the held actions and the joystick into one direction, moves the ninja by it and refreshes
// the coin text.
void SandboxController::Update() {
    float h = 0;
    if (Input::GetAction(InputAction::Left)) h -= 1;
    if (Input::GetAction(InputAction::Right)) h += 1;
    if (Joystick* j = joystick_.get()) h += j->Horizontal();
    // Sources add up before the clamp: Right held with the joystick at 0.5 gives 1.5, cut to 1, so
    // two inputs never move faster than one. Left and Right together cancel out.
    h = Mathf::Clamp(h, -1.0f, 1.0f);
    if (GameObject* ninja = ninja_.get()) {
        Transform& t = ninja->transform();
        Vec3 p = t.localPosition();
        // At speed 3 and a frame of 1/60 s, a full push moves 0.05 units. The clamp keeps the
        // ninja's x between -7 and 7.
        p.x = Mathf::Clamp(p.x + h * speed * Time::deltaTime(), -7.0f, 7.0f);
        t.SetLocalPosition(p);
        // With no direction the scale is left alone, so the ninja keeps facing the way it last
        // moved.
        if (h != 0) t.SetLocalScale({h < 0 ? -1.0f : 1.0f, 1, 1});
    }
    if (Text* text = coinText_.get()) text->text = FormatN0(coins);
}

namespace {

GameObject* WorldSprite(const char* name, const char* sprite, Vec3 pos, Transform* parent, const char* layer = "Default", int order = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(pos);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->sortingLayerName = layer;
    sr->sortingOrder = order;
    return go;
}

// Both anchors get the same point, so size is the rectangle's full size and not a margin around a
// stretched one. Callers that want stretching change the anchors afterwards, as the slider's fill
// and the pause panel's Dim do.
RectTransform* Rect(GameObject* go, Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    rt->pivot = pivot;
    return rt;
}

// A null sprite leaves the Image without one, which the level strip and Dim use as plain tinted
// rectangles.
GameObject* UIImage(const char* name, Transform* parent, const char* sprite, Vec2 anchor, Vec2 pos, Vec2 size, Color c = Color::white()) {
    GameObject* go = GameObject::Create(name, parent);
    Rect(go, anchor, pos, size);
    auto* img = go->AddComponent<Image>();
    if (sprite) img->SetSprite(sprite);
    img->color = c;
    return go;
}

Text* UIText(const char* name, Transform* parent, const std::string& s, Vec2 anchor, Vec2 pos, Vec2 size, int fontSize,
             TextAnchor align, Color c = Color::white()) {
    GameObject* go = GameObject::Create(name, parent);
    Rect(go, anchor, pos, size);
    auto* t = go->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    t->alignment = align;
    t->color = c;
    // Labels lie over the whole of their buttons, so they are taken out of pointer hits to let the
    // button underneath receive the click.
    t->raycastTarget = false;
    return t;
}

PersistentCall Call(GameObject* target, const char* method) { return {target, method, nullptr}; }

}  // namespace

// Neither parameter is used, and the result is true on every path. Missing background sprites only
// leave those layers uncentred.
bool BuildSandboxScene(Scene&, std::string&) {
    GameObject* sandbox = GameObject::Create("Sandbox");
    sandbox->AddComponent<SandboxController>();

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>()->backgroundColor = Color(0.55f, 0.75f, 0.85f, 1);

    // World: parallax layers behind, the ninja and friends, items, shapes and a label.
    GameObject* world = GameObject::Create("World");
    Transform* w = &world->transform();
    for (auto [name, sprite, order, y] : {std::tuple{"BgFar", "bg_truc_far", 0, 0.0f}, {"BgMid", "bg_truc_mid", 1, -0.5f}, {"BgNear", "bg_truc_near", 2, -1.0f}})
        if (GameObject* bg = WorldSprite(name, sprite, {0, y, 0}, w, "Background", order))
            if (const ln::Sprite* s = bg->GetComponent<SpriteRenderer>()->sprite) {
                // Centre the layer on the view whatever its pivot.
                const Vec2 size = s->size();
                // With a width of 20 and a pivot of 0 (the left edge), x becomes 20 * (0 - 0.5) =
                // -10, which puts the middle at 0; a pivot of 0.5 gives no shift. The layer's own
                // y offset is added on top.
                bg->transform().SetLocalPosition({size.x * (s->pivot.x - 0.5f), size.y * (s->pivot.y - 0.5f) + y, 0});
            }
    GameObject* ground = GameObject::Create("Ground", w);
    ground->transform().SetLocalPosition({0, -2.6f, 0});
    auto* gs = ground->AddComponent<ShapeRenderer>();
    gs->size = {20, 0.6f};
    gs->color = Color(0.30f, 0.22f, 0.14f, 1);
    // Start finds this object as /World/Ninja, and its y of -1.4 is the base height Jump counts
    // from.
    WorldSprite("Ninja", "leo_idle_0", {-3.5f, -1.4f, 0}, w, "Default", 10);
    GameObject* cory = WorldSprite("CoryMirrored", "cory_run_0", {-1.5f, -1.4f, 0}, w, "Default", 5);
    cory->transform().SetLocalScale({-1, 1, 1});  // faces left by a negative scale
    GameObject* alena = WorldSprite("AlenaFlipped", "alena_jump_0", {0.2f, -1.2f, 0}, w, "Default", 5);
    alena->GetComponent<SpriteRenderer>()->flipX = true;
    GameObject* miah = WorldSprite("MiahTinted", "miah_idle_0", {1.8f, -1.4f, 0}, w, "Default", 5);
    miah->GetComponent<SpriteRenderer>()->color = Color(0.6f, 0.8f, 1.0f, 0.7f);
    for (int i = 0; i < 5; ++i) {
        // The coins stand at x = -3.0, -2.2, -1.4, -0.6 and 0.2, and the rotation grows by 15 from
        // 0 to 60.
        GameObject* coin = WorldSprite("Coin", "coin_spin_0", {-3.0f + 0.8f * static_cast<float>(i), 0.8f, 0}, w, "Default", 2);
        coin->transform().SetLocalRotation(15.0f * static_cast<float>(i));
        coin->transform().SetLocalScale({1.5f, 1.5f, 1});
    }
    WorldSprite("Scroll", "scroll_idle_0", {3.5f, 0.4f, 0}, w, "Default", 2);
    WorldSprite("Diamond", "diamond_idle_0", {4.5f, 0.4f, 0}, w, "Foreground", 0);
    GameObject* ring = GameObject::Create("Ring", w);
    ring->transform().SetLocalPosition({5.6f, -1.0f, 0});
    auto* rs = ring->AddComponent<ShapeRenderer>();
    rs->shape = ShapeKind::Circle;
    rs->size = {1.2f, 1.2f};
    rs->filled = false;
    rs->lineWidth = 0.08f;
    rs->color = Color(1, 0.85f, 0.2f, 1);
    GameObject* label = GameObject::Create("WorldLabel", w);
    label->transform().SetLocalPosition({3.6f, 1.6f, 0});
    auto* tm = label->AddComponent<TextMesh>();
    tm->text = "<color=#FFD54A>+1,250</color> world text";
    tm->fontSize = 40;
    tm->sortingOrder = 20;

    // HUD canvas.
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<Canvas>();
    Transform* h = &hud->transform();
    UIText("Title", h, "<size=72>Lantern <color=#FF7043>Ninja</color></size>\n<color=#FFFFFFC0>engine sandbox</color>",
           {0.5f, 1}, {0, -110}, {900, 200}, 40, TextAnchor::UpperCenter);
    UIImage("CoinCounter", h, "hud_counter_bg", {0, 1}, {250, -70}, {384, 96});
    UIImage("CoinIcon", h, "hud_icon_coin", {0, 1}, {115, -70}, {64, 64});
    // The name is what Start searches for; the "0" lasts only until the first Update.
    UIText("CoinText", h, "0", {0, 1}, {280, -70}, {240, 60}, 44, TextAnchor::MiddleLeft, Color(1, 0.92f, 0.5f, 1));

    GameObject* hp = UIImage("HpFrame", h, "hud_bar_frame", {0, 1}, {250, -150}, {320, 50});
    GameObject* hpFill = UIImage("HpFill", &hp->transform(), "hud_bar_hp", {0.5f, 0.5f}, {0, 0}, {320, 50});
    auto* hpImg = hpFill->GetComponent<Image>();
    hpImg->type = ImageType::Filled;
    hpImg->fillMethod = FillMethod::Horizontal;
    hpImg->fillAmount = 0.7f;

    GameObject* play = UIImage("Button_Play", h, "hud_button", {0.5f, 0.5f}, {0, 40}, {384, 96});
    auto* pb = play->AddComponent<Button>();
    pb->onClick.persistentCalls.push_back(Call(sandbox, "OnPlayClicked"));
    UIText("Label", &play->transform(), "<b>PLAY</b>", {0.5f, 0.5f}, {0, 0}, {384, 96}, 44, TextAnchor::MiddleCenter);

    GameObject* disabled = UIImage("Button_Locked", h, "hud_button", {0.5f, 0.5f}, {0, -80}, {384, 96});
    auto* db = disabled->AddComponent<Button>();
    db->interactable = false;
    // Wired like the play button on purpose of contrast: with interactable off, a press that still
    // got through would show up in clicks.
    db->onClick.persistentCalls.push_back(Call(sandbox, "OnPlayClicked"));
    UIText("Label", &disabled->transform(), "LOCKED", {0.5f, 0.5f}, {0, 0}, {384, 96}, 40, TextAnchor::MiddleCenter);

    GameObject* slider = UIImage("AudioSlider", h, "hud_bar_frame", {0.5f, 0}, {0, 150}, {500, 40});
    GameObject* fill = UIImage("Fill", &slider->transform(), "hud_bar_skill", {0, 0}, {0, 0}, {0, 0});
    // Spans the left half of the bar, 250 of its 500 units, to agree with the starting value of
    // 0.5 set below.
    fill->GetComponent<RectTransform>()->SetAnchors({0, 0}, {0.5f, 1});
    fill->GetComponent<Image>()->raycastTarget = false;
    GameObject* knob = UIImage("Handle", &slider->transform(), "hud_joystick_knob", {0.5f, 0.5f}, {0, 0}, {60, 60});
    knob->GetComponent<Image>()->raycastTarget = false;
    auto* sl = slider->AddComponent<Slider>();
    sl->fillRect = fill->GetComponent<RectTransform>();
    sl->handleRect = knob->GetComponent<RectTransform>();
    // Set without notifying, so building the scene does not call OnVolume; the controller's own
    // default is 0.5 as well.
    sl->SetValueWithoutNotify(0.5f);
    sl->onValueChanged.persistentCalls.push_back(Call(sandbox, "OnVolume"));
    UIText("SliderLabel", h, "Volume", {0.5f, 0}, {0, 205}, {500, 50}, 34, TextAnchor::MiddleCenter);

    GameObject* toggle = UIImage("MusicToggle", h, "hud_btn_bg", {1, 1}, {-100, -100}, {120, 120});
    GameObject* check = UIImage("Checkmark", &toggle->transform(), "hud_icon_music_on", {0.5f, 0.5f}, {0, 0}, {90, 90});
    check->GetComponent<Image>()->raycastTarget = false;
    auto* tg = toggle->AddComponent<Toggle>();
    // Matches the controller's musicOn default, and is set before the OnMusic call is attached.
    tg->isOn = true;
    tg->graphic = check->GetComponent<Image>();
    tg->onValueChanged.persistentCalls.push_back(Call(sandbox, "OnMusic"));

    GameObject* pauseBtn = UIImage("Button_Pause", h, "hud_btn_bg", {1, 1}, {-240, -100}, {120, 120});
    UIImage("Icon", &pauseBtn->transform(), "hud_icon_pause", {0.5f, 0.5f}, {0, 0}, {90, 90})->GetComponent<Image>()->raycastTarget = false;
    pauseBtn->AddComponent<Button>()->onClick.persistentCalls.push_back(Call(sandbox, "Pause"));

    GameObject* joy = UIImage("Joystick", h, "hud_joystick_base", {0, 0}, {220, 220}, {260, 260});
    GameObject* handle = UIImage("Handle", &joy->transform(), "hud_joystick_knob", {0.5f, 0.5f}, {0, 0}, {130, 130});
    handle->GetComponent<Image>()->raycastTarget = false;
    auto* js = joy->AddComponent<Joystick>();
    // Update reads only Horizontal(), so the other axis would have no effect.
    js->axisOptions = AxisOptions::Horizontal;
    js->handle = handle->GetComponent<RectTransform>();

    GameObject* jump = UIImage("Button_Jump", h, "hud_btn_bg", {1, 0}, {-180, 180}, {170, 170});
    UIImage("Icon", &jump->transform(), "hud_icon_jump", {0.5f, 0.5f}, {0, 0}, {110, 110})->GetComponent<Image>()->raycastTarget = false;
    jump->GetComponent<Image>()->hitPadding = 20.0f;
    // Uses pointerDown instead of a Button's onClick, so the jump comes on the press and not on
    // the release.
    jump->AddComponent<EventTrigger>()->pointerDown.persistentCalls.push_back(Call(sandbox, "Jump"));

    GameObject* gauge = UIImage("DashGauge", h, "hud_gauge_frame", {1, 0}, {-400, 130}, {136, 136});
    GameObject* gaugeFill = UIImage("Fill", &gauge->transform(), "hud_icon_dash", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* gf = gaugeFill->GetComponent<Image>();
    gf->type = ImageType::Filled;
    gf->fillMethod = FillMethod::Radial360;
    gf->fillOrigin = 2;
    gf->fillAmount = 0.65f;
    gf->raycastTarget = false;

    // A scrolling strip of level buttons, clipped to its viewport.
    GameObject* strip = UIImage("LevelStrip", h, nullptr, {0, 0.5f}, {330, 60}, {520, 150}, Color(0, 0, 0, 0.35f));
    strip->AddComponent<RectMask2D>();
    auto* scroll = strip->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", &strip->transform());
    auto* crt = content->AddComponent<RectTransform>();
    crt->anchorMin = crt->anchorMax = {0, 0.5f};
    crt->pivot = {0, 0.5f};
    // Ten buttons at a pitch of 130 plus 20 make 1320 units, against a viewport of 520. The first
    // button is centred at 85 and spans 25 to 145; the last is centred at 1255 and ends at 1315.
    // Changing the number of buttons means changing both this width and the loop.
    crt->sizeDelta = {10 * 130 + 20, 150};
    scroll->content = crt;
    for (int i = 0; i < 10; ++i) {
        GameObject* b = UIImage("Level", &content->transform(), "hud_btn_bg", {0, 0.5f}, {85.0f + 130.0f * static_cast<float>(i), 0}, {120, 120});
        // UIImage takes a fixed name, so the number is added afterwards, giving Level1 to Level10.
        b->name = "Level" + std::to_string(i + 1);
        b->AddComponent<Button>();
        UIText("Label", &b->transform(), std::to_string(i + 1), {0.5f, 0.5f}, {0, 0}, {120, 120}, 48, TextAnchor::MiddleCenter);
    }

    // Pause panel: its own canvas above the HUD, hidden until Pause.
    GameObject* pause = GameObject::Create("PauseCanvas");
    pause->AddComponent<Canvas>()->sortingOrder = 10;
    GameObject* dim = UIImage("Dim", &pause->transform(), nullptr, {0.5f, 0.5f}, {0, 0}, {0, 0}, Color(0, 0, 0, 0.55f));
    // Replaces the point anchor and zero size given above, so the tint covers the canvas.
    dim->GetComponent<RectTransform>()->Stretch();
    UIImage("Panel", &pause->transform(), "hud_panel_bg", {0.5f, 0.5f}, {0, 0}, {768, 576});
    UIText("PauseTitle", &pause->transform(), "<size=64>PAUSED</size>", {0.5f, 0.5f}, {0, 150}, {700, 100}, 40, TextAnchor::MiddleCenter);
    GameObject* resume = UIImage("Button_Resume", &pause->transform(), "hud_button", {0.5f, 0.5f}, {0, -60}, {384, 96});
    resume->AddComponent<Button>()->onClick.persistentCalls.push_back(Call(sandbox, "Resume"));
    UIText("Label", &resume->transform(), "RESUME", {0.5f, 0.5f}, {0, 0}, {384, 96}, 40, TextAnchor::MiddleCenter);
    pause->GetComponent<Canvas>()->navigable = true;
    // Hidden last, once its children exist; Pause and Resume later switch this root object by its
    // name.
    pause->SetActive(false);
    return true;
}

}  // namespace ln
