// How far the physics world reaches. Box2D works in floats and stops the game on its assertions
// when a body or shape turns non-finite: a shape 1e30 wide has an area (and a mass) of infinity, a
// squared distance between points 1e20 apart overflows. Within these limits every length, area
// and squared distance it computes stays finite; a level is a few hundred units across.
//
// Data is held to them where it is read (the loaders, the fields' ranges: the file, the object and
// the field are named) and the physics world holds to them again where it makes bodies and shapes
// (what code sets at run time): a body or shape beyond them is left out of the world with an
// error in the log, as a degenerate shape is.
#pragma once

namespace ln::PhysicsLimits {

// World units from the origin that a body, a collider's point or its offset may reach; also the
// largest size of a shape.
inline constexpr float kWorldExtent = 1.0e6f;
// The largest gravity a level may set, units per second squared (a hundred times the Earth's).
inline constexpr float kMaxGravity = 1000.0f;

}  // namespace ln::PhysicsLimits
