/*
 * Holds the single type definition of ContactRecorder that the tests share.
 */
#include "PhysicsFixture.h"

namespace lntest {
LN_DEFINE_TYPE(ContactRecorder)
void ContactRecorder::Describe(ln::TypeBuilder<ContactRecorder>&) {}
}  // namespace lntest
