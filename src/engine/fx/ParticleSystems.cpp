/*
 * Keeps the list of registered emitters, steps them each frame and turns their live particles into
 * quads. Each emitter stores its own slot number in tickIndex_, so adding and removing need no
 * search. Removal only blanks the slot, and Animate closes the gaps at the end of its pass, so a
 * walk over systems_ has to skip nulls. The list holds plain pointers and owns nothing.
 */
#include "engine/fx/ParticleSystems.h"

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace ln {

void ParticleSystems::Add(ParticleSystem& p) {
    // The slot must also point back at p, as an index alone does not prove membership; a second
    // Add of the same system does nothing.
    if (p.tickIndex_ < systems_.size() && systems_[p.tickIndex_] == &p) return;
    p.tickIndex_ = systems_.size();
    systems_.push_back(&p);
    ++count_;
}

void ParticleSystems::Remove(ParticleSystem& p) {
    if (p.tickIndex_ < systems_.size() && systems_[p.tickIndex_] == &p) {
        // Erasing here would shift later entries, putting their tickIndex_ out of step and
        // upsetting a loop in Animate that is still running.
        systems_[p.tickIndex_] = nullptr;
        holes_ = true;
        --count_;
    }
    p.tickIndex_ = static_cast<std::size_t>(-1);
}

void ParticleSystems::Animate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Stop actions may deactivate systems (leaving holes) or enable others (appended: next frame).
    const std::size_t n = systems_.size();
    // Goes by index because an Add during the loop may reallocate systems_, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < n; ++i)
        if (ParticleSystem* p = systems_[i]) p->Simulate(p->useUnscaledTime ? unscaled : scaled);
    // A separate pass, so each check sees the systems already stepped for this frame, whatever
    // their order.
    for (std::size_t i = 0; i < n; ++i)
        if (ParticleSystem* p = systems_[i]) p->CheckStopAction();
    if (!holes_) return;
    std::size_t w = 0;
    // Compacts in place and keeps the order: w never overtakes the read position. [A, null, C]
    // becomes [A, C], and C's tickIndex_ goes from 2 to 1.
    for (ParticleSystem* p : systems_) {
        if (!p) continue;
        p->tickIndex_ = w;
        systems_[w++] = p;
    }
    systems_.resize(w);
    holes_ = false;
}

void ParticleSystems::SubmitDraws(DrawList& list, const RenderView& view) {
    for (const ParticleSystem* p : systems_) {
        if (!p || p->particles().empty()) continue;
        const Sprite* sprite = p->sprite && p->sprite->atlas ? p->sprite : nullptr;
        const Texture* tex = sprite ? Renderer::AtlasTexture(*sprite->atlas) : nullptr;
        Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        float aspect = 1.0f;  // height over width of a particle
        if (sprite && tex) {
            const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
            const float u0 = static_cast<float>(sprite->rect.x) / tw, u1 = static_cast<float>(sprite->rect.x + sprite->rect.w) / tw;
            const float v0 = static_cast<float>(sprite->rect.y) / th, v1 = static_cast<float>(sprite->rect.y + sprite->rect.h) / th;
            uvs[0] = {u0, v1};
            uvs[1] = {u1, v1};
            uvs[2] = {u1, v0};
            uvs[3] = {u0, v0};
            // A 32 by 16 sprite gives 0.5, so a particle of size 2 is drawn 2 wide and 1 high.
            aspect = static_cast<float>(sprite->rect.h) / static_cast<float>(sprite->rect.w);
        }
        list.SetKey(SpriteRenderer::SortingLayerIndex(p->sortingLayerName), p->sortingOrder, p->instanceId());
        for (const Particle& q : p->particles()) {
            if (q.color.a <= 0.0f || q.size <= 0.0f) continue;
            const float hw = q.size * 0.5f, hh = q.size * aspect * 0.5f;
            const Vec2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
            // Flipping x and negating the angle together give the exact mirror image of the turned
            // quad; the flip alone would leave it turning the unmirrored way.
            const Affine2D m = view.worldToTarget * (q.mirrored ? Affine2D::TRS(p->WorldPosition(q), -q.rotation, Vec3{-1, 1, 1})
                                                                 : Affine2D::TRS(p->WorldPosition(q), q.rotation, Vec3{1, 1, 1}));
            if (tex) list.AddQuad(tex, m, corners, uvs, q.color);
            else list.AddRect(m, corners[0], corners[2], q.color);
        }
    }
}

}  // namespace ln
