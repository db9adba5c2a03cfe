// Helpers for the physics tests: a fresh engine, objects with bodies and colliders built in one
// call, one physics step per frame of 0.02 s, and a behaviour that records every callback.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/EngineFixture.h"

namespace lntest {

// Records callbacks as "<phase>:<other object's name>" and keeps the last collision record.
class ContactRecorder : public ln::Behaviour {
    LN_TYPE(ContactRecorder, ln::Behaviour)
public:
    std::vector<std::string> events;
    std::vector<std::string>* sink = nullptr;  // also gets every event (outlives the recorder)
    ln::Collision2D last;
    std::vector<ln::Vec2> normals;  // first contact normal of each collision enter and stay

    void OnCollisionEnter2D(const ln::Collision2D& c) override { Note("Enter", c); }
    void OnCollisionStay2D(const ln::Collision2D& c) override { Note("Stay", c); }
    void OnCollisionExit2D(const ln::Collision2D& c) override { Note("Exit", c); }
    void OnTriggerEnter2D(ln::Collider2D& o) override { Push("TriggerEnter:" + o.gameObject().name); }
    void OnTriggerStay2D(ln::Collider2D& o) override { Push("TriggerStay:" + o.gameObject().name); }
    void OnTriggerExit2D(ln::Collider2D& o) override { Push("TriggerExit:" + o.gameObject().name); }

    int Count(const std::string& e) const {
        int n = 0;
        for (const auto& x : events) n += x == e;
        return n;
    }

private:
    void Push(std::string e) {
        if (sink) sink->push_back(e);
        events.push_back(std::move(e));
    }
    void Note(const char* phase, const ln::Collision2D& c) {
        Push(std::string(phase) + ":" + c.gameObject()->name);
        last = c;
        if (!c.contacts.empty()) normals.push_back(c.contacts.front().normal);
    }
};

class PhysicsTest : public EngineTest {
protected:
    // One frame of exactly one physics step.
    void Step(int n = 1) { Frames(n, 0.02); }

    static ln::GameObject* MakeBox(const std::string& name, ln::Vec2 pos, ln::Vec2 size,
                                   const ln::RigidbodyType2D* type = nullptr, bool trigger = false,
                                   ln::Transform* parent = nullptr) {
        ln::GameObject* go = ln::GameObject::Create(name, parent);
        go->transform().SetPosition(pos);
        if (type) go->AddComponent<ln::Rigidbody2D>()->SetBodyType(*type);
        auto* box = go->AddComponent<ln::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }
    static ln::GameObject* Static(const std::string& name, ln::Vec2 pos, ln::Vec2 size, bool trigger = false) {
        return MakeBox(name, pos, size, nullptr, trigger);
    }
    static ln::GameObject* Dynamic(const std::string& name, ln::Vec2 pos, ln::Vec2 size, bool trigger = false) {
        static const ln::RigidbodyType2D t = ln::RigidbodyType2D::Dynamic;
        return MakeBox(name, pos, size, &t, trigger);
    }
    static ln::GameObject* Kinematic(const std::string& name, ln::Vec2 pos, ln::Vec2 size, bool trigger = false) {
        static const ln::RigidbodyType2D t = ln::RigidbodyType2D::Kinematic;
        return MakeBox(name, pos, size, &t, trigger);
    }
    static ln::Rigidbody2D* Body(ln::GameObject* go) { return go->GetComponent<ln::Rigidbody2D>(); }
    static ContactRecorder* Record(ln::GameObject* go) { return go->AddComponent<ContactRecorder>(); }
};

}  // namespace lntest
