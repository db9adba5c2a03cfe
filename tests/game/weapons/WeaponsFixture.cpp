/*
 * Binds the recorder's handlers to message names, so damage sent by name reaches them.
 */
#include "WeaponsFixture.h"

namespace lntest {

LN_DEFINE_TYPE(HitRecorder)
void HitRecorder::Describe(ln::TypeBuilder<HitRecorder>& t) {
    t.Message("Hit", &HitRecorder::Hit).Message("Hit2", &HitRecorder::Hit2).Message("IsHit", &HitRecorder::IsHit);
}

}  // namespace lntest
