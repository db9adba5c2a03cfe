// Private to the render module: the identity of the live SDL renderer, so textures made by a
// renderer that has since been closed are re-created rather than used or freed twice.
#pragma once

namespace ln::detail {
unsigned long long LiveRendererId();
}
