/*
 * Sends a named message to the components of one object, of its active subtree, or of the object
 * and its ancestors. A text name is interned once into a NameId, and every route then goes through
 * Deliver, which looks that id up in each component's type. The counts are added up, and a total
 * of zero goes to ReportMissing, which logs it unless the receiver is optional.
 */
#include "engine/core/Message.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace ln {
namespace {

const char* ParamKindName(ParamKind k) {
    switch (k) {
        case ParamKind::None: return "none";
        case ParamKind::Bool: return "bool";
        case ParamKind::Int: return "int";
        case ParamKind::Float: return "float";
        case ParamKind::String: return "string";
        case ParamKind::Vec2: return "Vec2";
        case ParamKind::Vec3: return "Vec3";
        case ParamKind::Object: return "object";
    }
    return "?";
}

int Deliver(GameObject& target, NameId id, const MessageArg& arg) {
    int received = 0;
    // Receivers may add components or destroy things; index access stays valid for additions
    // and destruction is deferred to the end of the frame.
    for (std::size_t i = 0; i < target.components().size(); ++i) {
        // Checked again on each pass because a receiver may deactivate the target; later
        // components then get nothing, but the count so far stands.
        if (!target.activeInHierarchy()) break;
        Component& c = *target.components()[i];
        const MessageInfo* m = c.GetType().FindMessage(id);
        if (!m) continue;
        // Counted before the call, so a receiver that rejects the argument logs the mismatch below
        // without also being reported as missing.
        ++received;
        if (!m->call(c, arg))
            Log::Error("message " + m->name + " of " + c.GetType().name() + " on '" + target.name +
                       "' expects " + ParamKindName(m->param) + ", got " + MessageArgKindName(arg));
    }
    return received;
}

void ReportMissing(NameId id, SendMessageOptions options) {
    if (options == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + NameOf(id) + " has no receiver!");
}

}  // namespace

int SendMessage(GameObject* target, NameId id, const MessageArg& arg, SendMessageOptions options) {
    int n = 0;
    if (target && target->activeInHierarchy()) n = Deliver(*target, id, arg);
    if (n == 0) ReportMissing(id, options);
    return n;
}

int SendMessage(GameObject* target, std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    return SendMessage(target, InternName(name), arg, options);
}

namespace {
// Depth first, parent before children. An inactive object ends the walk for its whole subtree.
int BroadcastTo(GameObject& go, NameId id, const MessageArg& arg) {
    if (!go.activeInHierarchy()) return 0;
    int n = Deliver(go, id, arg);
    const auto& kids = go.transform().children();
    for (std::size_t i = 0; i < kids.size(); ++i) n += BroadcastTo(kids[i]->gameObject(), id, arg);
    return n;
}
}  // namespace

int BroadcastMessage(GameObject* target, std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    const NameId id = InternName(name);
    const int n = target ? BroadcastTo(*target, id, arg) : 0;
    if (n == 0) ReportMissing(id, options);
    return n;
}

int SendMessageUpwards(GameObject* target, std::string_view name, const MessageArg& arg, SendMessageOptions options) {
    const NameId id = InternName(name);
    int n = 0;
    // An inactive object is skipped but the climb goes on, since its ancestors may still be
    // active.
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().activeInHierarchy()) n += Deliver(t->gameObject(), id, arg);
    if (n == 0) ReportMissing(id, options);
    return n;
}

}  // namespace ln
